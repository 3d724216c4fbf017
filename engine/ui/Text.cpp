/*
 * Turns a string into lines and the lines into textured quads. Breaking is measured in screen
 * pixels, since fonts are requested at the canvas's scale, and sizes are divided by that scale to
 * return to canvas units. PopulateMesh and Lines share the layout cached in m_layout, which
 * LaidOutLines rebuilds when an input differs; preferredSize bypasses it, as it needs the
 * unwrapped lines. WrapText splits at newlines, and WrapLine then fills each line greedily with
 * the pieces from Tokens.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Marks that may not begin a line (closing brackets, stops, small kana, the long-vowel mark) and
// marks that may not end one (opening brackets, a tag's "#"): Japanese and Chinese line breaking
// keeps them with their neighbour.
constexpr std::u32string_view NO_LINE_START =
    U"、。，．・：；？！ー～…‥）」』】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)]}%";
constexpr std::u32string_view NO_LINE_END = U"（「『【〔〈《“‘([{#";

// Pieces a line may break between: a word, one space, or one wide character (with the marks that
// must stay with it).
std::vector<std::string> Tokens(std::string_view line) {
    // Every byte of the line lands in exactly one token, in order, so joining the tokens gives the
    // line back, malformed bytes included.
    std::vector<std::string> tokens;
    std::string word;
    bool isOpening = false;  // the last token may not end a line: the next piece joins it
    auto push = [&](std::string piece) {
        if (isOpening) tokens.back() += piece;
        else tokens.push_back(std::move(piece));
        isOpening = false;
    };
    auto opens = [](char32_t c) { return NO_LINE_END.find(c) != std::u32string_view::npos; };
    char32_t wordEnd = 0;  // the word's last character
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        char32_t c = NextCodePoint(line, i);
        std::string_view bytes = line.substr(start, i - start);
        // A closing mark sticks to the word being built or to the token before it. At the start of
        // the line or after a space it has no neighbour, so it is handled like any other
        // character.
        if (NO_LINE_START.find(c) != std::u32string_view::npos) {
            if (!word.empty()) {
                word += bytes;
                wordEnd = c;
                continue;
            }
            if (!tokens.empty() && tokens.back() != " ") {
                tokens.back() += bytes;
                continue;
            }
        }
        if (c == U' ' || IsWideCharacter(c)) {
            if (!word.empty()) {
                push(std::move(word));
                // For "#漢" the word "#" is pushed first and this flag makes 漢 join it as one
                // token. A space clears the flag, so it stays a separate token where a line can
                // break.
                isOpening = c != U' ' && opens(wordEnd);  // "#" before a wide tag
            }
            word.clear();
            push(std::string(bytes));
            isOpening = c != U' ' && opens(c);
        } else {
            word += bytes;
            wordEnd = c;
        }
    }
    if (!word.empty()) push(std::move(word));
    return tokens;
}

// Greedy fill: with 5-pixel characters and a limit of 20, "ab cd" needs 25, so it becomes "ab" and
// "cd".
void WrapLine(TextRasterizer& rasterizer, const FontRequest& font, std::string_view line, float limit,
              std::vector<std::string>& out) {
    std::string current;
    auto fits = [&](const std::string& candidate) { return rasterizer.Measure(font, candidate).x <= limit; };
    for (const std::string& token : Tokens(line)) {
        if (fits(current + token)) {
            current += token;
            continue;
        }
        if (!current.empty()) {
            while (!current.empty() && current.back() == ' ') current.pop_back();
            out.push_back(std::move(current));
            current.clear();
            // The break takes the place of the space that did not fit.
            if (token == " ") continue;
        }
        if (fits(token)) {
            current = token;
            continue;
        }
        // A word wider than the line breaks between characters.
        for (std::size_t i = 0; i < token.size();) {
            std::size_t start = i;
            NextCodePoint(token, i);
            std::string next = current + token.substr(start, i - start);
            // An empty line accepts its first character even if that alone exceeds the limit, so
            // no empty line is emitted before it. The remainder stays in current for the following
            // tokens to continue.
            if (!current.empty() && !fits(next)) {
                out.push_back(std::move(current));
                current = token.substr(start, i - start);
            } else {
                current = std::move(next);
            }
        }
    }
    // Pushed even when empty, so a blank source line still yields one entry.
    out.push_back(std::move(current));
}

}  // namespace

// The result has at least one line: empty text gives one empty line, and "a\n" gives "a" and an
// empty line.
std::vector<std::string> WrapText(TextRasterizer& rasterizer, const FontRequest& font, const std::string& text, float limit) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (limit < 0.0f) {
            lines.emplace_back(line);
        } else {
            WrapLine(rasterizer, font, line, limit, lines);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

float Text::PixelScale() const {
    Canvas* root = canvas();
    return root ? root->scaleFactor() : 1.0f;
}

FontRequest Text::Font() const {
    // Rounded to whole pixels and at least 1: size 14 at scale 1.5 asks for 21.
    return {m_font, std::max(1, static_cast<int>(std::lround(static_cast<float>(m_fontSize) * PixelScale())))};
}

const std::vector<std::string>& Text::LaidOutLines() {
    FontRequest font = Font();
    float limit = m_wrap ? std::floor(rectTransform().rect().width * PixelScale() + 0.5f) : -1.0f;
    // WrapText never returns an empty list, so empty lines mean nothing was laid out yet; without
    // that test, default values could match the fresh cache.
    if (m_layout.text != m_text || !(m_layout.font == font) || m_layout.limit != limit || m_layout.lines.empty()) {
        m_layout = {m_text, font, limit, WrapText(TextRasterizer::Current(), font, m_text, limit)};
    }
    return m_layout.lines;
}

std::vector<std::string> Text::Lines() { return LaidOutLines(); }

glm::vec2 Text::preferredSize() {
    FontRequest font = Font();
    TextRasterizer& rasterizer = TextRasterizer::Current();
    auto lines = WrapText(rasterizer, font, m_text, -1.0f);
    float width = 0.0f;
    for (const auto& line : lines) width = std::max(width, rasterizer.Measure(font, line).x);
    float height = rasterizer.LineHeight(font) * m_lineSpacing * static_cast<float>(lines.size());
    return glm::vec2(width, height) / PixelScale();
}

void Text::PopulateMesh(UIMesh& mesh) {
    const auto& lines = LaidOutLines();
    TextRasterizer& rasterizer = TextRasterizer::Current();
    FontRequest font = Font();
    float scale = PixelScale();
    float lineHeight = rasterizer.LineHeight(font) * m_lineSpacing / scale;
    Rect area = rectTransform().rect();
    // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
    int column = static_cast<int>(m_alignment) % 3, row = static_cast<int>(m_alignment) / 3;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // y grows upward, so top is the block's upper edge. Middle row, area from 0 to 100, block 40
    // high: top is 70 and the block ends at 30.
    float top = row == 0 ? area.y + area.height : row == 1 ? area.y + (area.height + blockHeight) * 0.5f : area.y + blockHeight;
    Color32 color = VertexColor();
    for (std::size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
        // No quad for a blank line, but the loop header still lowers top, so its space remains.
        if (lines[i].empty()) continue;
        auto texture = rasterizer.Rasterize(font, lines[i]);
        glm::vec2 size = glm::vec2(texture->size()) / scale;
        float left = column == 0 ? area.x : column == 1 ? area.x + (area.width - size.x) * 0.5f : area.x + area.width - size.x;
        // Centre the glyph picture in its line box.
        float lineTop = top - (lineHeight - size.y) * 0.5f;
        std::uint8_t slot = mesh.TextureSlot(texture);
        mesh.AddQuad({glm::vec3(left, lineTop, 0.0f), glm::vec3(left + size.x, lineTop, 0.0f),
                      glm::vec3(left + size.x, lineTop - size.y, 0.0f), glm::vec3(left, lineTop - size.y, 0.0f)},
                     {glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.0f, 1.0f)}, color, slot);
    }
}

}  // namespace engine
