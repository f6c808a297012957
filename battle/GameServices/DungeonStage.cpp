/*
 * Connects the dungeon rows with the design table and with the player's record. The row's number
 * indexes the table directly, while the switches map each row to its own field of the record.
 */
#include "battle/GameServices/DungeonStage.h"

#include <stdexcept>
#include <string>

#include "core/Data/Player.h"
#include "engine/core/EnumNames.h"
#include "rules/GameData/DesignTableOf.h"

template <>
struct engine::EnumNames<DungeonRow> {
  static constexpr std::array<std::pair<DungeonRow, std::string_view>, 3> values{{
      {DungeonRow::Zombie, "Zombie"},
      {DungeonRow::Legend, "Legend"},
      {DungeonRow::Boss, "Boss"},
  }};
};

const DungeonAgeData& RequireDungeonStage(DungeonRow row, int ageIndex) {
  const auto& dungeons = DesignTableOf<DungeonConfig>().items;
  auto position = static_cast<std::size_t>(row);
  // A row beyond the table counts as zero stages, so it ends in the same exception as a missing
  // stage.
  std::size_t stages = position < dungeons.size() ? dungeons[position].modeData.size() : 0;
  // The test below 1 comes first, because a negative index cast to size_t would turn huge. With 5
  // stages, 5 passes and reads element 4, while 0 and 6 throw.
  if (ageIndex < 1 || static_cast<std::size_t>(ageIndex) > stages)
    throw std::out_of_range(std::string(engine::EnumToString(row)) + " dungeon has no stage " +
                            std::to_string(ageIndex) + " (it has " + std::to_string(stages) + ")");
  return dungeons[position].modeData[static_cast<std::size_t>(ageIndex) - 1];
}

int CurrentDungeonStage(DungeonRow row) {
  const UserInfo& user = Player::CurrentUser();
  switch (row) {
    case DungeonRow::Zombie:
      return user.curZombieAgeIndex;
    case DungeonRow::Legend:
      return user.curLegendAgeIndex;
    // Boss leaves the switch for the return below it, which gives the function a result on each
    // path.
    case DungeonRow::Boss:
      break;
  }
  return user.curBossAgeIndex;
}

int DungeonPlayerBaseId(DungeonRow row) {
  const UserInfo& user = Player::CurrentUser();
  switch (row) {
    case DungeonRow::Zombie:
      return user.GetPlayerZombieBaseId();
    case DungeonRow::Legend:
      return user.GetPlayerLegendBaseId();
    case DungeonRow::Boss:
      break;
  }
  return user.GetPlayerBossBaseId();
}
