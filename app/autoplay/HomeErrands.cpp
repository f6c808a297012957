#include "app/autoplay/HomeErrands.h"

#include "core/Data/Player.h"
#include "home/UpgradeTab/EvolutionTab.h"

namespace {

// A person saves the coins for the next age while they win (evolving starts the levels over) and upgrades after
// a loss, or when no evolution is offered: at the last age of a timeline, or past the ages offered yet.
bool UpgradesWanted(bool lastBattleWon) {
  const UserInfo& user = Player::CurrentUser();
  return !lastBattleWon || user.IsMaxAgeInCurrentTimeline() || user.CurPlayerAgeIndex >= EvolutionTab::ComingSoonAge;
}

}  // namespace

const std::vector<HomeErrand>& HomeErrands() {
  static const std::vector<HomeErrand> errands{
      {{"UpgradeTab", "EvolutionTab"}, {"EvolveButton"}},  // evolves, or travels from the last age
      {{"UpgradeTab", "EnhanceTab"}, {"PurchaseButton"}},  // unlocks the age's units
      {{"UpgradeTab", "EnhanceTab"}, {"FoodUpgradeButton", "BaseHpUpgradeButton"}, UpgradesWanted},
      {{"BattleTab"}, {"ButtonQuest"}},  // claims a finished daily quest
      {{"BattleTab"}, {"BattleButton"}},
  };
  return errands;
}
