/*
 * Selects the engine's digest function for the requested type and returns its hex text unchanged.
 */
#include "core/Utilities/Hash/HashService.h"

#include <stdexcept>

#include "engine/io/Digest.h"

std::string HashService::Hash(HashType type, std::string_view input) const {
  switch (type) {
    case HashType::MD5:
      return engine::crypto::Md5Hex(input);
    case HashType::SHA_256:
      return engine::crypto::Sha256Hex(input);
    case HashType::SHA_512:
      return engine::crypto::Sha512Hex(input);
  }
  // Each named type has returned by now, so only a value cast from outside the enum gets here.
  throw std::invalid_argument("no digest for this hash type");
}
