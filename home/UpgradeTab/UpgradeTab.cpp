/*
 * Decides what happens when one of the two upgrade pages is opened and refreshes the badges for
 * both. The shown page is recognised by its concrete type, recorded as the current tab and then
 * redrawn. Opening the evolution page also marks its badge as seen on the player.
 */
#include "home/UpgradeTab/UpgradeTab.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "home/UpgradeTab/EnhanceTab.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "rules/Upgrade/UpgradeHelper.h"

void UpgradeTab::PostBadges() {
  UpgradeHelper::UpdateEnhanceNotify();
  UpgradeHelper::UpdateEvolveNotify();
}

// Returns false for a null page or one of another type, since both casts then yield null.
bool UpgradeTab::ReloadPage(IUITabContentDelegate* page) {
  if (auto* enhance = dynamic_cast<EnhanceTab*>(page)) {
    SetCurrentTabIndex();
    enhance->ReloadUI();
    return true;
  }
  if (auto* evolution = dynamic_cast<EvolutionTab*>(page)) {
    SetCurrentTabIndex();
    evolution->ReloadUI();
    std::vector<int>& clicked = Player::CurrentUser().ClickedTab;
    // Searched first so that repeated visits keep a single Evolution entry in the list.
    if (std::find(clicked.begin(), clicked.end(), static_cast<int>(BadgeType::Evolution)) == clicked.end())
      clicked.push_back(static_cast<int>(BadgeType::Evolution));
    return true;
  }
  return false;
}
