#pragma once
#include "core/UI/Badge/UIBadge.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "popups/SevenDayLogin/DayCountdown.h"

// The home screen's seven-day login button: shown once enough battles were played and until the seventh reward is
// taken; it lights up while a reward can be claimed, else counts down to midnight, and opens the calendar.
class SevenDayLoginButton : public engine::Component {
 public:
  // "SevenDayLoginButton" under parent, with Light, Time (TimeText under it) and its Badge red dot.
  static SevenDayLoginButton* Build(engine::Transform* parent);

  engine::Handle<engine::Button> sevenDayLoginButton;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::GameObject> goLight;
  engine::Handle<engine::GameObject> goTime;
  engine::Handle<engine::Text> txtTime;
  engine::Handle<UIBadge> badge;

  SevenDayLoginButton();
  void SetVisibility();
  void Reload();
  void CheckState();
  void OnClick();
  bool IsShownToPlayer() const { return canvasGroup && canvasGroup->alpha > 0; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  DayCountdown countdown;
};
