#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Data/Records/FieldTable.h"
#include "core/Time/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"
#include "engine/io/Json.h"

// Device JSON form of the saved records: members under their table keys, every member written (null as null),
// enumerations as numbers, map keys as text (integers in decimal, enumerations by member name). Reading replaces a
// member whole when its key is present and not null, keeps the constructor's value otherwise, and ignores unknown
// members. A value of the wrong kind throws RecordFormatError, unless a MemberRepairs scope is open.
using Json = engine::json::Json;

struct RecordFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// While one is open (on this thread), reading goes member by member: a record member of the wrong kind keeps its
// default, a list item its type's default, and a map entry is left out; each is noted with its path instead of
// costing the whole record. The device save loader opens one; cloud documents and replies are read strictly.
class MemberRepairs {
 public:
  MemberRepairs() : outer(current) { current = this; }
  ~MemberRepairs() { current = outer; }
  MemberRepairs(const MemberRepairs&) = delete;
  MemberRepairs& operator=(const MemberRepairs&) = delete;

  // "member 16/1: expected an integer" for each value that kept its default.
  const std::vector<std::string>& Notes() const { return notes; }

  // Runs read(); inside a scope a failure is noted under path step and read() is abandoned, else it is thrown.
  template <class Fn>
  static void Guard(std::string_view step, Fn&& read) {
    MemberRepairs* scope = current;
    if (!scope) return read();
    scope->path.emplace_back(step);
    try {
      read();
    } catch (const RecordFormatError& e) {
      scope->Note(e.what());
    } catch (const engine::json::JsonError& e) {
      scope->Note(e.what());
    }
    scope->path.pop_back();
  }

 private:
  void Note(const std::string& reason) {
    std::string where;
    for (const auto& step : path) where += (where.empty() ? "" : "/") + step;
    notes.push_back("member " + where + ": " + reason);
  }

  static inline thread_local MemberRepairs* current = nullptr;
  MemberRepairs* outer;
  std::vector<std::string> path;
  std::vector<std::string> notes;
};

template <class V, class = void>
struct JsonCodec;

// An empty object with room for n members.
inline Json ObjectWithRoom(std::size_t n) {
  Json out = Json::object();
  out.get_ref<Json::object_t&>().reserve(n);
  return out;
}

// A new member at the end of an object. Field-table keys and ordered-map keys are unique already, so the member is
// appended without the key lookup that made writing a large map quadratic.
inline Json& AppendMember(Json& object, std::string key) {
  return object.get_ref<Json::object_t&>().emplace_back(std::move(key), nullptr).second;
}

template <class V>
void WriteJson(Json& out, const V& value) {
  JsonCodec<V>::Write(out, value);
}

// Reads a non-null value into a freshly constructed V, so a present member replaces the default whole.
template <class V>
V ReadJson(const Json& in) {
  V value{};
  JsonCodec<V>::Read(in, value);
  return value;
}

template <>
struct JsonCodec<bool> {
  static void Write(Json& out, bool v) { out = v; }
  static void Read(const Json& in, bool& v) {
    if (!in.is_boolean()) throw RecordFormatError("expected a boolean");
    v = in.get<bool>();
  }
};

template <class I>
struct JsonCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static void Write(Json& out, I v) { out = v; }
  static void Read(const Json& in, I& v) {
    if (in.is_number_unsigned()) {
      auto u = in.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) throw RecordFormatError("integer too large");
      v = static_cast<I>(u);
      return;
    }
    if (!in.is_number_integer()) throw RecordFormatError("expected an integer");
    auto s = in.get<std::int64_t>();
    if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
      throw RecordFormatError("integer out of range");
    v = static_cast<I>(s);
  }
};

template <>
struct JsonCodec<float> {
  static void Write(Json& out, float v) { out = engine::json::FromFloat(v); }
  static void Read(const Json& in, float& v) {
    if (!in.is_number()) throw RecordFormatError("expected a number");
    v = engine::json::ToFloat(in);
  }
};

template <>
struct JsonCodec<std::string> {
  static void Write(Json& out, const std::string& v) { out = v; }
  static void Read(const Json& in, std::string& v) {
    if (!in.is_string()) throw RecordFormatError("expected a text");
    v = in.get<std::string>();
  }
};

// ISO 8601 in UTC with the zone designator Z and fractional seconds only as far as needed. Text with an offset is
// converted to UTC; text without a zone reads as an unspecified kind.
std::string DateTimeToIsoText(const DateTime& value);
DateTime DateTimeFromIsoText(const std::string& text);

template <>
struct JsonCodec<DateTime> {
  static void Write(Json& out, const DateTime& v) { out = DateTimeToIsoText(v); }
  static void Read(const Json& in, DateTime& v) {
    if (!in.is_string()) throw RecordFormatError("expected a date text");
    v = DateTimeFromIsoText(in.get<std::string>());
  }
};

// Enumerations are written as numbers; a member name is accepted on read as well.
template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static void Write(Json& out, E v) { out = static_cast<U>(v); }
  static void Read(const Json& in, E& v) {
    if (in.is_string()) {
      auto named = engine::EnumFromString<E>(in.get<std::string>());
      if (!named) throw RecordFormatError("unknown enumeration name");
      v = *named;
      return;
    }
    U raw{};
    JsonCodec<U>::Read(in, raw);
    v = static_cast<E>(raw);
  }
};

template <class V>
struct JsonCodec<std::optional<V>> {
  static void Write(Json& out, const std::optional<V>& v) {
    if (v)
      WriteJson(out, *v);
    else
      out = nullptr;
  }
  static void Read(const Json& in, std::optional<V>& v) {
    if (in.is_null()) return;
    v = ReadJson<V>(in);
  }
};

template <class V>
struct JsonCodec<std::vector<V>> {
  static void Write(Json& out, const std::vector<V>& v) {
    out = Json::array();
    for (const auto& item : v) WriteJson(out.emplace_back(), item);
  }
  static void Read(const Json& in, std::vector<V>& v) {
    if (!in.is_array()) throw RecordFormatError("expected a list");
    v.clear();
    for (const auto& item : in) {
      V& read = v.emplace_back();
      if (item.is_null()) continue;
      MemberRepairs::Guard(std::to_string(v.size() - 1), [&] { read = ReadJson<V>(item); });
    }
  }
};

// Map keys as text: integers in decimal, enumerations by member name (numbers accepted on read).
template <class K, class = void>
struct MapKeyText;

template <class K>
struct MapKeyText<K, std::enable_if_t<std::is_integral_v<K>>> {
  static std::string Write(K k) { return std::to_string(k); }
  static K Read(const std::string& text) {
    K k{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
      throw RecordFormatError("map key is not an integer: " + text);
    return k;
  }
};

template <class K>
struct MapKeyText<K, std::enable_if_t<std::is_enum_v<K>>> {
  static std::string Write(K k) { return engine::EnumToString(k); }
  static K Read(const std::string& text) {
    if (auto named = engine::EnumFromString<K>(text)) return *named;
    return static_cast<K>(MapKeyText<std::underlying_type_t<K>>::Read(text));
  }
};

template <class K, class V>
struct JsonCodec<engine::OrderedMap<K, V>> {
  static void Write(Json& out, const engine::OrderedMap<K, V>& map) {
    out = ObjectWithRoom(map.size());
    for (const auto& [k, v] : map) WriteJson(AppendMember(out, MapKeyText<K>::Write(k)), v);
  }
  static void Read(const Json& in, engine::OrderedMap<K, V>& map) {
    if (!in.is_object()) throw RecordFormatError("expected a map");
    map.clear();
    for (const auto& member : in.items()) {
      const std::string& text = member.key();
      const Json& item = member.value();
      MemberRepairs::Guard(text, [&] { map.Set(MapKeyText<K>::Read(text), item.is_null() ? V{} : ReadJson<V>(item)); });
    }
  }
};

// Records with a field table: an object of their fields.
template <HasFieldTable T>
struct JsonCodec<T> {
  static void Write(Json& out, const T& record) {
    out = ObjectWithRoom(std::tuple_size_v<decltype(T::Fields())>);
    ForEachField<T>(
        [&](const auto& field) { WriteJson(AppendMember(out, std::string(field.key)), field.Get(record)); });
  }
  static void Read(const Json& in, T& record) {
    if (!in.is_object()) throw RecordFormatError("expected an object");
    ForEachField<T>([&](const auto& field) {
      auto it = in.find(std::string(field.key));
      if (it == in.end() || it->is_null()) return;
      using M = typename std::decay_t<decltype(field)>::MemberType;
      MemberRepairs::Guard(field.key, [&] { field.Get(record) = ReadJson<M>(*it); });
    });
  }
};

// Compact text of a record, and the record read from text (throws RecordFormatError or engine::json::JsonError).
template <HasFieldTable T>
std::string ToDeviceJson(const T& record) {
  Json out;
  WriteJson(out, record);
  return engine::json::Dump(out);
}

template <HasFieldTable T>
T FromDeviceJson(const std::string& text) {
  return ReadJson<T>(engine::json::Parse(text));
}
