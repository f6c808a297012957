#pragma once
#include "core/Data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One equipment slot of the battle hero on the hero page: the item worn there, and the way into the inventory for
// the slot (from the empty slot as from the item).
class EqmSlotItemView : public engine::Component {
 public:
  EqmSlotType slotType = EqmSlotType::MainWeapon;
  EqmType eqmType = EqmType::Weapon;
  engine::Handle<engine::Image> eqmBackground;
  engine::Handle<engine::Image> eqmIcon;
  engine::Handle<engine::Button> noEqmButton;
  engine::Handle<engine::Button> activeEqmButton;

  // Without an item the item button is hidden; with one, its pictures are loaded before the button shows.
  engine::Task<void> SetSlotUI();
  void OpenInventoryPopup();
  int ActiveEqmId() const { return _eqmActiveId; }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _eqmActiveId = 0;
};
