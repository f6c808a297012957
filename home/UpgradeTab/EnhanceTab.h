#pragma once
#include <vector>

#include "core/Data/UserInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/UpgradeTab/CharacterItemView.h"
#include "home/UpgradeTab/EnhancePage.h"
#include "rules/Upgrade/UpgradeHelper.h"

// The enhance page of the upgrade tab: food production and base hit points raised for coins (held buttons repeat)
// or, a few times a day, for a rewarded ad; and one card per unit of the current age.
class EnhanceTab : public EnhancePage {
 public:
  static constexpr int AdsUpgradesPerDay = 3;

  EnhanceTab() : EnhancePage(ResourceID::Coin, 0) {}

  engine::Handle<engine::Button> foodUpgradeAdsBtn;
  engine::Handle<engine::Button> baseHpUpgradeAdsBtn;
  engine::Handle<engine::Text> healthBonusText;
  std::vector<engine::Handle<CharacterItemView>> characterItemViews;

  // Lists the unit cards under charactersParent in hierarchy order.
  void GetRef() { ListCards(characterItemViews); }

 protected:
  void Awake() override;
  Progression Food() const override;
  Progression BaseHp() const override;
  void RecordOpening() override;
  void ClearUpgradeBadge() override;
  void DrawCards() override;
  void DrawExtras() override;
  void PayFood(const Progression& food, std::int64_t balance) override;
  void PayBaseHp(const Progression& baseHp, std::int64_t balance) override;

 private:
  void UpgradeFoodAds();
  void UpgradeBaseHpAds();
  // The ad's reward: the day's count and the cool-down raised, then three free levels.
  void UpgradeByAds(const char* placement, int UserInfo::*dayCount, int UserInfo::*coolDown,
                    void (*upgrade)(const UpgradeHelper::Action&));
};
