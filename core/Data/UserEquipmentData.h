/*
 * Saves the equipment a player owns and what is worn in each slot. The slot map holds only ids, so
 * an item's own data is found through OwnedEquipments. UserInfo also lists both maps as top-level
 * fields.
 */
#pragma once

#include "core/Data/EqmData.h"
#include "core/Data/GameEnums.h"
#include "core/Data/Records/CloudConverters.h"
#include "engine/core/OrderedMap.h"

struct UserEquipmentData {
  engine::OrderedMap<int, EqmData> OwnedEquipments;          // kept in descending rarity order
  engine::OrderedMap<EqmSlotType, int> OutfittedEquipments;  // equipment id per hero slot; 0 = empty

  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserEquipmentData::OwnedEquipments, FirestoreDictionaryIntGenericConverter<EqmData>>("0", "eqm_owned"),
        Field<&UserEquipmentData::OutfittedEquipments, FirestoreDictionaryEqmSlotTypeIntConverter>("1", "eqm_data"),
    };
  }
  bool operator==(const UserEquipmentData&) const = default;
};
