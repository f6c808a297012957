#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/Reward/CollectPopup.h"

// The lucky wheel's result: the collect popup with a button that doubles the prize for a rewarded ad. The wheel
// reads isDouble when the popup closes and clears it.
class LuckySpinCollectPopup : public CollectPopup {
 public:
  // The collect popup's objects and RewardCollectX2, TitleAds.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> rewardCollectX2;
  engine::Handle<engine::Text> titleAds;
  bool isDouble = false;

  // AdBoost + 2: the factor the doubling ad applies.
  static float DoubleFactor();

 protected:
  void OnCreated() override;

 private:
  void OnDoubleWatched();
};
