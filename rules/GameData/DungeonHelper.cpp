#include "rules/GameData/DungeonHelper.h"

#include "rules/GameData/ConfigDataManager.h"

namespace {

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
