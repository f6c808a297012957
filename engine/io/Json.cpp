#include "engine/io/Json.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine::json {

namespace {

// The parse error without the text it was reading (which may be a secret of a settings file), placed by line and
// column.
std::string ParseErrorMessage(std::string_view text, std::size_t position, const std::string& lastToken,
                              const std::string& what) {
  // The fault is the last character read; line and column count from 1.
  std::size_t fault = std::min(position, text.size());
  if (fault > 0) --fault;
  std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + fault, '\n'));
  std::size_t lineStart = fault == 0 ? std::string_view::npos : text.rfind('\n', fault - 1);
  std::size_t column = lineStart == std::string_view::npos ? fault + 1 : fault - lineStart;
  // "[json.exception.parse_error.101] parse error at line 1, column 3: syntax error ...; last read: '...'"
  std::string reason = what;
  if (auto name = reason.find("] "); name != std::string::npos) reason.erase(0, name + 2);
  if (auto place = reason.find(": "); reason.rfind("parse error", 0) == 0 && place != std::string::npos)
    reason.erase(0, place + 2);
  for (const std::string& quoted : {"; last read: '" + lastToken + "'", " '" + lastToken + "'"})
    if (auto at = reason.find(quoted); at != std::string::npos) {
      reason.erase(at, quoted.size());
      break;
    }
  return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

// Builds the value as the parser reads it, without recursion: refuses nesting past MaxDepth, appends members
// without searching the object (an index is kept for objects past a few members, so a large object loads in linear
// time), and handles a repeated member name as asked.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Builder(std::string_view text, DuplicateKeys duplicates) : text(text), duplicates(duplicates) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(string_t& name) {
    pendingKey = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& error) {
    throw JsonError(ParseErrorMessage(text, position, lastToken, error.what()));
  }

  Json Result() { return std::move(root); }

 private:
  // Objects up to this size are searched in place; larger ones get an index of their member names.
  static constexpr std::size_t kScanLimit = 16;

  // The object's members as the vector they are stored in (the object's own operator[] looks a name up).
  using Members = Json::object_t::Container;

  struct Level {
    Json* value;
    std::unordered_map<std::string, std::size_t> index;
  };

  Json* Slot(Json value) {
    if (levels.empty()) {
      root = std::move(value);
      return &root;
    }
    Level& top = levels.back();
    if (top.value->is_array()) return &top.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
    Members& members = top.value->get_ref<Json::object_t&>();
    if (auto at = FindMember(top, members)) {
      if (duplicates == DuplicateKeys::Refuse) throw JsonError("member \"" + pendingKey + "\" appears more than once");
      members[*at].second = std::move(value);  // the last value wins, in the first one's place
      return &members[*at].second;
    }
    if (!top.index.empty() || members.size() == kScanLimit) {
      if (top.index.empty())
        for (std::size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
      top.index.emplace(pendingKey, members.size());
    }
    return &members.emplace_back(std::move(pendingKey), std::move(value)).second;
  }
  std::optional<std::size_t> FindMember(const Level& level, const Members& members) const {
    if (!level.index.empty()) {
      auto it = level.index.find(pendingKey);
      if (it == level.index.end()) return std::nullopt;
      return it->second;
    }
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].first == pendingKey) return i;
    return std::nullopt;
  }
  bool Put(Json value) {
    Slot(std::move(value));
    return true;
  }
  bool Open(Json container) {
    if (levels.size() >= MaxDepth) throw JsonError("nesting deeper than " + std::to_string(MaxDepth) + " levels");
    levels.push_back(Level{Slot(std::move(container)), {}});
    return true;
  }
  bool Close() {
    levels.pop_back();
    return true;
  }

  std::string_view text;
  DuplicateKeys duplicates;
  Json root;
  std::vector<Level> levels;
  std::string pendingKey;
};

}  // namespace

Json Parse(std::string_view text, DuplicateKeys duplicates) {
  Builder builder(text, duplicates);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
  return builder.Result();
}

std::optional<Json> TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Dump(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

namespace {

// The double nearest to the text of value, when that double converts back to value.
std::optional<double> ReadsBack(float value, const char* text, const char* end) {
  double parsed = 0;
  std::from_chars(text, end, parsed);
  if (static_cast<float>(parsed) != value) return std::nullopt;
  return parsed;
}

}  // namespace

Json FromFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The JSON writer prints doubles in their shortest form, so store the double nearest to the float's shortest
  // decimal text rather than the float's exact binary value (which would print as 0.30000001192092896).
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  if (auto shortest = ReadsBack(value, text, end)) return *shortest;
  // A few floats (7.038531e-26f) have a shortest text whose nearest double rounds to the neighbouring float; take
  // the shortest precision that survives the trip through double, else the float's exact value.
  for (int precision = 1; precision <= 9; ++precision) {
    end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision).ptr;
    if (auto longer = ReadsBack(value, text, end)) return *longer;
  }
  return static_cast<double>(value);
}

float ToFloat(const Json& value) {
  if (!value.is_number()) throw JsonError(std::string("expected a number, got ") + value.type_name());
  // From halfway between the largest float and 2^128 on, a double rounds to infinity; below it, it rounds to a
  // float (the clamp keeps the conversion within the float range, where it is defined).
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  double number = value.get<double>();
  if (!(std::fabs(number) < kFloatOverflow)) throw JsonError("number out of float range: " + value.dump());
  return static_cast<float>(std::clamp(number, double{-FLT_MAX}, double{FLT_MAX}));
}

}  // namespace engine::json
