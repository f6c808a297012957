#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A content request that cannot be served: a bad or unknown key, or an asset that does not read. The message
// always names the key.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ContentError unless key is a plain name: not empty, no path separators, no "..", no control characters.
// Keys address content; they never reach the file system as paths.
void ValidateContentKey(std::string_view key);

}  // namespace engine
