#pragma once
#include "battle/CharacterLogic/BaseCharacterView.h"

class RangeView : public BaseCharacterView {
 public:
  // Muzzle offset from the unit's position; a buffed unit's is 1.3 times longer.
  engine::Vector3 spawnProjectilePos;

  void InitView(bool isBuff, bool hasAppearAnimation) override {
    BaseCharacterView::InitView(isBuff, hasAppearAnimation);
    ApplyUnitSize(isBuff);
  }
};
