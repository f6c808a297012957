#pragma once
#include "battle/CharacterLogic/BaseCharacterView.h"

class BaseCharacterController;

// A base's view: the shared view with the larger health bar that also shows the hit points.
class TowerView : public BaseCharacterView {
 public:
  void InitView(bool isBuff, bool hasAppearAnimation) override;

 private:
  engine::Task<void> ShowHealthBar();

  BaseCharacterController* _controller = nullptr;
};
