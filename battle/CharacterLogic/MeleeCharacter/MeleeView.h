/*
 * Applies the unit size for the buff flag after the common view set-up.
 */
#pragma once
#include "battle/CharacterLogic/BaseCharacterView.h"

class MeleeView : public BaseCharacterView {
 public:
  void InitView(bool isBuff, bool hasAppearAnimation) override {
    BaseCharacterView::InitView(isBuff, hasAppearAnimation);
    ApplyUnitSize(isBuff);
  }
};
