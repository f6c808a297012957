#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::crypto {

// Standard alphabet (A-Z a-z 0-9 + /), padded with '=' to whole groups of four, no line breaks.
std::string Base64Encode(ByteView data);
// Strict: gives none for a length that is not a multiple of four, any character outside the alphabet (white space
// included), or padding other than one or two '=' at the very end.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
