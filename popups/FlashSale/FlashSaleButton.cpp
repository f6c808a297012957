/*
 * Runs the buttons of the four fixed offers. The base class holds the whole behaviour: it finds
 * the offer's saved record, counts down the seconds left and opens a popup on a tap. The
 * subclasses differ only in the pack and the popup name they return.
 */
#include "popups/FlashSale/FlashSaleButton.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Store/StoreHelper.h"

FlashSaleButton::FlashSaleButton()
    : OfferButton([this] {
        // Passed to OfferButton as the action for the end of the countdown. The label is emptied
        // too, so the button does not come back with the old time on it.
        gameObject()->SetActive(false);
        if (packTimeText) packTimeText->text = "";
      }) {}

void FlashSaleButton::ReloadButton() {
  const FlashSalePackIAP& pack = Pack();
  const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(pack.id);
  // With no record, or one that is bought or expired, no countdown starts and the button's
  // visibility is left as it is.
  if (!record || !record->IsFlashSalePackActive(pack.packDuration)) return;
  CountDown(record->SecondsLeft(pack.packDuration));
}

void FlashSaleButton::OnFLashSaleButtonClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* scenes = engine::SceneManager::Instance()) scenes->ShowPopup(std::string(PopupName()));
}

const FlashSalePackIAP& FlashSaleOneButton::Pack() const { return StoreHelper::GetFlashSaleOnePack(); }
std::string_view FlashSaleOneButton::PopupName() const { return SceneName::RuneFlashSaleOnePopup; }
const FlashSalePackIAP& FlashSaleTwoButton::Pack() const { return StoreHelper::GetFlashSaleTwoPack(); }
std::string_view FlashSaleTwoButton::PopupName() const { return SceneName::RuneFlashSaleTwoPopup; }
const FlashSalePackIAP& FlashSaleThreeButton::Pack() const { return StoreHelper::GetFlashSaleThreePack(); }
std::string_view FlashSaleThreeButton::PopupName() const { return SceneName::RuneFlashSaleThreePopup; }
const FlashSalePackIAP& FlashSaleTimelineButton::Pack() const { return StoreHelper::GetFlashSaleTimelinePack(); }
std::string_view FlashSaleTimelineButton::PopupName() const { return SceneName::FlashSaleTimelinePopup; }
