#pragma once
// CharConv: std::from_chars and std::to_chars for every number type, also where the standard
// library lacks the floating-point forms (the libc++ of Debian's Emscripten). There they are built
// on strtod and printf with the same contract: from_chars reads the longest number at the start
// ("-" but no "+", no spaces, no hex), leaving the value alone on failure or when it is out of
// range; to_chars writes the shortest text that reads back as the same value, fixed or scientific,
// whichever is shorter. Elsewhere (the desktop) they are the standard functions themselves.
#include <charconv>
#include <system_error>
#include <type_traits>

namespace engine {

namespace charconv_detail {
std::from_chars_result ParseFloating(const char* first, const char* last, double& value, bool isFloat);
std::to_chars_result WriteShortest(char* first, char* last, double value, bool isFloat);
}  // namespace charconv_detail

#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) { return std::from_chars(first, last, value); }
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) { return std::to_chars(first, last, value); }
#else
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        double parsed = 0.0;
        std::from_chars_result result = charconv_detail::ParseFloating(first, last, parsed, std::is_same_v<T, float>);
        if (result.ec == std::errc{}) value = static_cast<T>(parsed);
        return result;
    } else {
        return std::from_chars(first, last, value);
    }
}
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return charconv_detail::WriteShortest(first, last, static_cast<double>(value), std::is_same_v<T, float>);
    } else {
        return std::to_chars(first, last, value);
    }
}
#endif

}  // namespace engine
