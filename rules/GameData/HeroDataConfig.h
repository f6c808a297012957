#pragma once
#include <vector>

#include "rules/GameData/BaseConfig.h"

// A hero: its hit points and damage are those of the player's first unit times these factors.
struct HeroDataItem {
  int unitId = 0;
  float hpMod = 0;
  float damageMod = 0;

  static HeroDataItem Read(const TableReader& r);
};

// The heroes, in hero pool order.
class HeroDataConfig : public BaseConfig<HeroDataItem> {
 public:
  static constexpr const char* AssetKey = "GameData.HeroDataConfig";

  std::vector<int> GetHeroIds() const;
  const HeroDataItem* GetHeroDataItem(int heroId) const;
};
