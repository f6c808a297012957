#pragma once
#include <cstdint>
#include <vector>

#include "core/Data/ResourceData.h"
#include "core/Data/RuneData.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Sprite.h"
#include "rules/GameData/RuneDataConfig.h"

// Rules of the rune collection over the rune table.
class RuneHelper {
 public:
  // The option rows named by the rune's opts, in that order: nullptr where the option table has no such id, and an
  // empty list for a rune the table lacks.
  static std::vector<const OptInfo*> GetListOpt(int runeId);

  // The cumulative fragment threshold of a level (first common row); the largest int at the top level.
  static int GetRequiredFragmentToLevel(int level);
  // The current player owns the rune and holds enough fragments for its next level.
  static bool CanUpgradeRune(int runeId);
  // The price of a single draw (first common row).
  static ResourceData GetCostSmallGacha();

  // ---- draws, draw levels, order, sprites and colours (RuneHelperGacha.cpp, RuneHelperSprites.cpp) ----
  static constexpr const char* RuneIconAtlas = "Atlas/rune_icon";
  static constexpr const char* RuneCardAtlas = "Atlas/rune_card";

  // One draw by the weights of the draw level's row (the first row when no row has the level). nullptr when the
  // draw finds no rune: weights adding up to 0, or an id the table lacks.
  static const RuneInfo* SmallGacha(int level);
  // Ten or `number` independent draws on the same row; draws that find no rune are left out.
  static std::vector<const RuneInfo*> BigGacha(int level);
  static std::vector<const RuneInfo*> CustomGacha(std::int64_t number, int level);
  // Uniform picks with replacement among the runes of that rarity, in table order; none for a rarity without runes.
  static std::vector<const RuneInfo*> CustomGachaByRarity(std::int64_t number, Rarity rarity);
  // The draw level of a number of paid draws made: the last row whose requirement the count reaches; 1 when none.
  static int GetLevelGacha(int countGachaCurrent);
  // Paid draws needed for a level: 0 below level 2, the largest int for a level no row has (the top level).
  static int GetRequiredGachaToLevel(int level);
  static ResourceData GetCostBigGacha();
  // Descending rarity, stable; an id the table lacks counts as Grey.
  static engine::OrderedMap<int, RuneData> SortByRarityDescending(
      const engine::OrderedMap<int, RuneData>& unsortedRunes);
  static std::vector<int> SortByRarityDescending(const std::vector<int>& runeIds);

  // Sprites of the two built-in rune atlases, loaded on first use and kept; none when missing.
  static engine::Sprite GetIcon(int id);
  static engine::Sprite GetBgByRarity(int id);
  static engine::Sprite GetRuneRandomByRarity(Rarity rarity);
  static engine::Sprite GetRuneRandomByQuantity(int quantity);
  // std::out_of_range naming "rarity" for a value that is no rarity.
  static engine::Color GetColorByRarity(Rarity rarity);
};
