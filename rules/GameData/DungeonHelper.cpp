/*
 * Answers questions about single dungeons and drives the dungeon badge. The file-local functions
 * address a dungeon by its row in the table, while GetDungeonModeData searches by mode id. The
 * badge update combines the three row checks with the player's record of clicked tabs.
 */
#include "rules/GameData/DungeonHelper.h"

#include "core/Data/Player.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/ConfigDataManager.h"

namespace {

// dungeonRow is a position, not a dungeonModeId. A table with too few rows gives false instead of
// an out-of-range access.
bool CanNotify(std::size_t dungeonRow, int aboveTimeline) {
  const auto& modes = ConfigDataManager::Instance()->GetDungeonConfig()->items;
  if (dungeonRow >= modes.size()) return false;
  const DungeonModeData& mode = modes[dungeonRow];
  UserInfo& user = Player::CurrentUser();
  const bool entries =
      user.GetResource(mode.dailyResData.resourceType) > 0 || user.GetCurrentAdsNumber(mode.dungeonModeId) > 0;
  // The comparison is strict: with a limit of 6, CurrentTimeLine 6 still gives false and 7 gives
  // true.
  return entries && user.CurrentTimeLine > aboveTimeline;
}

int FirstUnitOfStage(std::size_t dungeonRow, int age) {
  const auto& modes = ConfigDataManager::Instance()->GetDungeonConfig()->items;
  if (dungeonRow >= modes.size()) return 0;
  auto* stage = FirstOrNull(modes[dungeonRow].modeData, [&](const DungeonAgeData& d) { return d.age == age; });
  return stage ? stage->playerUnit.firstUnit : 0;
}

}  // namespace

const DungeonModeData* DungeonHelper::GetDungeonModeData(int modeId) {
  return FirstOrNull(ConfigDataManager::Instance()->GetDungeonConfig()->items,
                     [&](const DungeonModeData& d) { return d.dungeonModeId == modeId; });
}

int DungeonHelper::GetZombieFirstUnitId(int age) { return FirstUnitOfStage(0, age); }

int DungeonHelper::GetLegendFirstUnitId(int age) { return FirstUnitOfStage(1, age); }

bool DungeonHelper::CanDungeonZombieNotify() { return CanNotify(0, ZombieAboveTimeline); }

bool DungeonHelper::CanDungeonLegendNotify() { return CanNotify(1, LegendAboveTimeline); }

bool DungeonHelper::CanDungeonBossNotify() { return CanNotify(2, BossAboveTimeline); }

void DungeonHelper::UpdateDungeonNotify() {
  // A page that was never opened lights the badge by itself, even while no dungeon can be entered.
  const bool neverOpened = !HoldsTab(Player::CurrentUser().ClickedTab, BadgeType::Dungeon);
  PostBadgeFlag(BadgeType::Dungeon,
                CanDungeonZombieNotify() || CanDungeonLegendNotify() || CanDungeonBossNotify() || neverOpened);
}
