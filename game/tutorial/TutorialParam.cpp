/*
 * Cuts parameter text into pieces and reads pieces as flags or numbers. Split leaves white space
 * in place; the two parsers trim it themselves and accept a piece only if the whole of it is a
 * number in range.
 */
#include "game/tutorial/TutorialParam.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vellomir::tutorial_param {
namespace {

std::string Trimmed(std::string_view piece) {
    const auto first = piece.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = piece.find_last_not_of(" \t\r\n");
    return std::string(piece.substr(first, last - first + 1));
}

}  // namespace

// There is one more piece than there are commas, empty ones included: "2," gives "2" and "", and
// an empty text gives one empty piece. Callers rely on this when they read pieces[0] unchecked.
std::vector<std::string> Split(std::string_view param) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = param.find(',', start);
        pieces.emplace_back(param.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

bool IsTrue(std::string_view piece) { return piece.find("true") != std::string_view::npos; }

// strtof/strtol rather than from_chars: the same answers on every standard library we build with.
std::optional<float> ParseFloat(std::string_view piece) {
    const std::string text = Trimmed(piece);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // The C functions set errno on a range error but do not reset it on success, so an old value
    // would look like a failure.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // "1.5s" stops before the end and "1e99" overflows. The finite test is needed because strtof
    // accepts "inf" and "nan".
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view piece) {
    const std::string text = Trimmed(piece);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 3000000000 parses without ERANGE, so the int range is tested
    // separately.
    if (end != text.c_str() + text.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace vellomir::tutorial_param
