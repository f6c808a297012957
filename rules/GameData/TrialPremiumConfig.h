#pragma once

#include "engine/core/EnumNames.h"
#include "rules/GameData/BaseConfig.h"

enum class TrialPremiumType : int {
  Hero = 1,
  Skill = 2,
};

template <>
struct engine::EnumNames<TrialPremiumType> {
  static constexpr std::array<std::pair<TrialPremiumType, std::string_view>, 2> values{{
      {TrialPremiumType::Hero, "Hero"},
      {TrialPremiumType::Skill, "Skill"},
  }};
};

struct TrialPremiumConfigItem {
  TrialPremiumType type = TrialPremiumType::Hero;
  // The premium hero or skill.
  int premiumId = 0;
  // Battles after which the trial applies.
  int battleCount = 0;

  static TrialPremiumConfigItem Read(const TableReader& r) {
    return {r.Enum<TrialPremiumType>("type"), r.Int("premiumId"), r.Int("battleCount")};
  }
};

// Trial offers of premium items; loaded at start-up, no screen reads it yet.
class TrialPremiumConfig : public BaseConfig<TrialPremiumConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.TrialPremiumConfig";

  const TrialPremiumConfigItem* GetConfig(TrialPremiumType type) const {
    return FirstOrNull(items, [&](const TrialPremiumConfigItem& i) { return i.type == type; });
  }
  // False without a row of that type; else whether the player owns no hero with the row's premiumId and has
  // fought at least the row's battles.
  bool CheckBattleActive(TrialPremiumType type, int battleCount) const;
};
