/*
 * Draws the food and base-HP upgrades and carries out their payments, reading and changing the
 * current user's shared record. The readings from Food and BaseHp feed the affordability tests in
 * DrawExtras, which offers an ad button only where the balance falls short. A paid step and an ad
 * step take separate routes, but both hand UpgradeHelper a callback that leads to ReloadUI, so the
 * page is redrawn from the new values.
 */
#include "home/UpgradeTab/EnhanceTab.h"

#include <algorithm>
#include <string>

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "rules/Upgrade/UpgradeHelper.h"
#include "services/Mediation/AdsManager.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

void TrackUpgrade(const char* sourceId, std::int64_t price, std::int64_t balance) {
  FirebaseManager::Instance()->TrackSpendResourceEvent("Resource", "Coin", "Coin", "Upgrade", sourceId, price, balance);
}

void SetActive(const engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

void EnhanceTab::Awake() {
  EnhancePage::Awake();
  foodUpgradeAdsBtn->onClick.AddListener([this] { UpgradeFoodAds(); }, this);
  baseHpUpgradeAdsBtn->onClick.AddListener([this] { UpgradeBaseHpAds(); }, this);
}

// IsMaxFoodProgression returns the cap flag and takes value and price as the places to fill, so
// one call completes the whole Progression. BaseHp works the same way on its own track.
EnhancePage::Progression EnhanceTab::Food() const {
  Progression p;
  p.atMax = Player::CurrentUser().IsMaxFoodProgression(p.value, p.price);
  return p;
}

EnhancePage::Progression EnhanceTab::BaseHp() const {
  Progression p;
  p.atMax = Player::CurrentUser().IsMaxBaseHpProgression(p.value, p.price);
  return p;
}

void EnhanceTab::RecordOpening() {
  std::vector<int>& clicked = Player::CurrentUser().ClickedTab;
  if (std::find(clicked.begin(), clicked.end(), static_cast<int>(BadgeType::Enhance)) == clicked.end())
    clicked.push_back(static_cast<int>(BadgeType::Enhance));
}

// The Upgrade badge also stands for a possible evolution, so it is cleared only when
// CanEvolveNotify has nothing to announce.
void EnhanceTab::ClearUpgradeBadge() {
  if (!UpgradeHelper::CanEvolveNotify()) NotificationCenter::Instance().PostBadge(BadgeType::Upgrade, 0);
}

void EnhanceTab::DrawCards() { EnhancePage::DrawCards(Player::CurrentUser().CurrentUnits, characterItemViews); }

void EnhanceTab::DrawExtras() {
  const UserInfo& user = Player::CurrentUser();
  // Four tests must all pass: fewer than three ad upgrades today, the helper's consent, a price
  // the balance can't meet, and a cool-down of 0. With the count at 2 the button can still show;
  // at 3 it is hidden. The HP button below follows the same tests with its own counters.
  SetActive(foodUpgradeAdsBtn.Get(), user.UpgradeAdsFoodCurrentDay < AdsUpgradesPerDay &&
                                         UpgradeHelper::CanUpgradeFoodByAds() && !Affordable(Food()) &&
                                         user.adsUpgradeFoodCoolDown == 0);
  SetActive(baseHpUpgradeAdsBtn.Get(), user.UpgradeAdsHpCurrentDay < AdsUpgradesPerDay &&
                                           UpgradeHelper::CanUpgradeBaseHpByAds() && !Affordable(BaseHp()) &&
                                           user.adsUpgradeHpCoolDown == 0);
  if (UpgradeHelper::CanUpgradeBaseHpByAds())
    healthBonusText->text = "+" + GlobalFunction::ShortFormat(UpgradeHelper::GetBonusHpUpgradeCost());
}

void EnhanceTab::PayFood(const Progression& food, std::int64_t balance) {
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  TrackUpgrade("upgrade_food", food.price.value, balance);
  UpgradeHelper::UpgradeFood([this] { ReloadUI(); });
}

void EnhanceTab::PayBaseHp(const Progression& baseHp, std::int64_t balance) {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  TrackUpgrade("upgrade_health", baseHp.price.value, balance);
  UpgradeHelper::UpgradeHpBase([this] { ReloadUI(); });
}

void EnhanceTab::UpgradeFoodAds() {
  UpgradeByAds("upgrade_tab_food", &UserInfo::UpgradeAdsFoodCurrentDay, &UserInfo::adsUpgradeFoodCoolDown,
               &UpgradeHelper::UpgradeFoodByAds);
}

void EnhanceTab::UpgradeBaseHpAds() {
  UpgradeByAds("upgrade_tab_hp", &UserInfo::UpgradeAdsHpCurrentDay, &UserInfo::adsUpgradeHpCoolDown,
               &UpgradeHelper::UpgradeBaseHpByAds);
}

void EnhanceTab::UpgradeByAds(const char* placement, int UserInfo::*dayCount, int UserInfo::*coolDown,
                              void (*upgrade)(const UpgradeHelper::Action&)) {
  // The ad may finish after the page is gone, so the callback holds a handle and tests it before
  // the redraw; the counters belong to the user and are raised either way.
  engine::Handle<EnhanceTab> self(this);
  AdsManager::Instance()->ShowRewardAds(placement,
                                        [self, dayCount, coolDown, upgrade] {
                                          HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
                                          UserInfo& user = Player::CurrentUser();
                                          // The member pointers pick the food or the HP counters.
                                          // Both rise before the upgrade runs, so a redraw that
                                          // follows finds the cool-down above 0 and hides the ad
                                          // button: a count of 1 and a cool-down of 0 become 2 and
                                          // 1.
                                          ++(user.*dayCount);
                                          ++(user.*coolDown);
                                          upgrade([self] {
                                            AdsManager::Instance()->ShowBannerAd();
                                            if (self) self->ReloadUI();
                                          });
                                        },
                                        {});
}
