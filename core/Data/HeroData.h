#pragma once

#include "core/Data/HeroStatus.h"

struct HeroData {
  HeroStatus heroStatus = HeroStatus::Available;

  HeroData() = default;
  explicit HeroData(HeroStatus heroStatus) : heroStatus(heroStatus) {}
  bool operator==(const HeroData&) const = default;
};
