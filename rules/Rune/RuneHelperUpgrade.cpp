/*
 * Compares a rune's fragments with the threshold for its level and gives the small draw's price,
 * both from the first common row of the rune table.
 */
#include <stdexcept>

#include "core/Data/Player.h"
#include "rules/Common/FragmentThreshold.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"

namespace {

const CommonRuneConfig& Common() {
  const auto& rows = DesignTableOf<RuneDataConfig>().CommonRuneConfigs;
  if (rows.empty()) throw std::out_of_range("the rune table has no common row");
  return rows.front();
}

}  // namespace

int RuneHelper::GetRequiredFragmentToLevel(int level) {
  return RequiredFragmentToLevel(Common().fragmentRequired, level);
}

// False for a rune the player does not own. LevelUpRune takes no fragments away, so the comparison
// uses the running total.
bool RuneHelper::CanUpgradeRune(int runeId) {
  const RuneData* rune = Player::CurrentUser().CurrentRunes.Find(runeId);
  return rune && rune->numberFragment >= GetRequiredFragmentToLevel(rune->level);
}

ResourceData RuneHelper::GetCostSmallGacha() { return Common().CostGacha_1; }
