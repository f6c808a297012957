#pragma once
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Data/ResourceID.h"
#include "rules/GameData/BaseConfig.h"

struct SevenDayLoginRewardData {
  // The day, 1 to 7.
  int rewardIndex = 0;
  ResourceID rewardType = ResourceID::Coin;
  // The amount; for RuneGacha the number of runes drawn.
  int rewardMultiply = 0;
  // For RuneGacha: the rarity the runes are drawn from.
  Rarity rewardRarity = Rarity::Grey;

  static SevenDayLoginRewardData Read(const TableReader& r) {
    return {r.Int("rewardIndex"), r.Enum<ResourceID>("rewardType"), r.Int("rewardMultiply"),
            r.Enum<Rarity>("rewardRarity")};
  }
};

struct SevenDayLoginData {
  // Battles fought before the calendar is offered.
  int battleCount = 0;
  std::vector<SevenDayLoginRewardData> rewardDatas;

  static SevenDayLoginData Read(const TableReader& r) {
    return {r.Int("battleCount"), r.Rows("rewardDatas", &SevenDayLoginRewardData::Read)};
  }
};

// Only the first row is read.
class SevenDayLoginConfig : public BaseConfig<SevenDayLoginData> {
 public:
  static constexpr const char* AssetKey = "GameData.SevenDayLoginConfig";
  const SevenDayLoginData& GetData() const { return FirstOnlyConfig(); }
};
