#pragma once
#include <string_view>

#include "popups/FlashSale/OfferButton.h"
#include "rules/GameData/ShopConfig.h"

// A battle-page button of a fixed offer (One, Two, Three, Timeline): counts the offer's time down while it runs,
// hides itself when the time is up and opens the offer's popup. The battle page decides when it is shown.
class FlashSaleButton : public OfferButton {
 public:
  void ReloadButton() override;
  void OnFLashSaleButtonClick() override;

 protected:
  FlashSaleButton();
  virtual const FlashSalePackIAP& Pack() const = 0;
  virtual std::string_view PopupName() const = 0;
};

class FlashSaleOneButton : public FlashSaleButton {
 protected:
  const FlashSalePackIAP& Pack() const override;
  std::string_view PopupName() const override;
};

class FlashSaleTwoButton : public FlashSaleButton {
 protected:
  const FlashSalePackIAP& Pack() const override;
  std::string_view PopupName() const override;
};

class FlashSaleThreeButton : public FlashSaleButton {
 protected:
  const FlashSalePackIAP& Pack() const override;
  std::string_view PopupName() const override;
};

class FlashSaleTimelineButton : public FlashSaleButton {
 protected:
  const FlashSalePackIAP& Pack() const override;
  std::string_view PopupName() const override;
};
