#pragma once
#include <optional>
#include <string>

#include "rules/GameData/AgeData.h"
#include "rules/GameData/BaseConfig.h"

// The ages of the monster event; the row at position n-1 is event age n.
class MonsterTimelineConfig : public BaseConfig<AgeData> {
 public:
  static constexpr const char* AssetKey = "GameData.MonsterTimelineConfig";

  // ambienceId of the first age whose `age` equals ageIndex; none when there is none.
  std::optional<std::string> GetAmbienceId(int ageIndex) const;
};
