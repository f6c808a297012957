#pragma once
#include <vector>

#include "core/Data/FlashSalePackType.h"
#include "popups/FlashSale/OfferButton.h"
#include "rules/GameData/ShopConfig.h"

// The battle-page button of the running purple or gold rune offers: counts the oldest one down, moves on to the
// next when it ends (posting "UpdateFlashSaleButton") and hides itself when none is left; a tap opens the kind's
// popup on the rune counted. The battle page shows it while its kind has a running offer.
class FlashSaleRuneButton : public OfferButton {
 public:
  void ReloadButton() override;
  void OnFLashSaleButtonClick() override;
  int RuneId() const { return _runeId; }

 protected:
  explicit FlashSaleRuneButton(FlashSalePackType kind);

 private:
  const std::vector<int>& Listed();

  FlashSalePackType kind;
  const FlashSalePackIAP* _packConfig = nullptr;
  int _runeId = 0;
};

class FlashSaleRuneGoldButton : public FlashSaleRuneButton {
 public:
  FlashSaleRuneGoldButton() : FlashSaleRuneButton(FlashSalePackType::Gold) {}
};

class FlashSaleRunePurpleButton : public FlashSaleRuneButton {
 public:
  FlashSaleRunePurpleButton() : FlashSaleRuneButton(FlashSalePackType::Purple) {}
};
