#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/EnumNames.h"

// A design table that breaks its schema or a rule the game relies on. The message names the asset, the row and
// the field, so a designer can find the cell.
class TableError : public std::runtime_error {
 public:
  TableError(std::string asset, std::string row, std::string field, std::string_view problem);
  const std::string& Asset() const { return asset; }
  const std::string& Row() const { return row; }
  const std::string& Field() const { return field; }

 private:
  std::string asset;
  std::string row;
  std::string field;
};

// Reads one JSON object of a design table with strict types. Every field is required; extra members are ignored.
// Arrays of the root object are rows ("items[3]"); arrays inside a row extend the field path
// ("SpawnElements[2].unitId").
class TableReader {
 public:
  using Json = nlohmann::ordered_json;

  TableReader(const Json& node, std::string asset, std::string row = {}, std::string prefix = {});

  int Int(std::string_view field) const;
  std::int64_t Long(std::string_view field) const;
  float Float(std::string_view field) const;
  bool Bool(std::string_view field) const;
  std::string String(std::string_view field) const;
  std::vector<int> IntArray(std::string_view field) const;
  std::vector<float> FloatArray(std::string_view field) const;
  // resourceType 0 stands for "no reward" in a few tables, so it is accepted here.
  ResourceData Resource(std::string_view field) const;
  std::vector<ResourceData> Resources(std::string_view field) const;
  // This object read as a ResourceData {resourceType, value}.
  ResourceData AsResource() const;

  // A defined member, written as its number or its name.
  template <class E>
  E Enum(std::string_view field) const {
    const Json& v = Member(field);
    if (v.is_string()) {
      if (auto e = engine::EnumFromString<E>(v.get<std::string>())) return *e;
      Fail(field, "unknown name \"" + v.get<std::string>() + "\"");
    }
    auto value = static_cast<E>(IntOf(v, field));
    if (!engine::EnumIsDefined(value)) Fail(field, "undefined value " + v.dump());
    return value;
  }

  TableReader Object(std::string_view field) const;

  // Reads every element of an array member with read(const TableReader&).
  template <class F>
  auto Rows(std::string_view field, F&& read) const {
    using Row = std::decay_t<decltype(read(std::declval<const TableReader&>()))>;
    const Json& array = ArrayMember(field);
    std::vector<Row> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(read(Element(array, field, i)));
    return out;
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  const std::string& Asset() const { return asset; }

 private:
  const Json& Member(std::string_view field) const;
  const Json& ArrayMember(std::string_view field) const;
  TableReader Element(const Json& array, std::string_view field, std::size_t index) const;
  std::int64_t IntOf(const Json& v, std::string_view field) const;
  float FloatOf(const Json& v, std::string_view field) const;

  const Json* node;
  std::string asset;
  std::string row;
  std::string prefix;
};
