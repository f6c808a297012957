#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"

// What the offer popups share: the "Ends in …" countdown label, the price tag, the buy button, and closing only
// themselves (a popup stacked over or under another offer never closes that one).
class OfferPopup : public engine::Controller {
 public:
  engine::Handle<engine::Text> packTimeText;
  engine::Handle<engine::Text> priceTag;
  engine::Handle<engine::Button> purchaseButton;

  bool IsCounting() const { return countdown.IsCounting(); }
  // The label of `seconds` left: the localized "end_in_text" around the formatted time.
  static std::string EndInText(std::int64_t seconds);

 protected:
  OfferPopup();
  // The shared widgets under the popup's root: the time label and price tag under these names, the purchaseButton,
  // and the close button and backdrop that close the popup.
  void AddOfferWidgets(engine::GameObject& root, const std::string& timeName, const std::string& priceName);

  void OnCreated() override;
  virtual void OnClickPurchase() = 0;
  // After the countdown reached 0; the label is empty by then.
  virtual void OnCountdownEnd() {}
  void StartCountdown(std::int64_t remaining);
  // Closes this popup when it is open; nothing otherwise.
  void CloseSelf();
  bool WantsUpdate() const override { return false; }

 private:
  OfferCountdown countdown;
};
