#pragma once
#include <optional>

#include "core/Data/DataForTips.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Shown when a campaign battle (from the third on) or an event battle has ended: the coins of the battle, a tip,
// and a rewarded ad that multiplies the coins. Closing it without the ad may show an interstitial.
class DoubleGoldPopup : public engine::Controller {
 public:
  static constexpr const char* RewardPlacement = "double_coin_popup";
  static constexpr const char* InterstitialPlacement = "end_battle";

  engine::Text* popupTitle = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* description = nullptr;
  engine::Text* tips = nullptr;
  engine::Button* doubleCollectButton = nullptr;

  // Closes without the ad and without the interstitial, once.
  void ClosePopup();
  bool isRewarded() const { return _isRewarded; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  void DoubleCoinOnClick();
  void OnViewAdsSuccess();

  bool _isRewarded = false;
  std::optional<DataForTips> dataForTips;
};
