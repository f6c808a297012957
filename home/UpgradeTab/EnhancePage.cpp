/*
 * Runs the food and base hit-point rows of an enhance page, leaving values, prices and payment to
 * the deriving page. A press asks that page for the current Progression, tests maximum and
 * balance, and only then calls PayFood or PayBaseHp. ReloadUI asks for the same Progression again
 * to draw the rows. The update listener is held from OnEnable to OnDisable, so a notification
 * doesn't redraw a hidden page.
 */
#include "home/UpgradeTab/EnhancePage.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "home/UpgradeTab/UpgradeWidgets.h"
#include "widgets/UI/Widgets/HoldClickableButton.h"

namespace {

const engine::Color MaxLevelColor(1, 0.92156863f, 0.015686275f, 1);

void SetActive(const engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

void EnhancePage::Awake() {
  // Food tells taps from holds because only taps count towards the tooltip; base hit points treat
  // both alike.
  auto* food = foodUpgradeBtn->gameObject()->GetComponent<HoldClickableButton>();
  food->OnClicked.AddListener([this] { UpgradeFood(false); }, this);
  food->OnHoldClicked.AddListener([this] { UpgradeFood(true); }, this);
  auto* baseHp = baseHpUpgradeBtn->gameObject()->GetComponent<HoldClickableButton>();
  baseHp->OnClicked.AddListener([this] { UpgradeHpBase(); }, this);
  baseHp->OnHoldClicked.AddListener([this] { UpgradeHpBase(); }, this);
}

void EnhancePage::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateEnhancedUI, this, &EnhancePage::ReloadUI);
  // Reset before ReloadUI, which reads it; otherwise the presses of the last visit could show the
  // tooltip at once.
  _pressCount = 0;
  ReloadUI();
}

void EnhancePage::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateEnhancedUI, this, &EnhancePage::ReloadUI);
}

std::int64_t EnhancePage::Balance() const { return Player::CurrentUser().GetResource(currency); }

void EnhancePage::ReloadUI() {
  RecordOpening();
  NotificationCenter::Instance().Post(
      NT::UpdateTitleUI,
      Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("upgrade_tab_title")}});
  ClearUpgradeBadge();
  DrawCards();
  const Progression food = Food();
  DrawRow(food, StatType::BonusFoodProduction, TextFormat::FloatText(food.value) + "/s", foodTitle.Get(), *foodStatus,
          *foodPriceTag, *foodUpgradeBtn);
  const Progression baseHp = BaseHp();
  DrawRow(baseHp, StatType::BonusBaseHp, TextFormat::FloatText(baseHp.value), baseHpTitle.Get(), *baseHpStatus,
          *baseHpPriceTag, *baseHpUpgradeBtn);
  // Three taps are not enough if the food left to buy is at its maximum or costs more than the
  // balance.
  SetActive(tooltip.Get(), _pressCount >= TooltipPresses && Affordable(food));
  DrawExtras();
}

void EnhancePage::DrawRow(const Progression& p, StatType stat, const std::string& status, engine::Text* title,
                          engine::Text& statusText, engine::Text& priceTag, engine::Button& button) const {
  if (title) title->text = LocalizationUtils::GetStatLocalized(stat);
  statusText.text = status;
  const std::int64_t balance = Balance();
  if (p.atMax) {
    priceTag.text = LocalizationUtils::GetGeneralLocalized("max_level");
    priceTag.color = MaxLevelColor;
  } else {
    priceTag.text = UpgradeWidgets::PriceTag(priceSprite, p.price.value, balance);
  }
  // A balance equal to the price is enough, the same test as in the upgrade methods.
  UpgradeWidgets::SetButton(button, !p.atMax && balance >= p.price.value);
}

void EnhancePage::UpgradeFood(bool isHold) {
  // Read afresh on each press, so a held button stops paying once the balance falls short or the
  // maximum is reached.
  const Progression food = Food();
  const std::int64_t balance = Balance();
  if (food.atMax || balance < food.price.value) return;
  // Counted before the payment, so the redraw that follows the third tap can already show the
  // tooltip. A refused press has returned above and isn't counted.
  if (!isHold) ++_pressCount;
  PayFood(food, balance);
}

void EnhancePage::UpgradeHpBase() {
  const Progression baseHp = BaseHp();
  const std::int64_t balance = Balance();
  if (baseHp.atMax || balance < baseHp.price.value) return;
  PayBaseHp(baseHp, balance);
}
