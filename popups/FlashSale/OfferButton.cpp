/*
 * Keeps an offer button's time label in step with the notification hub. Showing the button
 * registers ReloadButton for both events and then calls it once; a subclass hands the time left to
 * CountDown, whose loop writes the label. Hiding the button takes the registrations back.
 */
#include "popups/FlashSale/OfferButton.h"

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"

OfferButton::OfferButton(OfferCountdown::End end)
    : countdown(
          [this](std::int64_t seconds) {
            if (packTimeText) packTimeText->text = TimeConstant::FormatTime(seconds);
          },
          std::move(end)) {}

void OfferButton::Awake() {
  if (packButton) packButton->onClick.AddListener([this] { OnFLashSaleButtonClick(); }, this);
}

void OfferButton::OnEnable() {
  Listen();
  ReloadButton();
}

void OfferButton::OnDisable() { StopListening(); }

// Each pair added here needs its match in StopListening, or a hidden button would go on reloading.
void OfferButton::Listen() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Add(NT::UpdateFlashSaleEvent, this, &OfferButton::ReloadButton);
  hub.Add(NT::UpdateDevicePause, this, &OfferButton::ReloadButton);
}

void OfferButton::StopListening() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Remove(NT::UpdateFlashSaleEvent, this, &OfferButton::ReloadButton);
  hub.Remove(NT::UpdateDevicePause, this, &OfferButton::ReloadButton);
}

void OfferButton::CountDown(std::int64_t remaining) {
  countdown.UpdateCountDownUI(remaining, GetCancellationTokenOnDestroy());
}
