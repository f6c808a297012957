#pragma once

struct DungeonAdsData {
  int adsCountRemain = 0;  // free ad entries left today

  DungeonAdsData() = default;
  explicit DungeonAdsData(int adsCountRemain) : adsCountRemain(adsCountRemain) {}
  bool operator==(const DungeonAdsData&) const = default;
};
