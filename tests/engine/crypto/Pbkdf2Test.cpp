#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

#include "HexBytes.h"

namespace engine::crypto {
namespace {

struct Pbkdf2Vector {
    std::string password;
    std::string salt;
    int iterations;
    const char* derivedHex;
};

// RFC 6070, all but the 16 777 216-iteration case (seconds of work that prove nothing more).
const Pbkdf2Vector RFC6070[] = {
    {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
    {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
    {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
};

TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
    for (const Pbkdf2Vector& vector : RFC6070) {
        const Bytes expected = FromHex(vector.derivedHex);
        EXPECT_EQ(Pbkdf2HmacSha1(vector.password, AsBytes(vector.salt), vector.iterations, expected.size()),
                  expected)
            << vector.password << " / " << vector.iterations;
    }
}

TEST(Pbkdf2HmacSha1, LongerOutputStartsWithTheShorter) {
    // The save key takes 48 bytes: more than one SHA-1 block, so the second block must follow on.
    const Bytes key48 = Pbkdf2HmacSha1("password", AsBytes("salt"), 2, 48);
    ASSERT_EQ(key48.size(), 48u);
    EXPECT_EQ(Bytes(key48.begin(), key48.begin() + 20), FromHex("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"));
}

}  // namespace
}  // namespace engine::crypto
