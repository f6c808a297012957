#pragma once
#include <charconv>
#include <cstdint>
#include <map>
#include <string>

#include "core/Data/GameEnums.h"
#include "core/Data/Records/DeviceJson.h"

// Converters of the cloud fields the document store cannot map by itself: maps keyed by integers or enumerations.
// Each writes a map of decimal key texts (enumerations by number) to values, in the member map's order.
namespace cloud_detail {

template <class K>
std::string KeyText(K key) {
  if constexpr (std::is_enum_v<K>)
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  else
    return std::to_string(key);
}

template <class K>
K ParseKey(const std::string& text) {
  if constexpr (std::is_enum_v<K>)
    return static_cast<K>(MapKeyText<std::underlying_type_t<K>>::Read(text));
  else
    return MapKeyText<K>::Read(text);
}

inline const std::string& TextValue(const Json& value) {
  if (!value.is_string()) throw RecordFormatError("expected a text value");
  return value.get_ref<const std::string&>();
}

template <class K, class V, class ToValue>
Json WriteMap(const engine::OrderedMap<K, V>& map, ToValue toValue) {
  Json out = Json::object();
  for (const auto& [k, v] : map) out[KeyText(k)] = toValue(v);
  return out;
}

template <class K, class V, class FromValue>
engine::OrderedMap<K, V> ReadMap(const Json& in, FromValue fromValue) {
  if (!in.is_object()) throw RecordFormatError("expected a field map");
  engine::OrderedMap<K, V> out;
  for (const auto& [text, value] : in.items()) out.Set(ParseKey<K>(text), fromValue(value));
  return out;
}

}  // namespace cloud_detail

struct FirestoreDictionaryIntLongConverter {
  static Json ToFirestore(const engine::OrderedMap<int, std::int64_t>& map) {
    return cloud_detail::WriteMap(map, [](std::int64_t v) { return Json(v); });
  }
  static engine::OrderedMap<int, std::int64_t> FromFirestore(const Json& in) {
    return cloud_detail::ReadMap<int, std::int64_t>(in, [](const Json& v) { return ReadJson<std::int64_t>(v); });
  }
};

// Read back in ascending key order, so the unit map enumerates by unit id.
struct FirestoreDictionaryIntBoolConverterSortByKey {
  static Json ToFirestore(const engine::OrderedMap<int, bool>& map) {
    return cloud_detail::WriteMap(map, [](bool v) { return Json(v); });
  }
  static engine::OrderedMap<int, bool> FromFirestore(const Json& in) {
    auto parsed = cloud_detail::ReadMap<int, bool>(in, [](const Json& v) { return ReadJson<bool>(v); });
    if (parsed.size() < 2) return parsed;
    std::map<int, bool> sorted(parsed.begin(), parsed.end());
    engine::OrderedMap<int, bool> out;
    for (const auto& [k, v] : sorted) out.Set(k, v);
    return out;
  }
};

// Values are the sub-record's device JSON text.
template <class T>
struct FirestoreDictionaryIntGenericConverter {
  static Json ToFirestore(const engine::OrderedMap<int, T>& map) {
    return cloud_detail::WriteMap(map, [](const T& v) { return Json(ToDeviceJson(v)); });
  }
  static engine::OrderedMap<int, T> FromFirestore(const Json& in) {
    return cloud_detail::ReadMap<int, T>(in,
                                         [](const Json& v) { return FromDeviceJson<T>(cloud_detail::TextValue(v)); });
  }
};

// Values are the float's invariant text, so a stored 0.05 reads as 0.05 whatever the device's culture.
struct FirestoreDictionaryStatTypeFloatConverter {
  static Json ToFirestore(const engine::OrderedMap<StatType, float>& map);
  static engine::OrderedMap<StatType, float> FromFirestore(const Json& in);
};

// Values are the equipment id's decimal text.
struct FirestoreDictionaryEqmSlotTypeIntConverter {
  static Json ToFirestore(const engine::OrderedMap<EqmSlotType, int>& map) {
    return cloud_detail::WriteMap(map, [](int v) { return Json(std::to_string(v)); });
  }
  static engine::OrderedMap<EqmSlotType, int> FromFirestore(const Json& in) {
    return cloud_detail::ReadMap<EqmSlotType, int>(
        in, [](const Json& v) { return MapKeyText<int>::Read(cloud_detail::TextValue(v)); });
  }
};
