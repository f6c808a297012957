#pragma once
#include <stdexcept>
#include <string>

#include "engine/io/Bytes.h"

// Text that is not the cipher text of this build's key and vector (not Base64, not whole blocks, bad padding).
class DecryptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save files' string cipher: AES-256-CBC with PKCS7 padding over the text's UTF-8 bytes, as Base64 text. The
// key (Base64 text of 32 bytes) and the vector (Base64 text of 16 bytes) are build settings, the same for every
// installation, read on first use.
class RijndaelCryptoAlgorithm {
 public:
  static constexpr const char* KeySetting = "saveCryptoKey";
  static constexpr const char* IvSetting = "saveCryptoIv";

  // Both throw BuildSettings::Error when the settings are missing or of the wrong length.
  static std::string Encrypt(const std::string& text);
  // Throws DecryptionError for text it cannot undo.
  static std::string Decrypt(const std::string& text);

  // Replaces the settings' values (a test's own key). Throws BuildSettings::Error for the wrong lengths.
  static void SetKey(const std::string& keyBase64, const std::string& ivBase64);
  // Forgets the key, so the next use reads the settings again.
  static void ResetKey();
};

// A second string cipher beside it: two-key triple DES in ECB mode with PKCS7 padding, keyed by the MD5 digest of a
// 9-character key text (a build setting). No file uses it.
class TripleDESCryptoAlgorithm {
 public:
  static constexpr const char* KeySetting = "tripleDesKey";

  static std::string Encrypt(const std::string& inputString);
  // Throws DecryptionError for text it cannot undo.
  static std::string Decrypt(const std::string& inputString);
};
