#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CollectionTestSupport.h"
#include "core/Data/Records/DeviceJson.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"

namespace rules_test {

constexpr std::int64_t DaySeconds = 86400;

// Puts the clock at this many seconds after the game epoch (1970-01-05 00:00 UTC).
inline void SetGameSeconds(std::int64_t seconds) {
  engine::DeviceClock::Current().SetFake(
      engine::DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(1970) / 1 / 5)) +
      std::chrono::seconds(seconds));
}
inline std::int64_t GameSeconds() { return TimeConstant::TotalSecond(TimeManager::Now()); }

// The world's tables and the shipped quest table, which the daily reset draws from.
inline void LoadWithShippedQuests(World& w) {
  w.Load();
  LoadQuestTable(w, engine::json::Parse(ReadShippedAsset(std::string(QuestDataConfig::AssetKey) + ".json")));
}

// A map's entries in its order.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const engine::OrderedMap<K, V>& map) {
  std::vector<std::pair<K, V>> entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, value);
  return entries;
}

// A record's device JSON without the members named, to compare everything else.
template <class T>
Json DeviceJsonWithout(const T& record, const std::vector<std::string>& keys) {
  Json json = engine::json::Parse(ToDeviceJson(record));
  for (const std::string& key : keys) json.erase(key);
  return json;
}

}  // namespace rules_test
