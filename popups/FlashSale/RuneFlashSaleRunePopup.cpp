/*
 * Pages through the offers of one rune kind, using the list that UserInfo keeps for it. OnSet
 * takes an optional rune id, rebuilds the list and draws; the arrows move _index and _runeId
 * together; a finished countdown or a purchase rebuilds the list and starts again from its first
 * offer. These paths all draw through ReloadUI, which closes the popup when the list is empty.
 * While shown, the popup also refreshes its arrows whenever UpdateFlashSaleButton is posted.
 */
#include "popups/FlashSale/RuneFlashSaleRunePopup.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "popups/FlashSale/RuneFlashSaleOnePopup.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Store/StoreHelper.h"

namespace {

// Gives -1 for a rune that is not listed. UpdateIndexButton then hides both arrows, and both click
// handlers return early.
int PlaceOf(const std::vector<int>& listed, int runeId) {
  auto found = std::find(listed.begin(), listed.end(), runeId);
  return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

}  // namespace

template <class P>
engine::Controller* RuneFlashSaleRunePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<P>();
  popup->runeIcon1 = AddWidget<engine::Image>(root.transform(), "runeIcon1");
  popup->runeIcon2 = AddWidget<engine::Image>(root.transform(), "runeIcon2");
  popup->runeStat = AddWidget<engine::Text>(root.transform(), "runeStat");
  popup->previousButton = AddWidget<engine::Button>(root.transform(), "previousButton");
  popup->nextButton = AddWidget<engine::Button>(root.transform(), "nextButton");
  popup->AddOfferWidgets(root, "packTimeText", "priceTag");
  return popup;
}

// The template's body is in this file, so both popup types are instantiated here for callers that
// see only the header.
template engine::Controller* RuneFlashSaleRunePopup::Build<RuneFlashSaleGoldPopup>(engine::GameObject&);
template engine::Controller* RuneFlashSaleRunePopup::Build<RuneFlashSalePurplePopup>(engine::GameObject&);

RuneFlashSaleRunePopup::RuneFlashSaleRunePopup(FlashSalePackType offerKind) : kind(offerKind) {}

void RuneFlashSaleRunePopup::OnCreated() {
  OfferPopup::OnCreated();
  if (previousButton) previousButton->onClick.AddListener([this] { OnPreviousClick(); }, this);
  if (nextButton) nextButton->onClick.AddListener([this] { OnNextClick(); }, this);
}

void RuneFlashSaleRunePopup::OnSet(const engine::SceneData& data) {
  if (const int* runeId = data.As<int>()) _runeId = *runeId;
  _index = PlaceOf(Rebuild(), _runeId);
  ReloadUI();
}

void RuneFlashSaleRunePopup::OnShow() {
  NotificationCenter::Instance().Add(NT::UpdateFlashSaleButton, this, &RuneFlashSaleRunePopup::UpdateIndexButton);
}

void RuneFlashSaleRunePopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateFlashSaleButton, this, &RuneFlashSaleRunePopup::UpdateIndexButton);
}

// The stored lists change only when they are processed, so an offer that has ended stays in
// Listed() until this runs.
const std::vector<int>& RuneFlashSaleRunePopup::Rebuild() {
  UserInfo& user = Player::CurrentUser();
  if (kind == FlashSalePackType::Gold)
    user.ProcessFlashSaleGold();
  else
    user.ProcessFlashSalePurple();
  return Listed();
}

const std::vector<int>& RuneFlashSaleRunePopup::Listed() const {
  const UserInfo& user = Player::CurrentUser();
  return kind == FlashSalePackType::Gold ? user.GoldRuneFlashSale : user.PurpleRuneFlashSale;
}

void RuneFlashSaleRunePopup::ReloadUI() {
  const std::vector<int>& listed = Listed();
  // Has to come before front() below, which is undefined on an empty vector.
  if (listed.empty()) {
    CloseSelf();
    return;
  }
  // Id 0 means no rune chosen, which is how ShowFirst asks for the first listed offer.
  if (_runeId == 0) _runeId = listed.front();
  // Once marked, the offer is passed over by FirstUnshown and is no longer proposed as a new one.
  if (FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(_runeId)) record->isTriggered = true;
  UpdateIndexButton();
  if (runeIcon1) runeIcon1->sprite = RuneHelper::GetIcon(_runeId);
  if (runeIcon2) runeIcon2->sprite = RuneHelper::GetIcon(_runeId);
  if (runeStat) runeStat->text = RuneFlashSaleOnePopup::StatText(_runeId);
  const FlashSalePackIAP* pack = StoreHelper::GetFlashSaleByRuneId(_runeId);
  const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(_runeId);
  // A rune without an offer row has neither a duration nor a price, so drawing stops after the
  // icons and stats.
  if (!pack) return;
  if (record) {
    const std::int64_t remaining = record->SecondsLeft(pack->packDuration);
    // When paging with the loop running, this only replaces its seconds, and the label takes up
    // the new offer's time at the next step.
    if (remaining > 0) StartCountdown(remaining);
  }
  if (priceTag) priceTag->text = StorePurchase::Price(*pack);
}

void RuneFlashSaleRunePopup::UpdateIndexButton() {
  const std::vector<int>& listed = Listed();
  // Looked up anew because a rebuild may have shifted the shown rune to another place.
  _index = PlaceOf(listed, _runeId);
  if (previousButton) previousButton->gameObject()->SetActive(_index > 0);
  // With three offers, places 0 and 1 show the next arrow, and places 1 and 2 the previous one.
  if (nextButton) nextButton->gameObject()->SetActive(_index >= 0 && _index < static_cast<int>(listed.size()) - 1);
}

void RuneFlashSaleRunePopup::OnPreviousClick() {
  const std::vector<int>& listed = Listed();
  // A place equal to the size may pass, since one step back lands on the last entry: with 3
  // listed, 3 becomes 2.
  if (_index <= 0 || _index > static_cast<int>(listed.size())) return;
  _index -= 1;
  _runeId = listed[static_cast<std::size_t>(_index)];
  ReloadUI();
}

void RuneFlashSaleRunePopup::OnNextClick() {
  const std::vector<int>& listed = Listed();
  if (_index < 0 || _index + 1 >= static_cast<int>(listed.size())) return;
  _index += 1;
  _runeId = listed[static_cast<std::size_t>(_index)];
  ReloadUI();
}

void RuneFlashSaleRunePopup::ShowFirst() {
  _runeId = 0;
  _index = 0;
  ReloadUI();
}

void RuneFlashSaleRunePopup::OnCountdownEnd() {
  // The ended offer leaves the list, so the popup never goes on selling it.
  Rebuild();
  // The loop has already stopped when this hook runs, so the next offer's time starts a new one.
  ShowFirst();
}

void RuneFlashSaleRunePopup::OnClickPurchase() {
  const FlashSalePackIAP* pack = StoreHelper::GetFlashSaleByRuneId(_runeId);
  if (!pack) return;
  // The store grants the rune of the row bought; this popup moves on to the next offer, or closes.
  StorePurchase::Buy(*pack, *this, [this] {
    Rebuild();
    ShowFirst();
  });
}
