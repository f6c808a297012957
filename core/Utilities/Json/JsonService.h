#pragma once
#include <string>

#include "core/Data/Records/DeviceJson.h"
#include "core/Utilities/Json/Vector2IntConverter.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/io/Json.h"

// The one JSON form of the game's save files, cloud fields and web answers: compact, culture-invariant, members in
// declaration order, floats as their shortest text. Reading replaces what the constructor made (lists and maps are
// replaced, not merged) and keeps the default of a missing or null member.
class JsonService {
 public:
  static JsonService& Instance() { return Singleton::Of<JsonService>(); }

  template <class T>
  std::string Serialize(const T& value) const {
    Json out;
    WriteJson(out, value);
    return engine::json::Dump(out);
  }
  // Throws engine::json::JsonError for text that is not JSON and RecordFormatError for a value of the wrong kind.
  template <class T>
  T Deserialize(const std::string& text) const {
    return ReadJson<T>(engine::json::Parse(text));
  }
  // The same for JSON already parsed.
  template <class T>
  T DeserializeJson(const Json& json) const {
    return ReadJson<T>(json);
  }
};
