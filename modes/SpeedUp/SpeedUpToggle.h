#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"

// The permanent fast-speed switch of players who bought the speed pack. The component's object stays active;
// `button` is what shows and hides.
class SpeedUpToggle : public engine::Component {
 public:
  engine::Button* button = nullptr;
  std::array<engine::Sprite, 2> sprites;  // on, off

  bool isSpeedUp() const { return _isSpeedUp; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void UpdateGameSpeed();
  void Refresh();
  void OnClick();

  bool _isSpeedUp = false;
};
