#pragma once
#include <array>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Switches fast speed on and off while ad-granted time is left, and counts that time down during fights, one
// second per real second. The component's object stays active; `button` is what shows and hides.
class SpeedUpTimerButton : public engine::Component {
 public:
  engine::Button* button = nullptr;
  engine::Text* timerText = nullptr;
  engine::Text* speedText = nullptr;
  engine::Image* background = nullptr;
  std::array<engine::Sprite, 2> sprites;  // on, off

  bool isSpeedUp() const { return _isSpeedUp; }
  bool isCounting() const { return _isCounting; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool IsVisible() const;
  void UpdateGameSpeed();
  void ReloadButtonUI();
  void ActiveButton();
  void OnClick();
  void CancelUpdateTimer();
  void StopCountdown();
  engine::Task<void> UpdateSpeedUpTimerUI();

  bool _isSpeedUp = false;
  bool _isCounting = false;
  std::optional<engine::CancellationSource> _cancellationTokenSource;
};
