#include <gtest/gtest.h>

#include <string>

#include "game/save/SaveCipher.h"

namespace vellomir {
namespace {

const SaveCipher& TestCipher() {
    static const SaveCipher cipher("Vellomir0Test0Pass01", "Vellomir0Test0Salt01");
    return cipher;
}

// Computed apart from this code (Python's PBKDF2 and the openssl command line), so a stored record
// keeps reading across builds.
TEST(SaveCipher, MatchesTheStoredForm) {
    EXPECT_EQ(TestCipher().Encrypt("1,0,0,0,0,0,5"), "QHIRWNnYa41WcclLnEOQmA==");
    EXPECT_EQ(TestCipher().Encrypt(""), "SlPburE+kiH20Fftq0Zuyw==");
    const SaveCipher::Opened opened = TestCipher().Decrypt("QHIRWNnYa41WcclLnEOQmA==");
    ASSERT_TRUE(opened.text);
    EXPECT_EQ(*opened.text, "1,0,0,0,0,0,5");
}

TEST(SaveCipher, RoundTripsUtf8) {
    const std::string plain = "1,2,3,mail@example.jp,パスワード";
    const SaveCipher::Opened opened = TestCipher().Decrypt(TestCipher().Encrypt(plain));
    ASSERT_TRUE(opened.text);
    EXPECT_EQ(*opened.text, plain);
}

TEST(SaveCipher, RefusesWhatItDidNotWrite) {
    const std::string sealed = TestCipher().Encrypt("1,0,0,0,0,0,5");
    const SaveCipher other("Vellomir0Test0Pass02", "Vellomir0Test0Salt01");
    EXPECT_FALSE(other.Decrypt(sealed).text);
    EXPECT_FALSE(TestCipher().Decrypt("not base64!").text);
    EXPECT_FALSE(TestCipher().Decrypt("QHIRWNnYa41W").text);  // Base64, but not whole blocks
    EXPECT_FALSE(TestCipher().Decrypt("").text);
    EXPECT_FALSE(TestCipher().Decrypt("not base64!").failure.empty());
}

}  // namespace
}  // namespace vellomir
