#pragma once
#include <cstddef>

#include "engine/io/Bytes.h"

namespace engine::crypto {

// Bytes from the operating system's cryptographic random source; throws CryptoError if it cannot deliver.
// Not the engine's game random source, which is seedable and scriptable.
Bytes RandomBytes(std::size_t count);

}  // namespace engine::crypto
