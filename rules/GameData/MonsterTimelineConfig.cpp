/*
 * Finds the ambience id of a monster event age by its number, not its row position.
 */
#include "rules/GameData/MonsterTimelineConfig.h"

std::optional<std::string> MonsterTimelineConfig::GetAmbienceId(int ageIndex) const {
  auto* age = FirstOrNull(items, [&](const AgeData& a) { return a.age == ageIndex; });
  if (!age) return std::nullopt;
  return age->ambienceId;
}
