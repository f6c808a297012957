#pragma once
#include <memory>
#include <string>

#include "core/Utilities/Json/JsonService.h"

// A saved record as the start-up loads it: read member by member and repaired, or a new player's when the text is
// not a record at all (the loader keeps such a file aside).
template <class T>
std::unique_ptr<T> LoadFuzzRecord(const std::string& text) {
  MemberRepairs repairs;
  try {
    auto record = std::make_unique<T>(JsonService::Instance().Deserialize<T>(text));
    record->ValidateLoadedRecord();
    return record;
  } catch (const RecordFormatError&) {
  } catch (const engine::json::JsonError&) {
  }
  auto record = std::make_unique<T>();
  record->InitNewPlayer();
  return record;
}
