#pragma once
#include <vector>

#include "core/Data/UserInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/UI/TabController/IUITabContentDelegate.h"
#include "home/UI/Widgets/HoldClickableButton.h"
#include "home/UpgradeTab/CharacterItemView.h"
#include "rules/Upgrade/UpgradeHelper.h"

// The enhance page of the upgrade tab: food production and base hit points raised for coins (held buttons repeat)
// or, a few times a day, for a rewarded ad; and one card per unit of the current age.
class EnhanceTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int TooltipPresses = 3;
  static constexpr int AdsUpgradesPerDay = 3;

  engine::Handle<engine::Text> foodTitle;
  engine::Handle<engine::Text> foodStatus;
  engine::Handle<engine::Text> foodPriceTag;
  engine::Handle<engine::Button> foodUpgradeBtn;  // carries a HoldClickableButton
  engine::Handle<engine::Button> foodUpgradeAdsBtn;
  engine::Handle<engine::Text> baseHpTitle;
  engine::Handle<engine::Text> baseHpStatus;
  engine::Handle<engine::Text> baseHpPriceTag;
  engine::Handle<engine::Button> baseHpUpgradeBtn;  // carries a HoldClickableButton
  engine::Handle<engine::Button> baseHpUpgradeAdsBtn;
  engine::Handle<engine::Text> healthBonusText;
  engine::Handle<engine::Image> tooltip;
  engine::Handle<engine::GameObject> charactersParent;
  std::vector<engine::Handle<CharacterItemView>> characterItemViews;

  void ReloadUI();
  // Lists the unit cards under charactersParent in hierarchy order.
  void GetRef();
  int PressCount() const { return _pressCount; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void UpgradeFood(bool isHold);
  void UpgradeHpBase();
  void UpgradeFoodAds();
  void UpgradeBaseHpAds();
  // The ad's reward: the day's count and the cool-down raised, then three free levels.
  void UpgradeByAds(const char* placement, int UserInfo::*dayCount, int UserInfo::*coolDown,
                    void (*upgrade)(const UpgradeHelper::Action&));
  void DrawFoodRow();
  void DrawBaseHpRow();

  int _pressCount = 0;
};
