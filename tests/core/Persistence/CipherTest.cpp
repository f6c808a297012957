/*
 * Checks the save cipher, the triple-DES cipher and the build settings that supply their keys. The
 * ciphers are used through static calls, so a key set in one test stays in force until it is
 * reset. Tests either set a known key on the fixture, or point BuildSettings at a temporary file
 * and reset the key so that the next Encrypt reads the settings. Whoever changes the settings
 * file, the environment or the key has to put it back, or later tests run with the wrong values.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/io/Base64.h"
#include "fixtures/TempDir.h"

namespace {

// The AES-256 key and vector of the published CBC test vectors.
constexpr const char* NistKey = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
constexpr const char* NistIv = "AAECAwQFBgcICQoLDA0ODw==";

// Gives each test the known key and drops it afterwards. The key text decodes to 32 bytes and the
// vector to 16, the lengths AES-256-CBC needs.
class CipherTest : public ::testing::Test {
 protected:
  CipherTest() { RijndaelCryptoAlgorithm::SetKey(NistKey, NistIv); }
  ~CipherTest() override { RijndaelCryptoAlgorithm::ResetKey(); }
};

// The sizes sit on and around block edges: the empty text gives 16 bytes, 16 characters give 32,
// 32 give 48 and 1000 give (62 + 1) * 16 = 1008. Sizes count UTF-8 bytes, not characters.
TEST_F(CipherTest, DecryptUndoesEncryptForEveryKindOfText) {
  const std::string texts[] = {
      "",
      "{\"1\":{\"0\":100},\"99\":\"guest\"}",
      "caf\xc3\xa9 \xe4\xbd\xa0\xe5\xa5\xbd \xf0\x9f\x8e\xae",  // accents, CJK, an emoji
      std::string(16, 'a'),
      std::string(32, 'b'),
      std::string(1000, 'c'),
  };
  for (const auto& text : texts) {
    std::string cipher = RijndaelCryptoAlgorithm::Encrypt(text);
    EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(cipher), text);
    // A line break inside the Base64 would split the save, which is kept as a single line.
    EXPECT_EQ(cipher.find('\n'), std::string::npos);
    // PKCS7 always pads: whole blocks, one more than the text fills.
    EXPECT_EQ(engine::crypto::Base64Decode(cipher)->size(), (text.size() / 16 + 1) * 16) << text.size();
  }
}

TEST_F(CipherTest, MatchesTheKnownAnswer) {
  // First block of the published AES-256-CBC vector, then the padding block.
  std::string block = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a";
  // The input fills one block exactly, so PKCS7 adds a second one and 32 bytes come back. The
  // published vector covers just the first 16, which is why the comparison stops there.
  auto bytes = *engine::crypto::Base64Decode(RijndaelCryptoAlgorithm::Encrypt(block));
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(engine::crypto::ToText(engine::crypto::ByteView(std::span(bytes).first(16))),
            "\xf5\x8c\x4c\x04\xd6\xe5\xf1\xba\x77\x9e\xab\xfb\x5f\x7b\xfb\xd6");
  EXPECT_EQ(RijndaelCryptoAlgorithm::Encrypt("Single block msg"), "jVD19oHNsqMl/1ebtZlJbURA0LMPFRKCCuvfdHrtLNU=");
}

TEST_F(CipherTest, TextItCannotUndoIsADecryptionError) {
  // "hello" is 5 bytes, padded to one 16-byte block and written as 24 Base64 characters. Cutting
  // four leaves 20, which decode to 15 bytes and so no whole block.
  std::string good = RijndaelCryptoAlgorithm::Encrypt("hello");
  const std::string bad[] = {
      "not base64!",
      good.substr(0, good.size() - 4),  // cut off
      "AAAA",                           // 3 bytes: not whole blocks
      "AAAAAAAAAAAAAAAAAAAAAA==",       // one block whose padding does not check out
      "{\"1\":2}",                      // plain JSON
  };
  for (const auto& text : bad) EXPECT_THROW(RijndaelCryptoAlgorithm::Decrypt(text), DecryptionError) << text;

  // CBC carries no checksum, so a foreign key shows up through the padding of the scrambled last
  // block. The fixed text and keys make that outcome the same on every run.
  RijndaelCryptoAlgorithm::SetKey("AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=", NistIv);  // another build's key
  EXPECT_THROW(RijndaelCryptoAlgorithm::Decrypt(good), DecryptionError);
}

TEST(CipherSettingsTest, KeyComesFromTheSettingsFileAndWrongLengthsAreRefused) {
  fixtures::TempDir dir;
  auto previous = BuildSettings::File();
  dir.Write("settings.json", std::string("{\"saveCryptoKey\": \"") + NistKey + "\", \"saveCryptoIv\": \"" + NistIv +
                                 "\", \"tripleDesKey\": \"abcdefghi\"}");
  // The file has to be in place before the reset, because the Encrypt after it takes its key from
  // the settings. The result equals the known answer reached through SetKey, so both routes give
  // the same key.
  BuildSettings::SetFile(dir / "settings.json");
  RijndaelCryptoAlgorithm::ResetKey();
  EXPECT_EQ(RijndaelCryptoAlgorithm::Encrypt("Single block msg"), "jVD19oHNsqMl/1ebtZlJbURA0LMPFRKCCuvfdHrtLNU=");
  // The triple-DES key is the MD5 digest of the 9-character key text.
  EXPECT_EQ(TripleDESCryptoAlgorithm::Encrypt("hello"), "XEVNUOopkrM=");
  EXPECT_EQ(TripleDESCryptoAlgorithm::Decrypt("XEVNUOopkrM="), "hello");
  EXPECT_EQ(TripleDESCryptoAlgorithm::Decrypt(TripleDESCryptoAlgorithm::Encrypt("caf\xc3\xa9")), "caf\xc3\xa9");
  // Eight Base64 characters decode to 6 bytes, short of the 8-byte block of triple DES.
  EXPECT_THROW(TripleDESCryptoAlgorithm::Decrypt("XEVNUOop"), DecryptionError);

  // The environment overrides the file; a value of the wrong length names the setting, not the value.
  ::setenv("LB_SAVE_CRYPTO_IV", "AAEC", 1);
  // Without this reset the vector already read from the file would stay in use and the override
  // would go unnoticed. "AAEC" decodes to 3 bytes where 16 are needed.
  RijndaelCryptoAlgorithm::ResetKey();
  try {
    RijndaelCryptoAlgorithm::Encrypt("x");
    ADD_FAILURE();
  } catch (const BuildSettings::Error& e) {
    EXPECT_NE(std::string(e.what()).find("saveCryptoIv"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("AAEC"), std::string::npos);
  }
  ::unsetenv("LB_SAVE_CRYPTO_IV");

  // With neither file nor environment supplying a key, both ciphers must report a settings error
  // rather than encrypt with some default.
  dir.Write("settings.json", "{}");
  RijndaelCryptoAlgorithm::ResetKey();
  EXPECT_THROW(RijndaelCryptoAlgorithm::Encrypt("x"), BuildSettings::Error);
  EXPECT_THROW(TripleDESCryptoAlgorithm::Encrypt("x"), BuildSettings::Error);
  // The path goes back first and the key is dropped after it, so the next use reads the restored
  // settings.
  BuildSettings::SetFile(previous);
  RijndaelCryptoAlgorithm::ResetKey();
}

TEST(BuildSettingsTest, EnvironmentNamesAreUpperSnakeCase) {
  // Each capital letter starts a new word: saveCryptoKey splits into SAVE, CRYPTO and KEY behind
  // the LB_ prefix.
  EXPECT_EQ(BuildSettings::EnvironmentName("saveCryptoKey"), "LB_SAVE_CRYPTO_KEY");
  EXPECT_EQ(BuildSettings::EnvironmentName("apiUtilsSecretKey"), "LB_API_UTILS_SECRET_KEY");
}

TEST(BuildSettingsTest, ASyntaxErrorInOrAfterASecretNamesFileLineAndColumnButNotTheSecret) {
  fixtures::TempDir dir;
  auto previous = BuildSettings::File();
  BuildSettings::SetFile(dir / "settings.json");
  const std::string secret = "Zq9SecretKeyText";
  // In turn: a raw tab, a control character, an unknown escape, a broken UTF-8 sequence, a string
  // left open at the line end, and stray text after a closed string.
  for (std::string fault : {"\t\"", "\x02\"", "\\x\"", "\xc3\"", "", "\" junk"}) {
    dir.Write("settings.json", "{\n  \"saveCryptoKey\": \"" + secret + fault + "\n}\n");
    try {
      BuildSettings::Read("saveCryptoKey");
      ADD_FAILURE() << fault;
    } catch (const BuildSettings::Error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find((dir / "settings.json").string()), std::string::npos) << message;
      EXPECT_NE(message.find("line 2, column "), std::string::npos) << message;
      // Searching for the first three characters also catches a message that quotes just the
      // beginning of the secret.
      EXPECT_EQ(message.find("Zq9"), std::string::npos) << message;
    }
  }
  BuildSettings::SetFile(previous);
}

TEST(BuildSettingsTest, ShippedSettingsHoldUsableCipherKeys) {
  // The reset makes Encrypt read the configured settings instead of a key left by another test; a
  // missing or wrongly sized key would throw here.
  RijndaelCryptoAlgorithm::ResetKey();
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(RijndaelCryptoAlgorithm::Encrypt("ok")), "ok");
  EXPECT_EQ(TripleDESCryptoAlgorithm::Decrypt(TripleDESCryptoAlgorithm::Encrypt("ok")), "ok");
  RijndaelCryptoAlgorithm::ResetKey();
}

}  // namespace
