#pragma once
#include "popups/FlashSale/OfferPopup.h"

// Sells the resources of the timeline offer, once per timeline. When its time is up it closes.
class FlashSaleTimelinePopup : public OfferPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> packDescription;

 protected:
  void OnShow() override;
  void OnClickPurchase() override;
  void OnCountdownEnd() override;

 private:
  void ReloadUI();
};
