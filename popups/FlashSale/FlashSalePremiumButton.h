#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "popups/FlashSale/OfferButton.h"
#include "rules/GameData/ShopConfig.h"

// The battle-page button of a premium offer (701 the hero, 702 a skill): shows itself exactly while its offer runs,
// counts it down and opens the premium popup. It listens from its creation to its destruction, hidden or not, so
// an offer started during a fight counts on the home screen when the fight is over.
class FlashSalePremiumButton : public OfferButton {
 public:
  // The button named `name` under `parent` for offer `premiumId`, with its PackTimeText label and Icon image.
  static FlashSalePremiumButton* Build(engine::Transform* parent, const std::string& name, int premiumId);

  FlashSalePremiumButton();

  engine::Handle<engine::Image> imgIcon;
  int premiumId = 0;

  void ReloadButton() override;
  void OnFLashSaleButtonClick() override;

 protected:
  // Listens from Awake to OnDestroy, not only while shown.
  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}
  void OnDestroy() override;

 private:
  engine::Task<void> LoadIcon();

  const FlashSalePremiumIAP* _packConfig = nullptr;
};
