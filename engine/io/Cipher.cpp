#include "engine/io/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace engine::crypto {
namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

void CheckSize(const char* what, ByteView value, std::size_t expected) {
  if (value.size() != expected)
    throw CryptoError(std::string(what) + " must be " + std::to_string(expected) + " bytes, got " +
                      std::to_string(value.size()));
}

// One pass of an EVP cipher with its default PKCS7 padding. None when decryption fails (bad length or padding).
std::optional<Bytes> Run(const EVP_CIPHER* type, const std::uint8_t* key, const std::uint8_t* iv, ByteView input,
                         bool encrypt) {
  if (input.size() > static_cast<std::size_t>(INT_MAX - EVP_MAX_BLOCK_LENGTH)) throw CryptoError("input too large");
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), type, nullptr, key, iv, encrypt ? 1 : 0) != 1)
    throw CryptoError("cipher set-up failed");
  Bytes out(input.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    if (encrypt) throw CryptoError("encryption failed");
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

// The cipher's implementation, looked up once: handed a built-in cipher, every set-up looks it up again, which
// costs more than encrypting a whole save. Shared by every thread; it lives as long as the process.
const EVP_CIPHER* Fetched(const char* name, const EVP_CIPHER* builtIn) {
  const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, name, nullptr);
  return fetched ? fetched : builtIn;
}

const EVP_CIPHER* Aes256Cbc() {
  static const EVP_CIPHER* cipher = Fetched("AES-256-CBC", EVP_aes_256_cbc());
  return cipher;
}

const EVP_CIPHER* TripleDesEcb() {
  static const EVP_CIPHER* cipher = Fetched("DES-EDE3-ECB", EVP_des_ede3_ecb());
  return cipher;
}

// OpenSSL's two-key EDE is the three-key form with K3 = K1.
Bytes ExpandTripleDesKey(ByteView key) {
  CheckSize("triple-DES key", key, kTripleDesKeySize);
  Bytes full(key.begin(), key.end());
  full.insert(full.end(), key.begin(), key.begin() + 8);
  return full;
}

}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
  CheckSize("AES key", key, kAesKeySize);
  CheckSize("AES IV", iv, kAesBlockSize);
  return *Run(Aes256Cbc(), key.data(), iv.data(), plain, true);
}

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  CheckSize("AES key", key, kAesKeySize);
  CheckSize("AES IV", iv, kAesBlockSize);
  return Run(Aes256Cbc(), key.data(), iv.data(), cipher, false);
}

Bytes TripleDesEcbEncrypt(ByteView key, ByteView plain) {
  return *Run(TripleDesEcb(), ExpandTripleDesKey(key).data(), nullptr, plain, true);
}

std::optional<Bytes> TripleDesEcbDecrypt(ByteView key, ByteView cipher) {
  return Run(TripleDesEcb(), ExpandTripleDesKey(key).data(), nullptr, cipher, false);
}

}  // namespace engine::crypto
