#pragma once
#include <string>
#include <string_view>

#include "core/Utilities/Singleton/Singleton.h"

enum class HashType { MD5 = 0, SHA_256 = 1, SHA_512 = 2 };

// Digests of text (its UTF-8 bytes) as lower-case hex, two digits a byte.
class HashService {
 public:
  static constexpr std::string_view STRING_FORMAT = "x2";
  static HashService& Instance() { return Singleton::Of<HashService>(); }

  // Throws std::invalid_argument for a type outside the three.
  std::string Hash(HashType type, std::string_view input) const;
  std::string Hash(std::string_view input) const { return Hash(HashType::SHA_256, input); }
};
