/*
 * Holds the remaining ad entries as a small record that lists its own fields by name.
 */
#pragma once
#include "core/Data/Records/FieldTable.h"

struct DungeonAdsData {
  int adsCountRemain = 0;  // free ad entries left today

  DungeonAdsData() = default;
  // Explicit, so a plain int does not silently convert to a record.
  explicit DungeonAdsData(int adsCountRemain) : adsCountRemain(adsCountRemain) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&DungeonAdsData::adsCountRemain>("adsCountRemain"),
    };
  }
  bool operator==(const DungeonAdsData&) const = default;
};
