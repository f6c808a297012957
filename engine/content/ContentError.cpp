/*
 * Checks a content key and throws at the first rule it breaks.
 */
#include "engine/content/ContentError.h"

namespace engine {

void ValidateContentKey(std::string_view key) {
  auto fail = [&](const char* why) { throw ContentError("invalid content key '" + std::string(key) + "': " + why); };
  if (key.empty()) fail("empty");
  if (key.find_first_of("/\\") != std::string_view::npos) fail("a key is a name, not a path (contains a separator)");
  if (key.find("..") != std::string_view::npos) fail("contains \"..\"");
  // Read as unsigned, since a signed char would make UTF-8 bytes from 0x80 up negative and fail
  // them as control characters.
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) fail("contains a control character");
}

}  // namespace engine
