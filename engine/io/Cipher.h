#pragma once
#include <optional>

#include "engine/io/Bytes.h"

namespace engine::crypto {

// Block ciphers with PKCS7 padding. Encryption throws CryptoError for a key or IV of the wrong size; decryption
// gives none for cipher text it cannot undo (empty, not whole blocks, or padding that does not check out).

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;
// AES-256 in CBC mode: 32-byte key, 16-byte IV.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

inline constexpr std::size_t kTripleDesKeySize = 16;
// Two-key triple DES (EDE with K1, K2, K1) in ECB mode: 16-byte key K1K2.
Bytes TripleDesEcbEncrypt(ByteView key, ByteView plain);
std::optional<Bytes> TripleDesEcbDecrypt(ByteView key, ByteView cipher);

}  // namespace engine::crypto
