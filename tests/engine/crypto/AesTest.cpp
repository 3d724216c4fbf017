#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>

#include "HexBytes.h"

namespace engine::crypto {
namespace {

// NIST SP 800-38A F.2.5 / F.2.6 (CBC-AES256): four whole blocks, so no padding in the vectors.
const Bytes NIST_KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes NIST_IV = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes NIST_PLAIN = FromHex(
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");
const Bytes NIST_CIPHER = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6" "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461" "b2eb05e2c39be9fcda6c19078c6a9d1b");

Bytes PlainOfLength(std::size_t length) {
    Bytes plain(length);
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>('a' + i % 26);
    return plain;
}

TEST(AesCbc, EncryptsNistBlocksThenOnePaddingBlock) {
    const Bytes cipher = AesCbcEncrypt(NIST_KEY, NIST_IV, NIST_PLAIN);
    ASSERT_EQ(cipher.size(), NIST_CIPHER.size() + AES_BLOCK_SIZE);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + NIST_CIPHER.size()), NIST_CIPHER);
}

TEST(AesCbc, DecryptsNistBlocks) {
    // In CBC the last block depends only on the one before it, so the vector's blocks followed by
    // our padding block are a valid padded cipher text whose first blocks are NIST's.
    const Bytes ours = AesCbcEncrypt(NIST_KEY, NIST_IV, NIST_PLAIN);
    Bytes cipher = NIST_CIPHER;
    cipher.insert(cipher.end(), ours.end() - AES_BLOCK_SIZE, ours.end());
    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, cipher), NIST_PLAIN);
}

TEST(AesCbc, PaddedRoundTripsAroundTheBlockSize) {
    const struct { std::size_t plain; std::size_t cipher; } cases[] = {{0, 16}, {15, 16}, {16, 32}, {17, 32}};
    for (const auto& lengths : cases) {
        const Bytes plain = PlainOfLength(lengths.plain);
        const Bytes cipher = AesCbcEncrypt(NIST_KEY, NIST_IV, plain);
        EXPECT_EQ(cipher.size(), lengths.cipher) << "plain length " << lengths.plain;
        EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, cipher), plain) << "plain length " << lengths.plain;
    }
}

TEST(AesCbc, RefusesCipherTextThatIsNotOurs) {
    const Bytes plain = PlainOfLength(17);  // second block: 'r' then fifteen 0x0f
    const Bytes cipher = AesCbcEncrypt(NIST_KEY, NIST_IV, plain);
    Bytes badPadding = cipher;
    badPadding[AES_BLOCK_SIZE - 1] ^= 0xff;  // flips the last padding byte to 0xf0
    Bytes wrongKey = NIST_KEY;
    wrongKey[0] ^= 0x01;
    Bytes wrongIv = NIST_IV;
    wrongIv[AES_BLOCK_SIZE - 1] ^= 0xff;
    const Bytes oneBlock = AesCbcEncrypt(NIST_KEY, NIST_IV, {});  // plain: sixteen 0x10

    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, badPadding), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, Bytes(cipher.begin(), cipher.end() - 1)), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, Bytes(cipher.begin(), cipher.begin() + AES_BLOCK_SIZE)),
              std::nullopt);  // first block alone ends in 'p', which is no padding
    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, NIST_IV, Bytes{}), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(wrongKey, NIST_IV, cipher), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(NIST_KEY, wrongIv, oneBlock), std::nullopt);  // 0x10 ^ 0xff is no padding
}

TEST(AesCbcDeathTest, WrongKeyOrIvSizeIsACodingFault) {
    const Bytes shortKey(16);
    const Bytes longIv(32);
    EXPECT_DEATH(AesCbcEncrypt(shortKey, NIST_IV, NIST_PLAIN), "32-byte key");
    EXPECT_DEATH(AesCbcDecrypt(NIST_KEY, longIv, NIST_CIPHER), "16-byte IV");
}

}  // namespace
}  // namespace engine::crypto
