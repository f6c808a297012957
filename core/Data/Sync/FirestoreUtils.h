#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Data/Records/CloudDocument.h"
#include "engine/core/OrderedMap.h"

// Readers of a cloud document's field map and builders of field maps. The "taken as" readers throw
// RecordFormatError when the stored value is of another kind; every reader gives its default for an absent field.
struct FirestoreUtils {
  // A text as it is; any other value as its JSON text.
  static std::string ToString(const CloudValue& data, const std::string& tag, const std::string& defaultValue);
  static int ToInt(const CloudValue& data, const std::string& tag, int defaultValue);
  static std::int64_t ToLong(const CloudValue& data, const std::string& tag, std::int64_t defaultValue);
  static bool ToBool(const CloudValue& data, const std::string& tag, bool defaultValue);
  // The current UTC time when absent.
  static DateTime ToDateTime(const CloudValue& data, const std::string& tag);
  // A new empty list when absent.
  static CloudValue ToList(const CloudValue& data, const std::string& tag);

  // Keys "0", "1", ... for the list positions.
  template <class TV>
  static CloudValue ConvertToDictionary(const std::vector<TV>& value) {
    CloudValue out = CloudValue::object();
    for (std::size_t i = 0; i < value.size(); ++i) out[std::to_string(i)] = value[i];
    return out;
  }
  // Each key's text form (integers in decimal) as the field name.
  template <class TK, class TV>
  static CloudValue ConvertToDictionary(const engine::OrderedMap<TK, TV>& value) {
    CloudValue out = CloudValue::object();
    for (const auto& [key, item] : value) out[MapKeyText<TK>::Write(key)] = item;
    return out;
  }
  template <class TV>
  static CloudValue ConvertToList(const std::vector<TV>& value) {
    CloudValue out = CloudValue::array();
    for (const auto& item : value) out.push_back(item);
    return out;
  }

 private:
  static const CloudValue* Find(const CloudValue& data, const std::string& tag);
};
