/*
 * Reads and writes floating-point text with strtod, strtof and snprintf while keeping to the
 * from_chars and to_chars result types. For reading, NumberEnd first fixes how much text belongs
 * to the number and only that part is converted. For writing, digits are added until the text
 * reads back as the same value, then laid out in fixed or scientific form. Floats travel as
 * doubles, with isFloat choosing the precision.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::charconv_detail {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Case-insensitive match of a word at p; advances p past it.
bool Word(const char*& p, const char* last, const char* word) {
    const char* q = p;
    // Setting bit 0x20 lowers an ASCII letter, so the word itself must be given in lower case. On
    // a mismatch p stays where it was.
    for (; *word; ++word, ++q)
        if (q == last || (*q | 0x20) != *word) return false;
    p = q;
    return true;
}

// The end of the longest number from_chars reads at first (general format), or first when none.
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (Word(p, last, "inf")) {
        // Optional: "infinity" is taken whole, while "infinite" ends after "inf".
        Word(p, last, "inity");
        return p;
    }
    if (Word(p, last, "nan")) return p;
    const char* digits = p;
    while (p != last && IsDigit(*p)) ++p;
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) ++p;
        any = any || p != fraction;
    }
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "." and "-" are
    // not.
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* exponent = q;
        while (q != last && IsDigit(*q)) ++q;
        // An exponent counts only with a digit in it: "1e+" ends after the "1".
        if (q != exponent) p = q;
    }
    return p;
}

}  // namespace

std::from_chars_result ParseFloating(const char* first, const char* last, double& value, bool isFloat) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // The copy ends the text where NumberEnd stopped. strtod needs the terminator, and would read
    // on into forms not wanted here, such as the hex in "0x10".
    const std::string text(first, end);
    errno = 0;
    // strtof rounds once, straight to float, and judges the range by float's limits.
    const double parsed = isFloat ? static_cast<double>(std::strtof(text.c_str(), nullptr)) : std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

std::to_chars_result WriteShortest(char* first, char* last, double value, bool isFloat) {
    std::string text;
    // NaN, infinity and zero are settled first: NaN never equals itself, and infinity prints
    // without the 'e' the scan below looks for.
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0.0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        // The fewest significant digits that read back as the same value.
        const int maxDigits = isFloat ? 9 : 17;
        char scientific[64];
        for (int digits = 1; digits <= maxDigits; ++digits) {
            // The precision counts digits after the point, hence one less than the significant
            // digits.
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
            const double back = isFloat ? static_cast<double>(std::strtof(scientific, nullptr)) : std::strtod(scientific, nullptr);
            if (back == value) break;
        }
        // scientific is "-d.ddde±xx": its digits and exponent, then the shorter of the two forms.
        const char* p = scientific;
        const bool negative = *p == '-';
        if (negative) ++p;
        std::string mantissa;
        for (; *p != 'e'; ++p)
            if (*p != '.') mantissa += *p;
        const int exponent = std::atoi(p + 1);
        const int count = static_cast<int>(mantissa.size());
        std::string fixed;
        // The point goes after exponent + 1 digits: mantissa "15" gives "1500" for exponent 3 and
        // "1.5" for exponent 0.
        if (exponent >= 0) {
            fixed = count <= exponent + 1 ? mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0')
                                          : mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                                                mantissa.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            // For 0.00015 the mantissa is "15" and the exponent -4, so three zeros follow the
            // point.
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        char power[16];
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        std::string science = mantissa.substr(0, 1) + (count > 1 ? "." + mantissa.substr(1) : "") + power;
        // 2^70 has 17 shortest digits and exponent 21. Both forms take 22 characters, so fixed
        // wins the tie and becomes 1180591620717411303424 instead of ending in padded zeros.
        if (fixed.size() <= science.size() && count <= exponent) {
            // A whole number written fixed shows its exact digits, not the shortest ones padded with zeros.
            std::snprintf(scientific, sizeof scientific, "%.0f", negative ? -value : value);
            fixed = scientific;
        }
        text = (negative ? "-" : "") + (fixed.size() <= science.size() ? fixed : science);
    }
    // Checked before copying, so a short buffer is left untouched. No terminator is written; the
    // returned pointer marks the end.
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

}  // namespace engine::charconv_detail
