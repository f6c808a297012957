/*
 * Hashes bytes with OpenSSL's one-shot EVP call and can spell the result in hex. The named
 * functions differ only in the algorithm they hand to Digest, and the hex forms pass its raw bytes
 * through ToHex.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

Bytes Digest(const EVP_MD* type, ByteView data) {
  // Room for the largest EVP digest, cut below to the size reported, such as 32 for SHA-256.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, type, nullptr) != 1) throw CryptoError("digest failed");
  out.resize(size);
  return out;
}

}  // namespace

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }
Bytes Sha512(ByteView data) { return Digest(EVP_sha512(), data); }
std::string Md5Hex(ByteView data) { return ToHex(Md5(data)); }
std::string Sha256Hex(ByteView data) { return ToHex(Sha256(data)); }
std::string Sha512Hex(ByteView data) { return ToHex(Sha512(data)); }

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
  return out;
}

}  // namespace engine::crypto
