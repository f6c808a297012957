/*
 * Saves the state behind the timed offers: a count of lost battles and one FlashSaleData per int
 * key. UserInfo holds it as a sub-record and also lists the map as a top-level field.
 */
#pragma once

#include "core/Data/FlashSaleData.h"
#include "core/Data/Records/CloudConverters.h"
#include "engine/core/OrderedMap.h"

struct UserFlashSaleData {
  int LoseBattleCount = 0;  // losses since the last won campaign battle, for the offer triggers
  engine::OrderedMap<int, FlashSaleData> FlashSaleSaveData;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserFlashSaleData::LoseBattleCount>("0", "lose_count"),
        Field<&UserFlashSaleData::FlashSaleSaveData, FirestoreDictionaryIntGenericConverter<FlashSaleData>>(
            "1", "flash_sale_data"),
    };
  }
  bool operator==(const UserFlashSaleData&) const = default;
};
