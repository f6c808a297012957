#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

// Objects keep their members in insertion order, both when built in code and when parsed.
using Json = nlohmann::ordered_json;

// Raised by Parse, Dump and ToFloat for bad text, text that is not UTF-8, or a value of the wrong kind.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Deepest nesting of arrays and objects a parsed text may hold: far above any file or reply the game reads, low
// enough that code walking a value recursively never runs out of stack.
inline constexpr std::size_t MaxDepth = 64;

// What a member name that appears twice in one object does: the last value wins in the first one's place, or the
// text is refused (design data, where a repeated name is an authoring mistake).
enum class DuplicateKeys { LastWins, Refuse };

// Parses the whole text as one JSON value. Throws JsonError naming the line and column of the fault (never the text
// read there), for nesting past MaxDepth, and for a repeated member name when asked.
Json Parse(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::LastWins);
// Same as Parse, but gives none instead of throwing; the reason goes to *error when given.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// Compact text (no spaces or line breaks). Throws JsonError for a string that is not valid UTF-8.
std::string Dump(const Json& value);

// A float as the JSON number written with the shortest text that reads back to the same float (0.3f -> 0.3).
// JSON has no NaN or infinity; those become null.
Json FromFloat(float value);
// The number as a float, rounded to the nearest. Throws JsonError when the value is not a number or is too large
// for a float.
float ToFloat(const Json& value);

}  // namespace engine::json
