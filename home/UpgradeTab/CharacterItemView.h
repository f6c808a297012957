#pragma once
#include "home/UpgradeTab/UnitCardView.h"

// The card of one unit of the current age on the enhance page: a locked unit is unlocked here for coins, an
// unlocked one opens its stat comparison.
class CharacterItemView : public UnitCardView {
 public:
  CharacterItemView() : UnitCardView(ResourceID::Coin, 0) {}

  engine::Handle<engine::Button> statButton;
  engine::Handle<engine::Image> background;

 protected:
  void Awake() override;
  engine::Image* Background() const override { return background.Get(); }
  void SetUnlockedControls(bool isUnlocked) override { statButton->interactable = isUnlocked; }
  engine::OrderedMap<int, bool>& Units() const override;
  void OnUnlockPaid() override;

 private:
  void OpenStats();
};
