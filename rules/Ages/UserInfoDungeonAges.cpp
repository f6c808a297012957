/*
 * Moves the player through the stages of the three dungeons, finds the base of the chosen stage
 * and counts the free ads left. The public stage methods only pass their dungeon's row and fields
 * to the shared helpers. A stage is advanced by asking the CanEvolve method first and then calling
 * the Evolve one, which checks no limit itself.
 */
#include <stdexcept>
#include <string>

#include "core/Data/UserInfo.h"
#include "rules/GameData/DesignTableOf.h"

// The three dungeons share these rules over their own fields; the dungeon table holds them at fixed positions.
namespace {

// The values index the dungeon table, so reordering its rows would give a dungeon another one's
// stages.
enum DungeonRow : std::size_t { ZombieRow = 0, LegendRow = 1, BossRow = 2 };

const DungeonModeData& Dungeon(DungeonRow row) {
  const auto& modes = DesignTableOf<DungeonConfig>().items;
  if (row >= modes.size()) throw std::out_of_range("the dungeon table has no row " + std::to_string(row));
  return modes[row];
}

// Only the highest stage opens the next: with 10 stages, 9 chosen of 9 reached may advance, while
// 4 of 9 and 10 of 10 may not.
bool CanEvolve(DungeonRow row, int highest, int current) {
  return highest < static_cast<int>(Dungeon(row).modeData.size()) && highest == current;
}

void Evolve(int& highest, int& current, bool& isComplete) {
  isComplete = false;
  ++highest;
  current = highest;
}

// Before an entry popup has chosen a stage the chosen stage is still 0; stage 1 stands in for it then.
int BaseId(DungeonRow row, int current) {
  const auto& stages = Dungeon(row).modeData;
  std::size_t stage = current < 1 ? 1 : static_cast<std::size_t>(current);
  if (stage > stages.size())
    throw std::out_of_range("dungeon row " + std::to_string(row) + " has no stage " + std::to_string(stage));
  // Stages count from 1 and the vector from 0, so stage 3 reads index 2.
  return stages[stage - 1].baseId;
}

}  // namespace

bool UserInfo::CanEvolveZombieState() const { return CanEvolve(ZombieRow, HighestZombieAgeIndex, curZombieAgeIndex); }
bool UserInfo::CanEvolveLegendState() const { return CanEvolve(LegendRow, HighestLegendAgeIndex, curLegendAgeIndex); }
bool UserInfo::CanEvolveBossState() const { return CanEvolve(BossRow, HighestBossAgeIndex, curBossAgeIndex); }

void UserInfo::EvolveZombieState() { Evolve(HighestZombieAgeIndex, curZombieAgeIndex, IsCompleteZombieMode); }
void UserInfo::EvolveLegendState() { Evolve(HighestLegendAgeIndex, curLegendAgeIndex, IsCompleteLegendMode); }
void UserInfo::EvolveBossState() { Evolve(HighestBossAgeIndex, curBossAgeIndex, IsCompleteBossMode); }

void UserInfo::SetZombieIndex() { curZombieAgeIndex = HighestZombieAgeIndex; }
void UserInfo::SetLegendIndex() { curLegendAgeIndex = HighestLegendAgeIndex; }
void UserInfo::SetBossIndex() { curBossAgeIndex = HighestBossAgeIndex; }

int UserInfo::GetPlayerZombieBaseId() const { return BaseId(ZombieRow, curZombieAgeIndex); }
int UserInfo::GetPlayerLegendBaseId() const { return BaseId(LegendRow, curLegendAgeIndex); }
int UserInfo::GetPlayerBossBaseId() const { return BaseId(BossRow, curBossAgeIndex); }

// Existing entries are kept, so a repeated call refills nothing. Modes without free ads get no
// entry and read as 0 later.
void UserInfo::InitDungeonAdsData() {
  for (const DungeonModeData& mode : DesignTableOf<DungeonConfig>().items)
    if (!DungeonAdsSaveData.Contains(mode.dungeonModeId) && mode.freeAdsNumber > 0)
      DungeonAdsSaveData.Set(mode.dungeonModeId, DungeonAdsData(mode.freeAdsNumber));
}

int UserInfo::GetCurrentAdsNumber(int modeId) const {
  const DungeonAdsData* entry = DungeonAdsSaveData.Find(modeId);
  return entry ? entry->adsCountRemain : 0;
}

// Uses up one ad and stores no given number; at 0, or without an entry, nothing changes, so the
// count stays above or at zero.
void UserInfo::SetCurrentAdsNumber(int modeId) {
  DungeonAdsData* entry = DungeonAdsSaveData.Find(modeId);
  if (entry && entry->adsCountRemain > 0) --entry->adsCountRemain;
}
