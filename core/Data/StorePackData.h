/*
 * Keeps the saved state of one store pack; UserInfo holds these records in StorePackSaveData under
 * an int key.
 */
#pragma once
#include "core/Data/Records/FieldTable.h"

struct StorePackData {
  int adsCountRemain = 0;  // free ad claims left today
  bool isPurchased = false;

  // Starts with no free claim left and nothing bought.
  StorePackData() = default;
  StorePackData(int adsCountRemain, bool isPurchased) : adsCountRemain(adsCountRemain), isPurchased(isPurchased) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&StorePackData::adsCountRemain>("adsCountRemain"),
        Field<&StorePackData::isPurchased>("isPurchased"),
    };
  }
  bool operator==(const StorePackData&) const = default;
};
