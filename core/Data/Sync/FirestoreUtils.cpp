/*
 * Looks up one field of a cloud document's map and converts it to the type asked for. Each reader
 * goes through Find, where a null pointer means the field is absent and selects the default. A
 * field that is present is converted even when it holds a JSON null.
 */
#include "core/Data/Sync/FirestoreUtils.h"

// The pointer leads into data, so it is valid only while data lives unchanged.
const CloudValue* FirestoreUtils::Find(const CloudValue& data, const std::string& tag) {
  if (!data.is_object()) throw RecordFormatError("expected a field map");
  auto it = data.find(tag);
  return it == data.end() ? nullptr : &*it;
}

std::string FirestoreUtils::ToString(const CloudValue& data, const std::string& tag, const std::string& defaultValue) {
  const CloudValue* value = Find(data, tag);
  if (!value) return defaultValue;
  // A text is taken directly because dumping it would add JSON quotes; a stored number 5 gives
  // "5".
  return value->is_string() ? value->get<std::string>() : engine::json::Dump(*value);
}

int FirestoreUtils::ToInt(const CloudValue& data, const std::string& tag, int defaultValue) {
  const CloudValue* value = Find(data, tag);
  return value ? ReadJson<int>(*value) : defaultValue;
}

std::int64_t FirestoreUtils::ToLong(const CloudValue& data, const std::string& tag, std::int64_t defaultValue) {
  const CloudValue* value = Find(data, tag);
  return value ? ReadJson<std::int64_t>(*value) : defaultValue;
}

bool FirestoreUtils::ToBool(const CloudValue& data, const std::string& tag, bool defaultValue) {
  const CloudValue* value = Find(data, tag);
  return value ? ReadJson<bool>(*value) : defaultValue;
}

DateTime FirestoreUtils::ToDateTime(const CloudValue& data, const std::string& tag) {
  const CloudValue* value = Find(data, tag);
  return value ? CloudCodec<DateTime>::Read(*value) : DateTime::UtcNow();
}

CloudValue FirestoreUtils::ToList(const CloudValue& data, const std::string& tag) {
  const CloudValue* value = Find(data, tag);
  if (!value) return CloudValue::array();
  if (!value->is_array()) throw RecordFormatError("expected a list in " + tag);
  // Returns a copy, so edits to the list do not reach the document.
  return *value;
}
