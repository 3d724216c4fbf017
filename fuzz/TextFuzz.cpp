// Fuzz target: any bytes as UTF-8 text, decoded and wrapped at a width the first byte gives. The
// decoder must always move on and end exactly at the end; wrapping may drop only spaces and line
// breaks, and every line fits the width unless it is a single character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "fuzz/FuzzCheck.h"

namespace {

std::string WithoutBreaks(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r') kept.push_back(c);
    return kept;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) engine::NextCodePoint(text, i);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellomir::fuzz::QuietLog();
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t before = i;
        const char32_t c = engine::NextCodePoint(text, i);
        FUZZ_CHECK(i > before && i - before <= 4 && i <= text.size());
        FUZZ_CHECK(c <= 0x1FFFFF);
    }

    engine::ApproximateTextRasterizer rasterizer;
    const engine::FontRequest font{"", 20};
    const float limit = data[0] == 255 ? -1.0f : static_cast<float>(data[0]);
    const std::vector<std::string> lines = engine::WrapText(rasterizer, font, text, limit);
    std::string joined;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        if (limit >= 0.0f) FUZZ_CHECK(rasterizer.Measure(font, line).x <= limit || CodePoints(line) <= 1);
        joined += line;
    }
    FUZZ_CHECK(WithoutBreaks(joined) == WithoutBreaks(text));
    return 0;
}
