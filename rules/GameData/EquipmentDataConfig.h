#pragma once
#include <array>
#include <vector>

#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "rules/GameData/BaseConfig.h"

// One equipment item.
struct EqmInfo {
  int id = 0;
  Rarity rarity = Rarity::Grey;
  EqmType eqmType = EqmType::Weapon;
  // Options given to the hero wearing the item.
  std::vector<int> heroOpts;
  // Options given to the player's units while the item is owned, growing with its level.
  std::vector<int> passiveOpts;

  static EqmInfo Read(const TableReader& r);
};

struct EqmOptInfo {
  int id = 0;
  StatType statType = StatType::Hp;
  float baseValue = 0;
  float stepValue = 0;

  float GetPassiveOptValue(int levelIndex) const;
  float GetHeroOptValue() const { return baseValue; }
  static EqmOptInfo Read(const TableReader& r);
};

// Rarity weights of the equipment draw of one Boss-dungeon age.
struct EqmGachaData {
  int age = 0;
  // Grey, Blue, Purple, Gold.
  std::vector<float> rarityWeight;

  // r uniform in [0, total]; the first weight above the running r wins; Grey when none does (r equals the total).
  Rarity GetGachaRarityIndex(const std::vector<Rarity>& rarities) const;
  static EqmGachaData Read(const TableReader& r);
};

struct EqmUpgradeConfig {
  int id = 0;
  // Copies needed at each item level (cumulative).
  std::vector<int> fragmentRequired;

  static EqmUpgradeConfig Read(const TableReader& r);
};

class EquipmentDataConfig : public BaseConfig<EqmInfo> {
 public:
  static constexpr const char* AssetKey = "GameData.EquipmentDataConfig";

  std::vector<EqmOptInfo> eqmOptList;
  std::vector<EqmGachaData> eqmGachaList;
  std::vector<EqmUpgradeConfig> eqmUpgradeConfig;

  const EqmInfo* GetEqmInfo(int id) const;
  // The item at eqmIndex among the rows of that rarity and type, in table order; throws std::out_of_range with
  // "The eqmIndex is out of range." when there is no such position.
  const EqmInfo& GetEqmInfo(Rarity rarity, EqmType eqmType, int eqmIndex) const;
  // 0 (no type) when there is no such item.
  EqmType GetEqmTypeById(int id) const;
  Rarity GetRarityById(int eqmId) const;
  // One entry per id, in order; nullptr where no option has the id.
  std::vector<const EqmOptInfo*> GetListOpt(const std::vector<int>& optIds) const;
  const EqmGachaData* GetEqmGachaData(int level) const;
  // The raw weights of the age's draw; throws std::out_of_range when the age has no row of four weights.
  engine::OrderedMap<Rarity, float> GetRarityPercentByLevel(int age) const;

 protected:
  void ReadMore(const TableReader& root) override;
};
