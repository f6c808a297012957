#pragma once
#include <cstdint>
#include <string>

#include "core/UI/Badge/UIBadge.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"

// The home screen's lucky-wheel button: hidden until the fourth battle or six hours after the record was created,
// then it shows "spin" while a spin is left, else the time until the ad spin comes back, and opens the wheel.
class LuckyWheelButton : public engine::Component {
 public:
  // "LuckyWheelButton" under parent, with its SpinText label and Badge red dot.
  static LuckyWheelButton* Build(engine::Transform* parent);

  engine::Handle<engine::Button> luckWheelButton;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Text> spinText;
  engine::Handle<UIBadge> badge;

  LuckyWheelButton();
  void SetVisibility();
  void ReloadButton();
  void CheckState();
  void OnClick();
  bool IsShownToPlayer() const { return canvasGroup && canvasGroup->alpha > 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetShown(bool shown);
  engine::Task<void> CountToActivation(std::int64_t remaining, engine::CancellationToken token);

  OfferCountdown countdown;
  engine::CancellationSource activation;
};
