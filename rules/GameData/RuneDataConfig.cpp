/*
 * Loads the runes with their options and draw levels, and serves both the weighted draw and the
 * rates derived from it. A draw level lists rune ids with weights; Gacha picks one id, while the
 * rate methods look up each rune's rarity and add up the weights. Returned pointers and references
 * lead into the loaded lists and last only while those stay unchanged.
 */
#include "rules/GameData/RuneDataConfig.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "rules/GameData/WeightedDraw.h"

RuneInfo RuneInfo::Read(const TableReader& r) { return {r.Int("id"), r.Enum<Rarity>("rarity"), r.IntArray("opts")}; }

float OptInfo::GetValue(int level) const {
  // The sign is tested first because a negative level cast to size_t would become a huge number.
  // With 5 values, levels 0 to 4 are accepted.
  if (level < 0 || static_cast<std::size_t>(level) >= accumulate.size()) {
    engine::Debug::LogError("Level out of index Stat");
    throw std::out_of_range("Level out of index Stat");
  }
  return accumulate[static_cast<std::size_t>(level)];
}

OptInfo OptInfo::Read(const TableReader& r) {
  return {r.Int("id"), r.Enum<StatType>("stat"), r.FloatArray("accumulate")};
}

GachaElement GachaElement::Read(const TableReader& r) { return {r.Int("id"), r.Int("weight")}; }

int GachaData::Gacha() const {
  auto* drawn = DrawByWeight(gachaList, [](const GachaElement& e) { return e.weight; });
  return drawn ? drawn->id : 0;
}

GachaData GachaData::Read(const TableReader& r) {
  GachaData d;
  d.level = r.Int("level");
  d.numberGachaRequired = r.Int("numberGachaRequired");
  d.gachaList = r.Rows("gachaList", &GachaElement::Read);
  return d;
}

CommonRuneConfig CommonRuneConfig::Read(const TableReader& r) {
  // The two costs have the same type and are matched by position, so swapping them would still
  // compile.
  return {r.IntArray("fragmentRequired"), r.Resource("CostGacha_1"), r.Resource("CostGacha_10")};
}

void RuneDataConfig::ReadMore(const TableReader& root) {
  OptList = root.Rows("OptList", &OptInfo::Read);
  GachaList = root.Rows("GachaList", &GachaData::Read);
  CommonRuneConfigs = root.Rows("CommonRuneConfigs", &CommonRuneConfig::Read);
}

const RuneInfo* RuneDataConfig::GetRuneInfo(int id) const {
  return FirstOrNull(items, [&](const RuneInfo& r) { return r.id == id; });
}

// An unknown rune counts as Grey, which also affects the rates summed in GetRarityPercentByLevel.
Rarity RuneDataConfig::GetRarityById(int runeId) const {
  auto* rune = GetRuneInfo(runeId);
  return rune ? rune->rarity : Rarity::Grey;
}

std::vector<const RuneInfo*> RuneDataConfig::GetRuneInfoByRarity(Rarity rarity) const {
  std::vector<const RuneInfo*> out;
  for (const RuneInfo& r : items)
    if (r.rarity == rarity) out.push_back(&r);
  return out;
}

std::vector<const OptInfo*> RuneDataConfig::GetListOpt(const std::vector<int>& optIds) const {
  return RowsByIds(OptList, optIds);
}

const GachaData& RuneDataConfig::GetGachaData(int level) const {
  if (auto* g = FirstOrNull(GachaList, [&](const GachaData& d) { return d.level == level; })) return *g;
  if (GachaList.empty()) throw std::out_of_range("the rune draw has no levels");
  return GachaList.front();
}

engine::OrderedMap<Rarity, float> RuneDataConfig::GetRarityPercentByLevel(int currentLevel) const {
  // The level must match exactly here: GetGachaData would fall back to the first row and report
  // its rates for a level that does not exist.
  auto* g = FirstOrNull(GachaList, [&](const GachaData& d) { return d.level == currentLevel; });
  if (!g) throw std::out_of_range("no rune draw level " + std::to_string(currentLevel));
  engine::OrderedMap<Rarity, float> rates;
  // Runes of one rarity share an entry: two Grey runes of weight 30 and 20 and a Blue one of 50
  // give Grey 50 and Blue 50.
  for (const GachaElement& e : g->gachaList) rates[GetRarityById(e.id)] += static_cast<float>(e.weight);
  return rates;
}

engine::OrderedMap<int, engine::OrderedMap<Rarity, float>> RuneDataConfig::GetGachaRateConfig() const {
  engine::OrderedMap<int, engine::OrderedMap<Rarity, float>> config;
  // Levels are counted from 1 to the number of rows, so the table must hold each of them. Three
  // rows with levels 1, 2 and 4 make the call for level 3 throw.
  for (int level = 1; level <= static_cast<int>(GachaList.size()); ++level)
    config.Set(level, GetRarityPercentByLevel(level));
  return config;
}
