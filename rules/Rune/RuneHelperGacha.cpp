/*
 * Draws runes from the design tables and answers what draw level a count of paid draws has
 * reached. A caller turns its draw count into a level with GetLevelGacha and passes that level to
 * a draw, which takes rune ids from the level's row; the draw by rarity skips levels and picks
 * from a pool. Nothing here charges a price or stores a result: the runes come back as pointers to
 * table rows and the caller adds them to the player.
 */
#include <limits>

#include "engine/core/Random.h"
#include "rules/Common/RarityOrder.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"

namespace {

constexpr int BigGachaCount = 10;
// The level of the draw before any paid draw, and the first level that needs paid draws.
constexpr int FirstGachaLevel = 1;

const RuneDataConfig& Runes() { return DesignTableOf<RuneDataConfig>(); }

Rarity RarityOf(int runeId) { return Runes().GetRarityById(runeId); }

// A draw that finds no rune adds nothing to the list.
std::vector<const RuneInfo*> DrawMany(std::int64_t number, int level) {
  // The row is looked up once because the whole batch shares one level; Gacha() runs again for
  // each draw.
  const GachaData& row = Runes().GetGachaData(level);
  std::vector<const RuneInfo*> runes;
  for (std::int64_t i = 0; i < number; ++i)
    if (const RuneInfo* rune = Runes().GetRuneInfo(row.Gacha())) runes.push_back(rune);
  return runes;
}

}  // namespace

// May return null when the drawn id has no rune row, so callers check it.
const RuneInfo* RuneHelper::SmallGacha(int level) { return Runes().GetRuneInfo(Runes().GetGachaData(level).Gacha()); }

std::vector<const RuneInfo*> RuneHelper::BigGacha(int level) { return DrawMany(BigGachaCount, level); }

std::vector<const RuneInfo*> RuneHelper::CustomGacha(std::int64_t number, int level) { return DrawMany(number, level); }

// Picks are uniform and with replacement, so one rune can come up several times.
std::vector<const RuneInfo*> RuneHelper::CustomGachaByRarity(std::int64_t number, Rarity rarity) {
  std::vector<const RuneInfo*> pool = Runes().GetRuneInfoByRarity(rarity);
  std::vector<const RuneInfo*> runes;
  // An empty pool has no index to pick, so it ends here with no runes.
  if (pool.empty()) return runes;
  for (std::int64_t i = 0; i < number; ++i)
    runes.push_back(pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
  return runes;
}

// Scans from the last row back, which relies on rows in ascending order of required draws. With
// rows needing 0, 20 and 50, a count of 30 fails 50 and stops at the row for 20.
int RuneHelper::GetLevelGacha(int countGachaCurrent) {
  const auto& rows = Runes().GachaList;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (row->numberGachaRequired <= countGachaCurrent) return row->level;
  return FirstGachaLevel;
}

// A level without a row answers the largest int, which reads as out of reach.
int RuneHelper::GetRequiredGachaToLevel(int level) {
  if (level <= FirstGachaLevel) return 0;
  const auto* row = FirstOrNull(Runes().GachaList, [&](const GachaData& g) { return g.level == level; });
  return row ? row->numberGachaRequired : std::numeric_limits<int>::max();
}

// std::out_of_range without a common row.
ResourceData RuneHelper::GetCostBigGacha() { return Runes().CommonRuneConfigs.at(0).CostGacha_10; }

engine::OrderedMap<int, RuneData> RuneHelper::SortByRarityDescending(
    const engine::OrderedMap<int, RuneData>& unsortedRunes) {
  return SortedByRarityDescending(unsortedRunes, RarityOf);
}

std::vector<int> RuneHelper::SortByRarityDescending(const std::vector<int>& runeIds) {
  return SortedByRarityDescending(runeIds, RarityOf);
}
