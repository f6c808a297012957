#pragma once
#include "home/UpgradeTab/UpgradePagesHost.h"

// The upgrade page of the monster event's home screen: its evolution page (0) and enhance page (1).
class MonsterUpgradeTab : public UpgradePagesHost {
 public:
  // The page, its bar and both pages under parent, inactive until the event home bar shows it; see
  // MonsterUpgradeTabBuild.cpp for the names.
  static MonsterUpgradeTab* Create(engine::Transform* parent);

 protected:
  void PostBadges() override;
  bool ReloadPage(IUITabContentDelegate* page) override;
};
