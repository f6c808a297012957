#pragma once

struct StorePackData {
  int adsCountRemain = 0;  // free ad claims left today
  bool isPurchased = false;

  StorePackData() = default;
  StorePackData(int adsCountRemain, bool isPurchased) : adsCountRemain(adsCountRemain), isPurchased(isPurchased) {}
  bool operator==(const StorePackData&) const = default;
};
