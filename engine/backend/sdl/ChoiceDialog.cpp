/*
 * Lays out, draws and answers a two-choice question. LayOut computes the geometry afresh from the
 * area, and both Draw and the hit test use it, so clicks match what is on screen as long as both
 * get the same area. Input moves the focus or the held button until Answer records a choice; from
 * then on the dialog neither draws nor takes events. The callback waits for a separate Resolve
 * call.
 */
#include "engine/backend/sdl/ChoiceDialog.h"

#include <algorithm>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {
namespace {

// Alpha 160 of 255 leaves about 37 per cent of the frame's brightness showing, given the blend
// mode Draw sets before filling.
constexpr SDL_Color DIM{0, 0, 0, 160};
constexpr SDL_Color PANEL{28, 24, 56, 255};
constexpr SDL_Color RIM{142, 108, 240, 255};
constexpr SDL_Color TEXT{244, 241, 255, 255};
constexpr SDL_Color BUTTON{60, 52, 108, 255};
constexpr SDL_Color BUTTON_FOCUS{255, 154, 60, 255};

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

// Draws nested one-pixel outlines, each inset by one pixel, so the border grows inwards and never
// outside rect. A 100 × 50 rect at width 3 gets outlines of 100 × 50, 98 × 48 and 96 × 46.
void Frame(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color color, int width) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    for (int i = 0; i < width; ++i) {
        SDL_RenderDrawRect(renderer, &rect);
        rect = {rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2};
    }
}

// One line centred on x at the top y; returns its height.
int DrawLine(SDL_Renderer* renderer, TextureCache& textures, const FontRequest& font, const std::string& line, int centreX, int top) {
    auto texture = TextRasterizer::Current().Rasterize(font, line);
    // The height comes from the font, not from the picture, and is returned even if no picture
    // could be had, so the following lines keep the places LayOut reserved for them.
    int lineHeight = static_cast<int>(TextRasterizer::Current().LineHeight(font));
    if (SDL_Texture* sdl = texture ? textures.Get(*texture) : nullptr) {
        SDL_SetTextureColorMod(sdl, TEXT.r, TEXT.g, TEXT.b);
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_Rect target{centreX - texture->width() / 2, top + (lineHeight - texture->height()) / 2, texture->width(), texture->height()};
        SDL_RenderCopy(renderer, sdl, nullptr, &target);
    }
    return lineHeight;
}

// Right and bottom edges are excluded: a rect at x 10 with width 5 holds 10 up to, but not
// including, 15.
bool Inside(const SDL_Rect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.w && point.y >= rect.y && point.y < rect.y + rect.h;
}

}  // namespace

ChoiceDialog::ChoiceDialog(std::string title, std::string message, std::string yesLabel, std::string noLabel, std::function<void(bool)> answered)
    : m_title(std::move(title)), m_message(std::move(message)), m_labels{std::move(yesLabel), std::move(noLabel)}, m_onAnswer(std::move(answered)) {
    // The question in the log too, for a player whose system draws no text at all.
    Log::Info("Dialog: " + m_message + " [" + m_labels[0] + ": Return, " + m_labels[1] + ": Escape]");
}

ChoiceDialog::Layout ChoiceDialog::LayOut(const PixelRect& area) const {
    TextRasterizer& text = TextRasterizer::Current();
    Layout layout;
    const int width = area.width * 88 / 100;
    const int maxHeight = area.height * 90 / 100;
    // The type starts at a size that reads well on the window and shrinks until everything fits.
    for (int size = std::max(area.height / 38, 10);; size = size * 9 / 10) {
        FontRequest font{"", size};
        const int padding = size;
        const float inner = static_cast<float>(width - 2 * padding);
        layout.fontSize = size;
        layout.titleLines = WrapText(text, {"", size * 5 / 4}, m_title, inner);
        layout.messageLines = WrapText(text, font, m_message, inner);
        float labelWidth = std::max(text.Measure(font, m_labels[0]).x, text.Measure(font, m_labels[1]).x);
        const int lineHeight = static_cast<int>(text.LineHeight(font));
        const int titleHeight = static_cast<int>(text.LineHeight({"", size * 5 / 4})) * static_cast<int>(layout.titleLines.size());
        const int buttonHeight = lineHeight * 2;
        // These terms mirror the steps Draw takes down the box: title, half a padding, message,
        // padding, buttons. Change one and the other must follow, or the text runs into the
        // buttons.
        const int height = padding + titleHeight + padding / 2 + lineHeight * static_cast<int>(layout.messageLines.size()) + padding + buttonHeight + padding;
        // The right side is the width of one button, as inner has already lost two of the three
        // paddings. The wider label must fit with half a padding to spare on either side.
        const bool labelsFit = labelWidth + padding <= (inner - padding) / 2;
        // Size 8 or less is accepted even when the text does not fit; without that way out a very
        // small area would loop forever.
        if ((height <= maxHeight && labelsFit) || size <= 8) {
            layout.box = {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
            const int buttonWidth = (width - 3 * padding) / 2;
            const int buttonTop = layout.box.y + height - padding - buttonHeight;
            layout.buttons[1] = {layout.box.x + padding, buttonTop, buttonWidth, buttonHeight};
            layout.buttons[0] = {layout.box.x + 2 * padding + buttonWidth, buttonTop, buttonWidth, buttonHeight};
            return layout;
        }
    }
}

void ChoiceDialog::Draw(SDL_Renderer* renderer, TextureCache& textures, const PixelRect& area) {
    if (m_answer) return;
    Layout layout = LayOut(area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Fill(renderer, {area.x, area.y, area.width, area.height}, DIM);
    Fill(renderer, layout.box, PANEL);
    Frame(renderer, layout.box, RIM, std::max(layout.fontSize / 8, 1));
    const int padding = layout.fontSize;
    const int centre = layout.box.x + layout.box.w / 2;
    int y = layout.box.y + padding;
    // The 5/4 title size must equal the one LayOut wrapped and measured with.
    for (const std::string& line : layout.titleLines) y += DrawLine(renderer, textures, {"", layout.fontSize * 5 / 4}, line, centre, y);
    y += padding / 2;
    for (const std::string& line : layout.messageLines) y += DrawLine(renderer, textures, {"", layout.fontSize}, line, centre, y);
    for (int i = 0; i < 2; ++i) {
        const SDL_Rect& button = layout.buttons[i];
        // Held and focused are shown separately: the fill marks the button under a held press, the
        // frame marks the one Return would press.
        Fill(renderer, button, i == m_pressed ? RIM : BUTTON);
        if (i == m_focus) Frame(renderer, button, BUTTON_FOCUS, std::max(layout.fontSize / 6, 2));
        int lineHeight = static_cast<int>(TextRasterizer::Current().LineHeight({"", layout.fontSize}));
        DrawLine(renderer, textures, {"", layout.fontSize}, m_labels[i], button.x + button.w / 2, button.y + (button.h - lineHeight) / 2);
    }
}

int ChoiceDialog::ButtonAt(glm::vec2 point, const PixelRect& area) const {
    Layout layout = LayOut(area);
    for (int i = 0; i < 2; ++i)
        if (Inside(layout.buttons[i], point)) return i;
    return -1;
}

bool ChoiceDialog::HandleEvent(const SDL_Event& event, glm::vec2 outputPoint, const PixelRect& area) {
    if (m_answer) return false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            // A press beside the buttons stores -1 and leaves the focus alone, but is still taken,
            // so it does not reach what lies behind the dialog.
            m_pressed = ButtonAt(outputPoint, area);
            if (m_pressed >= 0) m_focus = m_pressed;
            return true;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP: {
            // A button answers when the press both began and ended on it, as buttons do.
            int released = ButtonAt(outputPoint, area);
            // The test for released >= 0 matters: a press and release both outside the buttons
            // give -1 twice, which would otherwise count as a match and answer no.
            if (released >= 0 && released == m_pressed) Answer(released == 0);
            m_pressed = -1;
            return true;
        }
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION:
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                // Focus follows the places on screen, not the index order: button 1 is on the
                // left, button 0 on the right.
                case SDLK_LEFT: m_focus = 1; break;
                case SDLK_RIGHT: m_focus = 0; break;
                case SDLK_TAB: m_focus = 1 - m_focus; break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_SPACE: Answer(m_focus == 0); break;
                case SDLK_ESCAPE: Answer(false); break;
                default: return false;  // F11 and the like still reach the window
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: m_focus = 1; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: m_focus = 0; break;
                case SDL_CONTROLLER_BUTTON_A: Answer(m_focus == 0); break;
                case SDL_CONTROLLER_BUTTON_B: Answer(false); break;
                // Other gamepad buttons are swallowed, unlike unknown keys, which are passed on.
                default: break;
            }
            return true;
        default: return false;
    }
}

void ChoiceDialog::Answer(bool yes) {
    // The first answer stands; later ones are ignored.
    if (!m_answer) m_answer = yes;
}

void ChoiceDialog::Resolve() {
    if (!m_answer || !m_onAnswer) return;
    // The callback is moved to a local and the answer passed by value, so the running call relies
    // on no member and may replace this dialog.
    auto onAnswer = std::move(m_onAnswer);
    onAnswer(*m_answer);
}

}  // namespace engine
