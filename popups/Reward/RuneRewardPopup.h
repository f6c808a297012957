#pragma once
#include "popups/Reward/ItemRevealPopup.h"

// Reveals the runes of a draw or a reward; when it closes, the rune offers that are due open over it.
class RuneRewardPopup : public ItemRevealPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  // Opens the first rune offer, then the purple and the gold rune offers, each when its rule holds.
  void ProcessFlashSaleIAP();

 protected:
  void FillItem(engine::GameObject& item, int id) override;
  void OnKeyBack() override;
};
