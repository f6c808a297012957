/*
 * Loads the equipment items with their options, draw weights and upgrade steps, and answers
 * lookups over them. A draw takes two steps: an age's weight row picks a rarity, and the indexed
 * GetEqmInfo can then pick an item of that rarity and type. The other lookups search by id or age
 * and return pointers into the loaded lists, so those lists must not change while a pointer is
 * held.
 */
#include "rules/GameData/EquipmentDataConfig.h"

#include <stdexcept>

#include "engine/core/Random.h"

EqmInfo EqmInfo::Read(const TableReader& r) {
  EqmInfo d;
  d.id = r.Int("id");
  d.rarity = r.Enum<Rarity>("rarity");
  d.eqmType = r.Enum<EqmType>("eqmType");
  d.heroOpts = r.IntArray("heroOpts");
  d.passiveOpts = r.IntArray("passiveOpts");
  return d;
}

// Growth is linear and index 0 gives the plain baseValue. With base 5 and step 2, index 3 gives 5
// + 2 * 3 = 11.
float EqmOptInfo::GetPassiveOptValue(int levelIndex) const {
  return baseValue + stepValue * static_cast<float>(levelIndex);
}

EqmOptInfo EqmOptInfo::Read(const TableReader& r) {
  EqmOptInfo d;
  d.id = r.Int("id");
  d.statType = r.Enum<StatType>("statType");
  d.baseValue = r.Float("baseValue");
  d.stepValue = r.Float("stepValue");
  return d;
}

// Weights and rarities are paired by position. With weights 70, 20, 8, 2 and r = 75, the first
// test fails and leaves r = 5, which is below 20, so rarities[1] is returned. A weight of 0 cannot
// win, because r is not below it.
Rarity EqmGachaData::GetGachaRarityIndex(const std::vector<Rarity>& rarities) const {
  float total = 0;
  for (float w : rarityWeight) total += w;
  float r = engine::Random::Range(0.0f, total);
  for (std::size_t i = 0; i < rarityWeight.size() && i < rarities.size(); ++i) {
    if (r < rarityWeight[i]) return rarities[i];
    r -= rarityWeight[i];
  }
  return Rarity::Grey;
}

EqmGachaData EqmGachaData::Read(const TableReader& r) {
  EqmGachaData d;
  d.age = r.Int("age");
  d.rarityWeight = r.FloatArray("rarityWeight");
  return d;
}

EqmUpgradeConfig EqmUpgradeConfig::Read(const TableReader& r) { return {r.Int("id"), r.IntArray("fragmentRequired")}; }

void EquipmentDataConfig::ReadMore(const TableReader& root) {
  eqmOptList = root.Rows("eqmOptList", &EqmOptInfo::Read);
  eqmGachaList = root.Rows("eqmGachaList", &EqmGachaData::Read);
  eqmUpgradeConfig = root.Rows("eqmUpgradeConfig", &EqmUpgradeConfig::Read);
}

const EqmInfo* EquipmentDataConfig::GetEqmInfo(int id) const {
  return FirstOrNull(items, [&](const EqmInfo& e) { return e.id == id; });
}

const EqmInfo& EquipmentDataConfig::GetEqmInfo(Rarity rarity, EqmType eqmType, int eqmIndex) const {
  int position = 0;
  if (eqmIndex >= 0)
    for (const EqmInfo& e : items) {
      if (e.rarity != rarity || e.eqmType != eqmType) continue;
      // The position advances only on matching rows, so index 1 means the second match, not the
      // second table row.
      if (position++ == eqmIndex) return e;
    }
  throw std::out_of_range("The eqmIndex is out of range.");
}

EqmType EquipmentDataConfig::GetEqmTypeById(int id) const {
  auto* e = GetEqmInfo(id);
  return e ? e->eqmType : static_cast<EqmType>(0);
}

// An unknown id gives Grey, just as a real Grey item does; use GetEqmInfo to tell the two apart.
Rarity EquipmentDataConfig::GetRarityById(int eqmId) const {
  auto* e = GetEqmInfo(eqmId);
  return e ? e->rarity : Rarity::Grey;
}

std::vector<const EqmOptInfo*> EquipmentDataConfig::GetListOpt(const std::vector<int>& optIds) const {
  return RowsByIds(eqmOptList, optIds);
}

const EqmGachaData* EquipmentDataConfig::GetEqmGachaData(int level) const {
  return FirstOrNull(eqmGachaList, [&](const EqmGachaData& g) { return g.age == level; });
}

engine::OrderedMap<Rarity, float> EquipmentDataConfig::GetRarityPercentByLevel(int age) const {
  auto* g = GetEqmGachaData(age);
  // The size check guards the four fixed indexes below; weights past the fourth are ignored.
  if (!g || g->rarityWeight.size() < 4) throw std::out_of_range("no equipment draw weights for this age");
  return {{Rarity::Grey, g->rarityWeight[0]},
          {Rarity::Blue, g->rarityWeight[1]},
          {Rarity::Purple, g->rarityWeight[2]},
          {Rarity::Gold, g->rarityWeight[3]}};
}
