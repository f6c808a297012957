#pragma once

#include "core/Data/FlashSaleData.h"
#include "engine/core/OrderedMap.h"

struct UserFlashSaleData {
  int LoseBattleCount = 0;  // losses since the last won campaign battle, for the offer triggers
  engine::OrderedMap<int, FlashSaleData> FlashSaleSaveData;

  bool operator==(const UserFlashSaleData&) const = default;
};
