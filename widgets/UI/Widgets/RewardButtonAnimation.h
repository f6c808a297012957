#pragma once
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "widgets/UI/Widgets/ShowScopedComponent.h"

// An attention pulse on a button: while it is shown and interactable, a double pulse every few seconds of real
// time. A button found not interactable ends the pulses until it is shown again.
class RewardButtonAnimation : public ShowScopedComponent {
 public:
  static constexpr int WaitMs = 300;
  static constexpr float PulseScale = 0.9f;
  static constexpr float PulseSeconds = 0.3f;

  engine::Handle<engine::Button> _button;

 protected:
  void OnEnable() override;

 private:
  engine::Task<void> PulseLoop(engine::CancellationToken token);
};
