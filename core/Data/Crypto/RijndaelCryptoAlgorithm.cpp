/*
 * Turns strings into Base64 cipher text and back with two ciphers. The AES pair shares one lazily
 * loaded key and vector, held in a static optional that SetKey fills and ResetKey empties. The
 * triple DES pair keeps no state and derives its key from the build setting on each call. Both
 * decrypt paths decode the Base64 first and report text they cannot undo as DecryptionError, while
 * bad settings surface as BuildSettings::Error.
 */
#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"

#include <optional>

#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/io/Base64.h"
#include "engine/io/Cipher.h"
#include "engine/io/Digest.h"

namespace {
namespace crypto = engine::crypto;

struct AesKey {
  crypto::Bytes key;
  crypto::Bytes iv;
};

// Bad Base64 and a wrong decoded length raise the same error, which names the setting but not its
// value. The size counts decoded bytes: a 32-byte key is 44 characters of Base64.
crypto::Bytes DecodeSetting(const std::string& name, const std::string& base64, std::size_t size) {
  auto bytes = crypto::Base64Decode(base64);
  if (!bytes || bytes->size() != size)
    throw BuildSettings::Error("setting " + name + " must be the Base64 text of " + std::to_string(size) + " bytes");
  return *bytes;
}

// An empty optional means the settings have not been read yet or the key was reset.
std::optional<AesKey>& Key() {
  static std::optional<AesKey> key;
  return key;
}

// The returned reference points into the static optional, so it must not be kept across SetKey or
// ResetKey.
const AesKey& CurrentKey() {
  if (!Key())
    RijndaelCryptoAlgorithm::SetKey(BuildSettings::Require(RijndaelCryptoAlgorithm::KeySetting),
                                    BuildSettings::Require(RijndaelCryptoAlgorithm::IvSetting));
  return *Key();
}

crypto::Bytes DecodeCipherText(const std::string& text) {
  auto bytes = crypto::Base64Decode(text);
  if (!bytes) throw DecryptionError("cipher text is not Base64");
  return *bytes;
}

}  // namespace

void RijndaelCryptoAlgorithm::SetKey(const std::string& keyBase64, const std::string& ivBase64) {
  // Both values are decoded before the assignment, so a throw from either one leaves the previous
  // key and vector in place.
  Key() = AesKey{DecodeSetting(KeySetting, keyBase64, crypto::kAesKeySize),
                 DecodeSetting(IvSetting, ivBase64, crypto::kAesBlockSize)};
}

void RijndaelCryptoAlgorithm::ResetKey() { Key().reset(); }

std::string RijndaelCryptoAlgorithm::Encrypt(const std::string& text) {
  const AesKey& k = CurrentKey();
  return crypto::Base64Encode(crypto::AesCbcEncrypt(k.key, k.iv, text));
}

std::string RijndaelCryptoAlgorithm::Decrypt(const std::string& text) {
  const AesKey& k = CurrentKey();
  auto plain = crypto::AesCbcDecrypt(k.key, k.iv, DecodeCipherText(text));
  if (!plain) throw DecryptionError("cipher text does not decrypt with this build's key");
  return crypto::ToText(*plain);
}

namespace {

crypto::Bytes TripleDesKey() {
  std::string text = BuildSettings::Require(TripleDESCryptoAlgorithm::KeySetting);
  // size() counts bytes, so a character that takes several bytes in UTF-8 uses up more than one of
  // the 9.
  if (text.size() != 9) throw BuildSettings::Error("setting tripleDesKey must be 9 characters");
  return crypto::Md5(text);
}

}  // namespace

std::string TripleDESCryptoAlgorithm::Encrypt(const std::string& inputString) {
  return crypto::Base64Encode(crypto::TripleDesEcbEncrypt(TripleDesKey(), inputString));
}

std::string TripleDESCryptoAlgorithm::Decrypt(const std::string& inputString) {
  auto plain = crypto::TripleDesEcbDecrypt(TripleDesKey(), DecodeCipherText(inputString));
  if (!plain) throw DecryptionError("cipher text does not decrypt with this build's key");
  return crypto::ToText(*plain);
}
