/*
 * Checks the ciphers and digests against known answers and fixes how errors are told apart. Data
 * that cannot be decrypted gives an empty optional, while a key or IV of the wrong size throws
 * CryptoError. The known answers pin the exact bytes, including the padding, which a round trip
 * alone would not show. Inputs and expected results are written as hex and converted by FromHex
 * and ToHex.
 */
#include <gtest/gtest.h>

#include "engine/io/Cipher.h"
#include "engine/io/Digest.h"

namespace {

using namespace engine::crypto;

// Reads two digits at a time; a single digit left at the end is ignored, and an empty string gives
// no bytes.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
// Four whole blocks of 16 bytes.
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
// Covers the four data blocks only; the published vector has no padding block.
const std::string kNistCipherHex =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(AesCbc, MatchesTheNistVectorAndAddsAWholePaddingBlock) {
  Bytes cipher = AesCbcEncrypt(kNistKey, kNistIv, kNistPlain);
  // 64 bytes already fill whole blocks, so the padding takes a block of its own: 64 + 16 = 80.
  ASSERT_EQ(cipher.size(), 80u);
  EXPECT_EQ(ToHex(ByteView(std::span(cipher).first(64))), kNistCipherHex);
  // The fifth block holds only padding, encrypted in chain after the fourth.
  EXPECT_EQ(ToHex(ByteView(std::span(cipher).last(16))), "3f461796d6b0d6b2e0c2a72b4d80e644");
  EXPECT_EQ(AesCbcDecrypt(kNistKey, kNistIv, cipher), kNistPlain);
}

TEST(AesCbc, RoundTripsEveryLengthAroundTheBlockSize) {
  for (std::size_t n = 0; n <= 33; ++n) {
    std::string plain(n, 'x');
    Bytes cipher = AesCbcEncrypt(kNistKey, kNistIv, plain);
    // There is at least one byte of padding: 15 bytes give 16, while 16 bytes give 32.
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16);
    auto back = AesCbcDecrypt(kNistKey, kNistIv, cipher);
    ASSERT_TRUE(back) << n;
    EXPECT_EQ(ToText(*back), plain);
  }
}

TEST(AesCbc, DecryptFailureIsReportedNotCrashed) {
  Bytes cipher = AesCbcEncrypt(kNistKey, kNistIv, "{\"0\":1}");
  Bytes otherKey = kNistKey;
  otherKey[0] ^= 1;
  Bytes lastByteFlipped = cipher;
  // A change in the last cipher byte garbles the whole last block when decrypted, and the padding
  // sits in that block.
  lastByteFlipped.back() ^= 0xFF;
  EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, Bytes{}));
  EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, Bytes(cipher.begin(), cipher.end() - 1)));  // not whole blocks
  EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, lastByteFlipped));                          // padding breaks
  // A wrong key shows up through padding that does not fit. Another key or text could fit by
  // chance, so the inputs are fixed.
  EXPECT_FALSE(AesCbcDecrypt(otherKey, kNistIv, cipher));
  // This text is 33 bytes long and so not a whole number of blocks.
  EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, "{\"0\":1} plain json, not encrypted"));
}

TEST(AesCbc, WrongKeyOrIvSizeIsAnError) {
  Bytes shortKey(31);
  Bytes shortIv(15);
  EXPECT_THROW(AesCbcEncrypt(shortKey, kNistIv, "x"), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(kNistKey, shortIv, "x"), CryptoError);
  // The data is one whole block, so the key size is all that is wrong with this call.
  EXPECT_THROW(AesCbcDecrypt(shortKey, kNistIv, Bytes(16)), CryptoError);
}

TEST(TripleDesEcb, TwoKeyEdeMatchesKnownAnswers) {
  // With K1 = K2 the cipher is single DES: the classic key 133457799BBCDFF1 maps 0123456789ABCDEF to 85E813540F0AB405.
  Bytes sameHalves = FromHex("133457799bbcdff1133457799bbcdff1");
  // Encrypting, decrypting and encrypting again with one key leaves a single encryption. The eight
  // bytes fill one block, so a second block of padding follows.
  Bytes cipher = TripleDesEcbEncrypt(sameHalves, FromHex("0123456789abcdef"));
  EXPECT_EQ(ToHex(cipher), "85e813540f0ab405fdf2e174492922f8");

  Bytes key = FromHex("0123456789abcdeffedcba9876543210");
  cipher = TripleDesEcbEncrypt(key, "The quick brown fox");
  // The 19 characters are padded to 24 bytes, three blocks or 48 hex digits.
  EXPECT_EQ(ToHex(cipher), "ae904afd69fe1c514be1efd932e34fac85f357a89b72a3bb");
  auto back = TripleDesEcbDecrypt(key, cipher);
  ASSERT_TRUE(back);
  EXPECT_EQ(ToText(*back), "The quick brown fox");
}

TEST(TripleDesEcb, BadInputIsReported) {
  Bytes key = FromHex("0123456789abcdeffedcba9876543210");
  // DES blocks are eight bytes, so seven bytes cannot be a cipher text; neither can an empty one,
  // as padding always adds a block.
  EXPECT_FALSE(TripleDesEcbDecrypt(key, Bytes(7)));
  EXPECT_FALSE(TripleDesEcbDecrypt(key, Bytes{}));
  // Only the two-key form is taken, with 16 bytes of key; the 24 bytes of the three-key form are
  // refused.
  EXPECT_THROW(TripleDesEcbEncrypt(Bytes(24), "x"), CryptoError);
}

TEST(Digest, KnownAnswersInLowerCaseHex) {
  // One text with its three expected digests, so that all the algorithms are checked on the same
  // input.
  struct Case {
    const char* text;
    const char* md5;
    const char* sha256;
    const char* sha512;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
       "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a"
       "81a538327af927da3e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce8"
       "0e2a9ac94fa54ca49f"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0",
       "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650",
       "107dbf389d9e9f71a3a95f6c055b9251bc5268c2be16d6c13492ea45b0199f3309e16455ab1e96118e8a905d5597b72038ddb372a8982"
       "6046de66687bb420e7c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Md5Hex(c.text), c.md5);
    EXPECT_EQ(Sha256Hex(c.text), c.sha256);
    EXPECT_EQ(Sha512Hex(c.text), c.sha512);
  }
  // The plain functions return raw bytes, half as many as the hex forms have digits.
  EXPECT_EQ(Md5("abc").size(), 16u);
  EXPECT_EQ(Sha256("abc").size(), 32u);
  EXPECT_EQ(Sha512("abc").size(), 64u);
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Digest, HashesTextAsItsUtf8Bytes) {
  // "é" is two bytes in UTF-8; hashing the text and the same bytes must agree.
  EXPECT_EQ(Sha256Hex("\xc3\xa9"), Sha256Hex(Bytes{0xc3, 0xa9}));
  // Bytes below 0x10 keep their leading zero, so the result has exactly two digits for each byte.
  EXPECT_EQ(ToHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

}  // namespace
