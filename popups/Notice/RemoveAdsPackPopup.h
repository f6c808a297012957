#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "popups/Store/RemoveAdsPackElement.h"

// Offers the remove-ads packs of the player's age after an interstitial ad: one slot per pack, spare slots
// hidden. A purchase closes this popup wherever it sits among the open ones.
class RemoveAdsPackPopup : public engine::Controller {
 public:
  static constexpr int SlotCount = 3;
  static constexpr int RewardCells = 3;

  static engine::Controller* Build(engine::GameObject& root);

  std::vector<engine::Handle<RemoveAdsPackElement>> Elements;

  void LoadPopup();
  void OnBuySuccess();

 protected:
  void OnShow() override;
  bool WantsUpdate() const override { return false; }
};
