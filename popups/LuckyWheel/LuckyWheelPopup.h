#pragma once
#include <cstdint>

#include "core/Data/ResourceData.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"
#include "popups/LuckyWheel/LuckyWheelRewardData.h"

// The lucky wheel: a free spin a day and an ad spin that comes back six hours after it was used. A spin turns the
// two wheels to the drawn prize and opens the result popup over the wheel, already reset behind it.
//
// The prize's base amount is paid in the step that uses the spin, so a game quit before the result popup closes
// keeps it; closing the result popup adds only what its doubling ad added on top.
class LuckyWheelPopup : public engine::Controller {
 public:
  static constexpr float CIRCLE = 360;
  static constexpr float ROTATE_TIME = 7;

  // The popup's objects, by name: WheelBig, WheelSmall, SmallGoldText, BigGoldText, KeyText, KeyIcon, Controls (a
  // canvas group) with SpinButton, SpinAdsButton and SpinText, StopPanel and CloseButton.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Transform> wheelBig;
  engine::Handle<engine::Transform> wheelSmall;
  engine::Handle<engine::Button> spinButton;
  engine::Handle<engine::Button> spinAdsButton;
  engine::Handle<engine::Text> spinText;
  engine::Handle<engine::Text> smallGoldText;
  engine::Handle<engine::Text> bigGoldText;
  engine::Handle<engine::Text> keyText;
  engine::Handle<engine::Image> keyIcon;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Button> stopPanel;

  LuckyWheelPopup();
  void ReloadUI();
  void SpinLuckyWheel();
  void StopSpin();
  void ClosePopup();
  bool IsSpinning() const { return spinning; }
  const LuckyWheelRewardData& RewardData() const { return rewardData; }

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  void OnKeyBack() override { ClosePopup(); }
  bool WantsUpdate() const override { return false; }

 private:
  void ReloadIfIdle();
  void ResetWheels();
  void SetSpinLock(bool locked);
  void OnAdSpinWatched();
  // Draws the prize, then uses one spin of `spins` (a free or an ad spin) and pays the prize's base amount.
  bool UseSpin(int& spins);
  void RotateLuckyWheel();
  void FinishSpin();
  void HandleRewardAnimation(const ResourceData& prize);

  LuckyWheelRewardData rewardData;
  bool spinning = false;
  engine::Sequence spinSequence;
  float spinElapsed = 0;
  float lastTickAngle = 0;
  OfferCountdown countdown;
};
