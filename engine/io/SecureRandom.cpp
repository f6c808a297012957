/*
 * Fills a buffer from OpenSSL's random generator, refusing counts above INT_MAX because RAND_bytes
 * takes its length as an int.
 */
#include "engine/io/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

namespace engine::crypto {

Bytes RandomBytes(std::size_t count) {
  if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("too many random bytes asked for");
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) throw CryptoError("random source failed");
  return out;
}

}  // namespace engine::crypto
