/*
 * Builds and fills the three fixed rune offer popups, which differ in their pack and widgets. On
 * each showing OnShow takes the first rune of Pack(), and ReloadUI draws it, counts its saved
 * record down and marks that record as shown. A purchase asks Pack() again and closes the popup
 * when the store calls back.
 */
#include "popups/FlashSale/RuneFlashSaleOnePopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/TextFormat.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Store/StoreHelper.h"

// The component type is a parameter so that Two and Three come out of the same builder with their
// own Pack().
template <class P>
P* RuneFlashSaleOnePopup::BuildFixed(engine::GameObject& root, const std::vector<std::string>& icons, bool cards) {
  auto* popup = root.AddComponent<P>();
  for (const std::string& name : icons) popup->runeIcons.push_back(AddWidget<engine::Image>(root.transform(), name));
  if (cards) {
    popup->backgrounds = {AddWidget<engine::Image>(root.transform(), "bgMain"),
                          AddWidget<engine::Image>(root.transform(), "bgSub")};
    popup->runeStat = AddWidget<engine::Text>(root.transform(), "runeStat");
  }
  popup->AddOfferWidgets(root, "packTimeText", "priceTag");
  return popup;
}

engine::Controller* RuneFlashSaleOnePopup::Build(engine::GameObject& root) {
  return BuildFixed<RuneFlashSaleOnePopup>(root, {"runeIconMain", "runeIconSub"}, true);
}
engine::Controller* RuneFlashSaleTwoPopup::Build(engine::GameObject& root) {
  return BuildFixed<RuneFlashSaleTwoPopup>(root, {"runeIconMain", "runeIconSub"}, true);
}
engine::Controller* RuneFlashSaleThreePopup::Build(engine::GameObject& root) {
  return BuildFixed<RuneFlashSaleThreePopup>(root, {"runeIcon1", "runeIcon2", "runeIcon3", "runeIcon4"}, false);
}

const FlashSalePackIAP& RuneFlashSaleOnePopup::Pack() const { return StoreHelper::GetFlashSaleOnePack(); }
const FlashSalePackIAP& RuneFlashSaleTwoPopup::Pack() const { return StoreHelper::GetFlashSaleTwoPack(); }
const FlashSalePackIAP& RuneFlashSaleThreePopup::Pack() const { return StoreHelper::GetFlashSaleThreePack(); }

// Turns fractions into percentages: a first `accumulate` value of 0.25 is written as 25 percent. A
// null option, or one without values, adds no line.
std::string RuneFlashSaleOnePopup::StatText(int runeId) {
  std::string text;
  for (const OptInfo* option : RuneHelper::GetListOpt(runeId)) {
    if (!option || option->accumulate.empty()) continue;
    text += TextFormat::Format("+{0}% ", option->accumulate.front() * 100.0f) +
            LocalizationUtils::GetStatLocalized(option->stat) + "<br>";
  }
  return text;
}

void RuneFlashSaleOnePopup::OnShow() {
  const FlashSalePackIAP& pack = Pack();
  // A row that lists no rune gives id 0 instead of reading from an empty vector.
  _runeId = pack.runeId.empty() ? 0 : pack.runeId.front();
  ReloadUI();
}

void RuneFlashSaleOnePopup::ReloadUI() {
  for (auto& icon : runeIcons)
    if (icon) icon->sprite = RuneHelper::GetIcon(_runeId);
  for (auto& background : backgrounds)
    if (background) background->sprite = RuneHelper::GetBgByRarity(_runeId);
  if (runeStat) runeStat->text = StatText(_runeId);
  const FlashSalePackIAP& pack = Pack();
  // Without a saved record there is no start time to count from and nothing to mark, so just the
  // art, stats and price are set.
  if (FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(pack.id)) {
    const std::int64_t remaining = record->SecondsLeft(pack.packDuration);
    if (remaining > 0) StartCountdown(remaining);
    // RePopup clears this flag to let the offer open again; setting it here uses that turn up
    // until enough further losses re-arm the offer.
    record->isTriggered = true;
  }
  if (priceTag) priceTag->text = StorePurchase::Price(pack);
}

void RuneFlashSaleOnePopup::OnClickPurchase() {
  // The store grants the rune and marks the offer bought.
  StorePurchase::Buy(Pack(), *this, [this] { CloseSelf(); });
}
