/*
 * Gives the offer popups their shared widgets, countdown and way of closing. A derived popup
 * builds its widgets through AddOfferWidgets, OnCreated links the buy button to its
 * OnClickPurchase, and StartCountdown feeds the time label until the seconds run out and
 * OnCountdownEnd is called.
 */
#include "popups/FlashSale/OfferPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "engine/scenes/SceneManager.h"

OfferPopup::OfferPopup()
    : countdown(
          [this](std::int64_t seconds) {
            if (packTimeText) packTimeText->text = EndInText(seconds);
          },
          [this] {
            // Emptied before the hook, so an override that starts another countdown keeps the
            // label that countdown writes.
            if (packTimeText) packTimeText->text = "";
            OnCountdownEnd();
          }) {}

std::string OfferPopup::EndInText(std::int64_t seconds) {
  return LocalizationUtils::GetGeneralLocalized(LocalizeKeys::END_IN_TEXT, TimeConstant::FormatTime(seconds));
}

void OfferPopup::AddOfferWidgets(engine::GameObject& root, const std::string& timeName, const std::string& priceName) {
  packTimeText = AddWidget<engine::Text>(root.transform(), timeName);
  priceTag = AddWidget<engine::Text>(root.transform(), priceName);
  purchaseButton = AddWidget<engine::Button>(root.transform(), "purchaseButton");
  // An offer opens by itself: without these a phone with no back key could only leave it by buying. The backdrop
  // lies under the offer, the close button above it.
  AddCloseControls(*this);
  closePanel->transform()->SetAsFirstSibling();
}

// An override has to call this one too, or the buy button does nothing when tapped.
void OfferPopup::OnCreated() {
  if (purchaseButton) purchaseButton->onClick.AddListener([this] { OnClickPurchase(); }, this);
}

void OfferPopup::StartCountdown(std::int64_t remaining) {
  countdown.UpdateCountDownUI(remaining, GetCancellationTokenOnDestroy());
}

void OfferPopup::CloseSelf() {
  engine::SceneManager* scenes = manager();
  if (scenes && scenes->IsPopupOpen(sceneName())) scenes->ClosePopup(*this).Forget();
}
