#pragma once
#include "core/Data/GameEnums.h"

// The inventory popup's payload: the hero slot to fill and the kind of equipment it takes.
struct EquipmentInputData {
  ::EqmSlotType EqmSlotType = ::EqmSlotType::MainWeapon;
  ::EqmType EqmType = ::EqmType::Weapon;
};
