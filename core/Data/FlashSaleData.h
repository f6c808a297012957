#pragma once
#include <cstdint>

#include "core/Data/FlashSalePackType.h"
#include "core/Data/Records/FieldTable.h"

// One timed offer, keyed by pack id or, for rune offers, by rune id.
struct FlashSaleData {
  bool isPurchased = false;
  std::int64_t triggerStamp = 0;  // game-epoch seconds when triggered or recorded
  bool isTriggered = false;
  FlashSalePackType packType = FlashSalePackType::Unique;

  FlashSaleData() = default;
  FlashSaleData(std::int64_t triggerStamp, bool isTriggered, FlashSalePackType packType, bool isPurchased)
      : isPurchased(isPurchased), triggerStamp(triggerStamp), isTriggered(isTriggered), packType(packType) {}
  // What the countdowns show: triggerStamp + packDuration - now, 0 or less once the time is up.
  std::int64_t SecondsLeft(std::int64_t packDuration) const;
  // Running: started less than packDuration seconds ago and not bought.
  bool IsFlashSalePackActive(std::int64_t packDuration) const;
  bool IsFlashSalePackEnd(std::int64_t packDuration) const;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&FlashSaleData::isPurchased>("isPurchased"),
        Field<&FlashSaleData::triggerStamp>("triggerStamp"),
        Field<&FlashSaleData::isTriggered>("isTrigger"),
        Field<&FlashSaleData::packType>("packType"),
    };
  }
  bool operator==(const FlashSaleData&) const = default;
};
