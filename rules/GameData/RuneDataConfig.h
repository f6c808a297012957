#pragma once
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Data/ResourceData.h"
#include "engine/core/OrderedMap.h"
#include "rules/GameData/BaseConfig.h"

struct RuneInfo {
  int id = 0;
  Rarity rarity = Rarity::Grey;
  std::vector<int> opts;

  static RuneInfo Read(const TableReader& r);
};

// A rune option: its value at each rune level; the length bounds the rune's level.
struct OptInfo {
  int id = 0;
  StatType stat = StatType::Hp;
  std::vector<float> accumulate;

  // accumulate[level]; logs "Level out of index Stat" and throws std::out_of_range past the end.
  float GetValue(int level) const;
  static OptInfo Read(const TableReader& r);
};

struct GachaElement {
  int id = 0;
  int weight = 0;

  static GachaElement Read(const TableReader& r);
};

// The runes drawable at one draw level.
struct GachaData {
  int level = 0;
  int numberGachaRequired = 0;
  std::vector<GachaElement> gachaList;

  // One rune id by weight; 0 when the weights add up to 0 or less.
  int Gacha() const;
  static GachaData Read(const TableReader& r);
};

struct CommonRuneConfig {
  std::vector<int> fragmentRequired;
  ResourceData CostGacha_1;
  ResourceData CostGacha_10;

  static CommonRuneConfig Read(const TableReader& r);
};

class RuneDataConfig : public BaseConfig<RuneInfo> {
 public:
  static constexpr const char* AssetKey = "GameData.RuneDataConfig";

  std::vector<OptInfo> OptList;
  std::vector<GachaData> GachaList;
  std::vector<CommonRuneConfig> CommonRuneConfigs;

  const RuneInfo* GetRuneInfo(int id) const;
  Rarity GetRarityById(int runeId) const;
  std::vector<const RuneInfo*> GetRuneInfoByRarity(Rarity rarity) const;
  // One entry per id, in order; nullptr where no option has the id.
  std::vector<const OptInfo*> GetListOpt(const std::vector<int>& optIds) const;
  // The first row of that level, else the first row; throws std::out_of_range on an empty list.
  const GachaData& GetGachaData(int level) const;
  // Summed raw weights per rarity, in order of first appearance; throws std::out_of_range without a row.
  engine::OrderedMap<Rarity, float> GetRarityPercentByLevel(int currentLevel) const;
  engine::OrderedMap<int, engine::OrderedMap<Rarity, float>> GetGachaRateConfig() const;

 protected:
  void ReadMore(const TableReader& root) override;
};
