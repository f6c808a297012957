/*
 * Turns JSON objects of a design table into typed values and reports the first problem as a
 * TableError with its asset, row and field path. Each public getter finds the member, checks its
 * JSON type and range, and only then converts it. Nested objects and array elements get a reader
 * of their own that carries the path so far, which lets a deep failure name the full location. All
 * failures inside a reader end in a throw, so callers never see a default in place of a bad value.
 */
#include "rules/GameData/TableReader.h"

#include <limits>

#include "engine/io/Json.h"

namespace {

// Empty parts are left out, so a problem in the root object names no row.
std::string Describe(const std::string& asset, const std::string& row, const std::string& field,
                     std::string_view problem) {
  std::string text = "Design table " + asset;
  if (!row.empty()) text += ", row " + row;
  if (!field.empty()) text += ", field " + field;
  text += ": ";
  text += problem;
  return text;
}

}  // namespace

// The base class is initialized before the members, so Describe reads the strings before they are
// moved from.
TableError::TableError(std::string asset_, std::string row_, std::string field_, std::string_view problem)
    : std::runtime_error(Describe(asset_, row_, field_, problem)),
      asset(std::move(asset_)),
      row(std::move(row_)),
      field(std::move(field_)) {}

// Keeps a pointer to the JSON node, not a copy, so the document must outlive this reader and those
// derived from it.
TableReader::TableReader(const Json& node_, std::string asset_, std::string row_, std::string prefix_)
    : node(&node_), asset(std::move(asset_)), row(std::move(row_)), prefix(std::move(prefix_)) {
  if (node->is_object()) return;
  // The prefix ends with the '.' that would lead into this object's members.
  std::string self = prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
  throw TableError(asset, row, self, "expected an object");
}

void TableReader::Fail(std::string_view field, std::string_view problem) const {
  throw TableError(asset, row, prefix + std::string(field), problem);
}

const TableReader::Json& TableReader::Member(std::string_view field) const {
  auto it = node->find(field);
  if (it == node->end()) Fail(field, "missing");
  return *it;
}

const TableReader::Json& TableReader::ArrayMember(std::string_view field) const {
  const Json& v = Member(field);
  if (!v.is_array()) Fail(field, "expected an array");
  return v;
}

// Builds the reader for one element and extends its path. From the root, skillResourceConfigs[0]
// becomes the row with an empty prefix; inside it, element 2 of configItems gets the prefix
// "configItems[2].", so a missing age there is reported as field configItems[2].age.
TableReader TableReader::Element(const Json& array, std::string_view field, std::size_t index) const {
  std::string name = std::string(field) + "[" + std::to_string(index) + "]";
  // Arrays of the root object are the table's rows; deeper arrays are parts of a row.
  if (row.empty()) return TableReader(array[index], asset, name, {});
  return TableReader(array[index], asset, row, prefix + name + ".");
}

TableReader TableReader::Object(std::string_view field) const {
  const Json& v = Member(field);
  if (!v.is_object()) Fail(field, "expected an object");
  return TableReader(v, asset, row, prefix + std::string(field) + ".");
}

std::int64_t TableReader::IntOf(const Json& v, std::string_view field) const {
  // The JSON library stores parsed non-negative integers as unsigned, and those also count as
  // integers in the check below. Testing them first keeps a value above the signed 64-bit maximum
  // from wrapping to a negative one.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      Fail(field, "integer out of range");
    return static_cast<std::int64_t>(v.get<std::uint64_t>());
  }
  // A number written as 3.0 is stored as floating point and is rejected here, even though its
  // value is whole.
  if (!v.is_number_integer()) Fail(field, "expected an integer, got " + v.dump());
  return v.get<std::int64_t>();
}

float TableReader::FloatOf(const Json& v, std::string_view field) const {
  if (!v.is_number()) Fail(field, "expected a number, got " + v.dump());
  try {
    return engine::json::ToFloat(v);
  } catch (const engine::json::JsonError&) {
    // Fail throws, so no return is needed after the catch; it replaces the JSON error with one
    // that names the cell.
    Fail(field, "number out of float range: " + v.dump());
  }
}

int TableReader::Int(std::string_view field) const {
  std::int64_t v = IntOf(Member(field), field);
  // Compared as 64-bit before the cast, so 2147483648 fails instead of turning negative.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    Fail(field, "integer out of 32-bit range");
  return static_cast<int>(v);
}

std::int64_t TableReader::Long(std::string_view field) const { return IntOf(Member(field), field); }

float TableReader::Float(std::string_view field) const { return FloatOf(Member(field), field); }

bool TableReader::Bool(std::string_view field) const {
  const Json& v = Member(field);
  if (!v.is_boolean()) Fail(field, "expected true or false");
  return v.get<bool>();
}

std::string TableReader::String(std::string_view field) const {
  const Json& v = Member(field);
  if (!v.is_string()) Fail(field, "expected a text");
  return v.get<std::string>();
}

std::vector<int> TableReader::IntArray(std::string_view field) const {
  const Json& array = ArrayMember(field);
  std::vector<int> out;
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    // The index goes into the field name, so a bad third entry of preTalentId is reported as
    // preTalentId[2].
    std::string name = std::string(field) + "[" + std::to_string(i) + "]";
    std::int64_t v = IntOf(array[i], name);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      Fail(name, "integer out of 32-bit range");
    out.push_back(static_cast<int>(v));
  }
  return out;
}

std::vector<float> TableReader::FloatArray(std::string_view field) const {
  const Json& array = ArrayMember(field);
  std::vector<float> out;
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i)
    out.push_back(FloatOf(array[i], std::string(field) + "[" + std::to_string(i) + "]"));
  return out;
}

// Reads the current object itself, which lets Resource and Resources share it for single objects
// and array elements. The amount is read with Long and may use the full 64-bit range.
ResourceData TableReader::AsResource() const {
  ResourceData out;
  std::int64_t type = IntOf(Member("resourceType"), "resourceType");
  out.resourceType = static_cast<ResourceID>(type);
  if (type != 0 && !engine::EnumIsDefined(out.resourceType)) Fail("resourceType", "undefined resource id");
  out.value = Long("value");
  return out;
}

// Going through Object adds the field to the path, so a missing amount in costGacha_1 is reported
// as costGacha_1.value.
ResourceData TableReader::Resource(std::string_view field) const { return Object(field).AsResource(); }

std::vector<ResourceData> TableReader::Resources(std::string_view field) const {
  return Rows(field, [](const TableReader& r) { return r.AsResource(); });
}
