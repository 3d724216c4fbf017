#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::crypto {
namespace {

struct Base64Vector {
    std::string bytes;
    const char* text;
};

const Base64Vector VECTORS[] = {
    // RFC 4648 section 10.
    {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    // The two last letters of the alphabet, and bytes that are no text.
    {"\xfb\xff", "+/8="}, {std::string("\0\x01\x80\xfe", 4), "AAGA/g=="},
};

TEST(Base64, EncodesAndDecodesTheVectors) {
    for (const Base64Vector& vector : VECTORS) {
        EXPECT_EQ(Base64Encode(AsBytes(vector.bytes)), vector.text);
        const std::optional<Bytes> decoded = Base64Decode(vector.text);
        ASSERT_TRUE(decoded.has_value()) << vector.text;
        EXPECT_EQ(ToText(*decoded), vector.bytes) << vector.text;
    }
}

TEST(Base64, LongInputHasNoLineBreaks) {
    const std::string bytes(1000, 'x');
    const std::string text = Base64Encode(AsBytes(bytes));
    EXPECT_EQ(text.size(), 1336u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const std::optional<Bytes> decoded = Base64Decode(text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(ToText(*decoded), bytes);
}

TEST(Base64, RefusesWhatIsNotBase64) {
    const char* bad[] = {
        "Zg",        "Zg=",      "Zm9vY",    // length not a multiple of 4
        "Z===",      "====",     "Zm=v",     // too much padding, or padding inside
        "Zg==Zg==",                          // padding before the end
        "Zm9v\n",    " Zm9v",    "Zm 9",     // white space
        "Zm9v!A==",  "-_8=",                 // outside the standard alphabet
    };
    for (const char* text : bad) EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace engine::crypto
