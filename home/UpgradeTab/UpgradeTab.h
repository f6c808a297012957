#pragma once
#include "home/UpgradeTab/UpgradePagesHost.h"

// Page 1 of the home screen: a bar of its own with the evolution page (0) and the enhance page (1).
class UpgradeTab : public UpgradePagesHost {
 public:
  // The page, its bar and both pages under parent, inactive until the home bar shows it.
  static UpgradeTab* Create(engine::Transform* parent);

 protected:
  void PostBadges() override;
  bool ReloadPage(IUITabContentDelegate* page) override;
};
