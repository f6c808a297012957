/*
 * Reads the hero rows and serves them by unitId, or as a list of ids in table order; an unknown
 * hero gives nullptr.
 */
#include "rules/GameData/HeroDataConfig.h"

HeroDataItem HeroDataItem::Read(const TableReader& r) {
  return {r.Int("unitId"), r.Float("hpMod"), r.Float("damageMod")};
}

std::vector<int> HeroDataConfig::GetHeroIds() const {
  std::vector<int> ids;
  ids.reserve(items.size());
  for (const HeroDataItem& h : items) ids.push_back(h.unitId);
  return ids;
}

const HeroDataItem* HeroDataConfig::GetHeroDataItem(int heroId) const {
  return FirstOrNull(items, [&](const HeroDataItem& h) { return h.unitId == heroId; });
}
