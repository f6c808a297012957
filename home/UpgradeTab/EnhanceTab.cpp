#include "home/UpgradeTab/EnhanceTab.h"

#include <algorithm>
#include <string>

#include "battle/Haptic/HapticController.h"
#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "rules/Upgrade/UpgradeHelper.h"
#include "services/Mediation/AdsManager.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

const engine::Color MaxLevelColor(1, 0.92156863f, 0.015686275f, 1);

struct Progression {
  bool atMax = false;
  float value = 0;
  ResourceData price;
};

Progression Food() {
  Progression p;
  p.atMax = Player::CurrentUser().IsMaxFoodProgression(p.value, p.price);
  return p;
}

Progression BaseHp() {
  Progression p;
  p.atMax = Player::CurrentUser().IsMaxBaseHpProgression(p.value, p.price);
  return p;
}

std::int64_t Coins() { return Player::CurrentUser().GetResource(ResourceID::Coin); }

bool Affordable(const Progression& p) { return !p.atMax && Coins() >= p.price.value; }

// Title, status, price tag and button of one upgrade row.
void DrawRow(const Progression& p, StatType stat, const std::string& status, engine::Text& title,
             engine::Text& statusText, engine::Text& priceTag, engine::Button& button) {
  title.text = LocalizationUtils::GetStatLocalized(stat);
  statusText.text = status;
  const std::int64_t coins = Coins();
  if (p.atMax) {
    priceTag.text = LocalizationUtils::GetGeneralLocalized("max_level");
    priceTag.color = MaxLevelColor;
  } else {
    priceTag.text = "<size=180%><sprite index=0></size><color=" + std::string(coins < p.price.value ? "red" : "white") +
                    ">" + GlobalFunction::ShortFormat(p.price.value) + "</color>";
  }
  const bool possible = !p.atMax && coins >= p.price.value;
  button.interactable = possible;
  if (engine::Image* image = button.image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(possible ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
}

void TrackUpgrade(const char* sourceId, std::int64_t price, std::int64_t balance) {
  FirebaseManager::Instance()->TrackSpendResourceEvent("Resource", "Coin", "Coin", "Upgrade", sourceId, price, balance);
}

void SetActive(const engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

void EnhanceTab::Awake() {
  auto* food = foodUpgradeBtn->gameObject()->GetComponent<HoldClickableButton>();
  food->OnClicked.AddListener([this] { UpgradeFood(false); }, this);
  food->OnHoldClicked.AddListener([this] { UpgradeFood(true); }, this);
  auto* baseHp = baseHpUpgradeBtn->gameObject()->GetComponent<HoldClickableButton>();
  baseHp->OnClicked.AddListener([this] { UpgradeHpBase(); }, this);
  baseHp->OnHoldClicked.AddListener([this] { UpgradeHpBase(); }, this);
  foodUpgradeAdsBtn->onClick.AddListener([this] { UpgradeFoodAds(); }, this);
  baseHpUpgradeAdsBtn->onClick.AddListener([this] { UpgradeBaseHpAds(); }, this);
}

void EnhanceTab::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateEnhancedUI, this, &EnhanceTab::ReloadUI);
  _pressCount = 0;
  ReloadUI();
}

void EnhanceTab::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateEnhancedUI, this, &EnhanceTab::ReloadUI);
}

void EnhanceTab::GetRef() {
  characterItemViews.clear();
  for (CharacterItemView* view : charactersParent->GetComponentsInChildren<CharacterItemView>(true))
    characterItemViews.emplace_back(view);
}

void EnhanceTab::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  if (std::find(user.ClickedTab.begin(), user.ClickedTab.end(), static_cast<int>(BadgeType::Enhance)) ==
      user.ClickedTab.end())
    user.ClickedTab.push_back(static_cast<int>(BadgeType::Enhance));
  auto& hub = NotificationCenter::Instance();
  hub.Post(NT::UpdateTitleUI,
           Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("upgrade_tab_title")}});
  if (!UpgradeHelper::CanEvolveNotify()) hub.PostBadge(BadgeType::Upgrade, 0);
  // One card per unit; a line-up longer than the cards shows its first units.
  std::size_t i = 0;
  for (const auto& [unitId, unlocked] : user.CurrentUnits) {
    if (i >= characterItemViews.size()) break;
    if (CharacterItemView* card = characterItemViews[i++].Get()) card->SetData(unitId, unlocked);
  }
  DrawFoodRow();
  DrawBaseHpRow();
  const bool foodAffordable = Affordable(Food());
  const bool baseHpAffordable = Affordable(BaseHp());
  SetActive(tooltip.Get(), _pressCount >= TooltipPresses && foodAffordable);
  SetActive(foodUpgradeAdsBtn.Get(), user.UpgradeAdsFoodCurrentDay < AdsUpgradesPerDay &&
                                         UpgradeHelper::CanUpgradeFoodByAds() && !foodAffordable &&
                                         user.adsUpgradeFoodCoolDown == 0);
  SetActive(baseHpUpgradeAdsBtn.Get(), user.UpgradeAdsHpCurrentDay < AdsUpgradesPerDay &&
                                           UpgradeHelper::CanUpgradeBaseHpByAds() && !baseHpAffordable &&
                                           user.adsUpgradeHpCoolDown == 0);
  if (UpgradeHelper::CanUpgradeBaseHpByAds())
    healthBonusText->text = "+" + GlobalFunction::ShortFormat(UpgradeHelper::GetBonusHpUpgradeCost());
}

void EnhanceTab::DrawFoodRow() {
  Progression p = Food();
  DrawRow(p, StatType::BonusFoodProduction, TextFormat::FloatText(p.value) + "/s", *foodTitle, *foodStatus,
          *foodPriceTag, *foodUpgradeBtn);
}

void EnhanceTab::DrawBaseHpRow() {
  Progression p = BaseHp();
  DrawRow(p, StatType::BonusBaseHp, TextFormat::FloatText(p.value), *baseHpTitle, *baseHpStatus, *baseHpPriceTag,
          *baseHpUpgradeBtn);
}

void EnhanceTab::UpgradeFood(bool isHold) {
  Progression p = Food();
  const std::int64_t coins = Coins();
  if (p.atMax || coins < p.price.value) return;
  if (!isHold) ++_pressCount;
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  TrackUpgrade("upgrade_food", p.price.value, coins);
  UpgradeHelper::UpgradeFood([this] { ReloadUI(); });
}

void EnhanceTab::UpgradeHpBase() {
  Progression p = BaseHp();
  const std::int64_t coins = Coins();
  if (p.atMax || coins < p.price.value) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  TrackUpgrade("upgrade_health", p.price.value, coins);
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
  engine::Handle<EnhanceTab> self(this);
  AdsManager::Instance()->ShowRewardAds(placement,
                                        [self, dayCount, coolDown, upgrade] {
                                          HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
                                          UserInfo& user = Player::CurrentUser();
                                          ++(user.*dayCount);
                                          ++(user.*coolDown);
                                          upgrade([self] {
                                            AdsManager::Instance()->ShowBannerAd();
                                            if (self) self->ReloadUI();
                                          });
                                        },
                                        {});
}
