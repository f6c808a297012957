#pragma once

#include "core/Data/EqmData.h"
#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"

struct UserEquipmentData {
  engine::OrderedMap<int, EqmData> OwnedEquipments;  // kept in descending rarity order
  engine::OrderedMap<EqmSlotType, int> OutfittedEquipments;  // equipment id per hero slot; 0 = empty

  bool operator==(const UserEquipmentData&) const = default;
};
