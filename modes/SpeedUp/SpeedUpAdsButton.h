#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// Offers timed fast speed for a rewarded ad, to players past the first battles who have none left and did not buy
// the speed pack. The component's object stays active; `button` is what shows and hides.
class SpeedUpAdsButton : public engine::Component {
 public:
  static constexpr const char* Placement = "battle_play";

  engine::Button* button = nullptr;

  void UpdateVisible();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnClick();
  void OnViewAdsSuccess();
  void ShowButton();
};
