#pragma once
#include <string>

#include "engine/io/Bytes.h"

namespace engine::crypto {

// Message digests of the given bytes (text is hashed as its UTF-8 bytes), raw or as lower-case hex.
Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes Sha512(ByteView data);
std::string Md5Hex(ByteView data);
std::string Sha256Hex(ByteView data);
std::string Sha512Hex(ByteView data);

// Two lower-case hex digits per byte.
std::string ToHex(ByteView bytes);

}  // namespace engine::crypto
