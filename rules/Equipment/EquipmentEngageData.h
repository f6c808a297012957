#pragma once
#include "core/Data/GameEnums.h"

// The equipment popup's payload: a hero slot and the item shown in it.
struct EquipmentEngageData {
  ::EqmSlotType EqmSlotType = ::EqmSlotType::MainWeapon;
  int EqmId = 0;
};
