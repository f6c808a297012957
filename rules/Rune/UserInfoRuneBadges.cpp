/*
 * Decides the rune badge: a tab held in the session's list silences it; otherwise an unclicked
 * tab, an affordable small draw or an upgradable rune raises it.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Rune/RuneHelper.h"

bool UserInfo::CanRuneNotify() {
  if (HoldsTab(ClickedTabSession, BadgeType::Rune)) return false;
  if (!HoldsTab(ClickedTab, BadgeType::Rune) || EnoughCost(RuneHelper::GetCostSmallGacha())) return true;
  for (const auto& [runeId, rune] : CurrentRunes)
    if (RuneHelper::CanUpgradeRune(runeId)) return true;
  return false;
}
