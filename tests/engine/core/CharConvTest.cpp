// The fallback behind engine::FromChars and engine::ToChars (used where the standard library lacks
// the floating-point forms) against the standard functions themselves, which the desktop has.
#include "engine/core/CharConv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace engine {
namespace {

// Without a format or precision, std::to_chars writes the shortest text that reads back as the
// same value. It adds no terminating zero, so the string ends at the returned pointer.
template <class T>
std::string Standard(T value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The last argument is true only for float. The same number needs fewer digits as a float: 0.1f is
// 0.1, but widened to double it is 0.10000000149011612.
template <class T>
std::string Fallback(T value) {
    char buffer[64];
    return std::string(buffer, charconv_detail::WriteShortest(buffer, buffer + sizeof buffer, value, std::is_same_v<T, float>).ptr);
}

TEST(CharConv, ShortestTextIsTheStandardOne) {
    const float floats[] = {0.0f, -0.0f, 1.0f, 20.5f, 0.1f, 1.0f / 3.0f, 100.0f, 1e7f, 1e20f, 123456789.0f, 0.0001f, 1e-5f,
                            -2.5e-3f, 16777216.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    for (float value : floats) EXPECT_EQ(Fallback(value), Standard(value)) << Standard(value);
    const double doubles[] = {0.1, 1.0 / 3.0, 20.5, 1e22, 5e-324, 123.456, -1e100, 9007199254740993.0};
    for (double value : doubles) EXPECT_EQ(Fallback(value), Standard(value)) << Standard(value);

    // Play prints times and tuning values: floats of every size, from one seeded generator.
    std::mt19937 random(7);
    // Random bit patterns spread over all exponents, so denormals and huge values turn up as often
    // as ordinary ones.
    std::uniform_int_distribution<std::uint32_t> bits;
    int differences = 0;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isnan(value)) continue;
        // Each mismatch is counted, but only the first four are printed.
        if (Fallback(value) != Standard(value) && ++differences < 5) {
            ADD_FAILURE() << Standard(value) << " vs " << Fallback(value);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(CharConv, ParsingReadsWhatTheStandardReads) {
    const char* texts[] = {"20.5", "-0.25", "1e3", "1E-3", "7", ".5", "5.", "0x10", "+1", " 1", "", "-", ".", "e5", "1e", "1e+",
                           "2.5xyz", "inf", "-Infinity", "nan", "1e999", "3.4028235e38", "00012", "1..2"};
    for (const char* text : texts) {
        const char* end = text + std::strlen(text);
        float standard = -99.0f, fallback = -99.0f;
        const std::from_chars_result expected = std::from_chars(text, end, standard);
        double parsed = -99.0;
        // The fallback parses into a double and is narrowed only on success, so a failed parse
        // leaves the -99 marker.
        const std::from_chars_result got = charconv_detail::ParseFloating(text, end, parsed, true);
        if (got.ec == std::errc{}) fallback = static_cast<float>(parsed);
        EXPECT_EQ(got.ec, expected.ec) << '"' << text << '"';
        // The end pointer must agree on failures too, and on partial reads: "1e" stops after the
        // 1, "0x10" after the 0.
        EXPECT_EQ(got.ptr - text, expected.ptr - text) << '"' << text << '"';
        // NaN never equals itself, so for it only the error code and the end are compared.
        if (expected.ec == std::errc{} && !std::isnan(standard)) {
            EXPECT_EQ(fallback, standard) << '"' << text << '"';
        }
    }
}

}  // namespace
}  // namespace engine
