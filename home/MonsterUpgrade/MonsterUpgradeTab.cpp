/*
 * Tells the shared host which badges to refresh and how to redraw each event page. ReloadPage
 * finds the page by its type and reports whether it knew it.
 */
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "home/MonsterUpgrade/MonsterEnhanceTab.h"
#include "home/MonsterUpgrade/MonsterEvolveTab.h"
#include "rules/Upgrade/UpgradeHelper.h"

void MonsterUpgradeTab::PostBadges() {
  UpgradeHelper::UpdateMonsterEnhanceNotify();
  UpgradeHelper::UpdateMonsterEvolveNotify();
}

bool MonsterUpgradeTab::ReloadPage(IUITabContentDelegate* page) {
  if (auto* enhance = dynamic_cast<MonsterEnhanceTab*>(page)) {
    SetCurrentTabIndex();
    enhance->ReloadUI();
    return true;
  }
  if (auto* evolve = dynamic_cast<MonsterEvolveTab*>(page)) {
    SetCurrentTabIndex();
    evolve->ReloadUI();
    std::vector<int>& clicked = Player::CurrentUser().ClickedTab;
    // The two badges are pushed as a pair, so looking for the first is enough to keep repeated
    // reloads from growing the list.
    if (std::find(clicked.begin(), clicked.end(), static_cast<int>(BadgeType::MonsterEvolution)) == clicked.end()) {
      clicked.push_back(static_cast<int>(BadgeType::MonsterEvolution));
      clicked.push_back(static_cast<int>(BadgeType::MonsterUpgrade));
    }
    return true;
  }
  // A null page or one of another type ends up here, with the tab index untouched.
  return false;
}
