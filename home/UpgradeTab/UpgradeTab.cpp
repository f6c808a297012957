#include "home/UpgradeTab/UpgradeTab.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "home/UpgradeTab/EnhanceTab.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "rules/Upgrade/UpgradeHelper.h"

void UpgradeTab::Start() {
  if (hooked) return;
  hooked = true;
  engine::Handle<UpgradeTab> self(this);
  tabController->OnTabChanged = [self](IUITabContentDelegate* page) {
    if (self) self->OnTabChanged(page);
  };
}

void UpgradeTab::ReloadUI() {
  UpgradeHelper::UpdateEnhanceNotify();
  UpgradeHelper::UpdateEvolveNotify();
  tabController->SelectTab(EnhanceTabIndex);
}

void UpgradeTab::OnTabChanged(IUITabContentDelegate* page) {
  if (auto* enhance = dynamic_cast<EnhanceTab*>(page)) {
    _currentTabIndex = tabController->SelectedTabBtnIndex();
    enhance->ReloadUI();
  } else if (auto* evolution = dynamic_cast<EvolutionTab*>(page)) {
    _currentTabIndex = tabController->SelectedTabBtnIndex();
    evolution->ReloadUI();
    std::vector<int>& clicked = Player::CurrentUser().ClickedTab;
    if (std::find(clicked.begin(), clicked.end(), static_cast<int>(BadgeType::Evolution)) == clicked.end())
      clicked.push_back(static_cast<int>(BadgeType::Evolution));
  }
}
