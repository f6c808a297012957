/*
 * Repairs the saved campaign record and the saved event record in place against the loaded design
 * tables. A small clamping helper does the comparing, logging and writing back, and the stamp,
 * count and level helpers only choose its range; dates have a helper of their own. Both entry
 * points take their upper limits from the tables, so the tables must be loaded before either runs.
 * Order matters inside the campaign record, because the range of the ages depends on the timeline
 * already repaired. Entries whose key has no meaning are removed instead of clamped.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Data/UserInfo.h"
#include "core/Data/UserInfoEvent.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "engine/core/Debug.h"
#include "rules/GameData/DesignTableOf.h"

// Loaded records come from files and cloud documents the game does not control. Values the rules use as table
// indices are brought into what the tables hold, and saved times and counts into a range the game can compute
// with, before any rule reads them; each repair is logged.
namespace {

// Writes and logs only when the value changes, so a sound record loads silently. A timeline of 0
// with a range of 1..30 is logged and becomes 1, and 45 becomes 30.
template <class I>
void Clamp(const char* record, const std::string& what, I& value, I low, I high) {
  // An empty table gives a high of 0 against a low of 1, and std::clamp is undefined when high is
  // below low. Raising high to low makes the range 1..1 instead.
  high = std::max(low, high);
  I repaired = std::clamp(value, low, high);
  if (repaired == value) return;
  engine::Debug::LogWarning(std::string("[Data] ") + record + " " + what + " " + std::to_string(value) +
                            " is outside " + std::to_string(low) + ".." + std::to_string(high) + "; set to " +
                            std::to_string(repaired));
  value = repaired;
}

// Saved stamps are game-epoch seconds written from the game clock, so never before the epoch.
constexpr DateTime LatestDate = TimeConstant::LatestOutsideTime;

// A negative stamp becomes 0, the epoch itself, and one past the latest date becomes that date in
// seconds.
void ClampStamp(const char* record, const std::string& what, std::int64_t& stamp) {
  Clamp<std::int64_t>(record, what, stamp, 0, TimeConstant::TotalSecond(LatestDate));
}

// Dates are compared and logged as dates, so they do not go through Clamp, which needs
// std::to_string.
void ClampDate(const char* record, const std::string& what, DateTime& date) {
  if (date >= TimeConstant::JAN1St1970 && date <= LatestDate) return;
  DateTime repaired = date < TimeConstant::JAN1St1970 ? TimeConstant::JAN1St1970 : LatestDate;
  engine::Debug::LogWarning(std::string("[Data] ") + record + " " + what + " " + date.ToString() + " is outside " +
                            TimeConstant::JAN1St1970.ToString() + ".." + LatestDate.ToString() + "; set to " +
                            repaired.ToString());
  // The constants carry their own kind, so the kind of the saved date is put back on the repaired
  // value.
  date = DateTime::SpecifyKind(repaired, date.Kind());
}

// The upper limit is the largest int, so in effect only negative counts are repaired, to 0.
void ClampCount(const char* record, const std::string& what, int& count) {
  Clamp(record, what, count, 0, std::numeric_limits<int>::max());
}

// A level indexes the threshold for the next one, so the size of the list is the top level: three
// thresholds serve levels 0, 1 and 2, and level 3 has nothing left to reach.
int LastLevel(const std::vector<int>& fragmentRequired) { return static_cast<int>(fragmentRequired.size()); }

// The level accessor must return a reference into the item, since Clamp writes the repair through
// it. With a high of 3, a saved level of 7 becomes 3.
template <class Map, class Level>
void ClampLevels(const char* what, Map& map, int high, Level level) {
  for (auto& [id, item] : map)
    Clamp("UserInfo", std::string(what) + " " + std::to_string(id) + " level", level(item), 0, high);
}

}  // namespace

void UserInfo::ValidateLoadedRecord() {
  const TimelineConfig& timelines = DesignTableOf<TimelineConfig>();
  // This comes first because the row looked up next decides how many ages are allowed; with an
  // unrepaired timeline the lookup could miss.
  Clamp("UserInfo", "timeline", CurrentTimeLine, 1, timelines.GetMaxTimeline());
  const TimelineScaleData* timeline = timelines.GetTimelineData(CurrentTimeLine);
  // A timeline without a row allows one age, and the constant caps the count even when the row
  // holds more.
  int ages = std::min(timeline ? timeline->numberAgeInTimeline : 1, Constants::MAX_AGE_TEST);
  Clamp("UserInfo", "player age", CurPlayerAgeIndex, 1, ages);
  Clamp("UserInfo", "enemy age", HighestEnemyAgeIndex, 1, ages);

  int upgradeRows = static_cast<int>(DesignTableOf<UpgradeConfig>().items.size());
  Clamp("UserInfo", "food level", CurFoodLevel, 1, upgradeRows);
  Clamp("UserInfo", "base hp level", CurBaseHpLevel, 1, upgradeRows);

  const auto& dungeons = DesignTableOf<DungeonConfig>().items;
  // The order of these pointers and names must follow the rows of the dungeon table, as the same
  // index selects all three.
  int* dungeonAges[] = {&HighestZombieAgeIndex, &HighestLegendAgeIndex, &HighestBossAgeIndex};
  const char* dungeonNames[] = {"zombie age", "legend age", "boss age"};
  for (std::size_t i = 0; i < 3; ++i) {
    // A dungeon with 10 stages turns a saved 14 into 10. If the table has no such row, the counter
    // is set to 1.
    int stages = i < dungeons.size() ? static_cast<int>(dungeons[i].modeData.size()) : 1;
    Clamp("UserInfo", dungeonNames[i], *dungeonAges[i], 1, stages);
  }
  // The key is a mode id and not a quantity, so there is no nearest valid value to move it to; an
  // entry that matches no dungeon is dropped.
  for (int modeId : DungeonAdsSaveData.Keys()) {
    bool known = std::any_of(dungeons.begin(), dungeons.end(),
                             [&](const DungeonModeData& d) { return d.dungeonModeId == modeId; });
    if (known) continue;
    engine::Debug::LogWarning("[Data] UserInfo dungeon ads entry " + std::to_string(modeId) +
                              " has no dungeon; removed");
    DungeonAdsSaveData.Remove(modeId);
  }
  // A slot number read from a file can lie outside the enum, and such an entry is dropped together
  // with the item id it holds. The item itself stays in the collection.
  for (EqmSlotType slot : OutfittedEquipments().Keys()) {
    if (engine::EnumIsDefined(slot)) continue;
    engine::Debug::LogWarning("[Data] UserInfo equipment slot " + std::to_string(static_cast<int>(slot)) +
                              " does not exist; removed");
    OutfittedEquipments().Remove(slot);
  }

  // A balance below 0 would let the rules spend what the player never had; the same repair as the counters.
  for (auto& [id, balance] : _resources)
    Clamp<std::int64_t>("UserInfo", "balance " + std::to_string(id), balance, 0,
                        std::numeric_limits<std::int64_t>::max());
  ClampStamp("UserInfo", "last login", LastLogin);
  for (auto& [id, offer] : FlashSaleSaveData())
    ClampStamp("UserInfo", "offer " + std::to_string(id) + " trigger stamp", offer.triggerStamp);
  // The wheel data may be absent, and then there is no stamp to repair.
  if (luckyWheelData) ClampStamp("UserInfo", "lucky wheel ad stamp", luckyWheelData->adsNextStamp);
  ClampDate("UserInfo", "rate date", dateShowRate);
  ClampDate("UserInfo", "skip-ads expiry", TimeExpireSkipAds);
  ClampDate("UserInfo", "seven-day login date", TimeSevenDayLoginReceived);
  ClampDate("UserInfo", "created time", Tracking.CreatedTime);
  ClampCount("UserInfo", "login count", LoginCount);
  ClampCount("UserInfo", "seven-day login count", SevenDayLoginCount);
  Clamp<std::int64_t>("UserInfo", "online time", Tracking.OnlineTime, 0, std::numeric_limits<std::int64_t>::max());

  // The thresholds of the first row serve for every rune. With an empty table the top level is 0,
  // so all rune levels fall back to 0.
  const auto& runes = DesignTableOf<RuneDataConfig>().CommonRuneConfigs;
  ClampLevels("rune", CurrentRunes, runes.empty() ? 0 : LastLevel(runes.front().fragmentRequired),
              [](RuneData& r) -> int& { return r.level; });
  const auto& eqm = DesignTableOf<EquipmentDataConfig>().eqmUpgradeConfig;
  ClampLevels("equipment", OwnedEquipments(), eqm.empty() ? 0 : LastLevel(eqm.front().fragmentRequired),
              [](EqmData& e) -> int& { return e.level; });
  ClampLevels("skill", UnlockSkills, Constants::MAX_SKILL_LEVEL, [](SkillData& s) -> int& { return s.level; });
  // A node the table lacks adds nothing to any stat; a level past a node's values would stop every stat lookup.
  const TalentDataConfig& talents = DesignTableOf<TalentDataConfig>();
  // The number of values is itself an allowed level: a node with 5 values accepts 0 to 5. A node
  // without values in the table is left as saved.
  for (auto& [nodeId, node] : TalentData)
    if (const std::vector<float>* values = talents.GetStatValues(nodeId))
      Clamp("UserInfo", "talent " + std::to_string(nodeId) + " level", node.currentLevel, 0,
            static_cast<int>(values->size()));
}

// The event record has its own age limit, the number of rows in the monster timeline table, but
// shares the upgrade table with the campaign. The lower limit is 1 for ages and upgrade levels,
// even if a table is empty.
void UserInfoEvent::ValidateLoadedRecord() {
  ClampStamp("UserInfoEvent", "event start stamp", startEventStamp);
  int ages = static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
  Clamp("UserInfoEvent", "player age", CurPlayerAgeIndex, 1, ages);
  Clamp("UserInfoEvent", "enemy age", HighestEnemyAgeIndex, 1, ages);
  int upgradeRows = static_cast<int>(DesignTableOf<UpgradeConfig>().items.size());
  Clamp("UserInfoEvent", "food level", CurFoodLevel, 1, upgradeRows);
  Clamp("UserInfoEvent", "base hp level", CurBaseHpLevel, 1, upgradeRows);
}
