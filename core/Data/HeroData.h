/*
 * Holds a hero's status as a one-field record.
 */
#pragma once

#include "core/Data/HeroStatus.h"
#include "core/Data/Records/FieldTable.h"

struct HeroData {
  /* Needs an explicit default, because HeroStatus has no member with value zero. */
  HeroStatus heroStatus = HeroStatus::Available;

  HeroData() = default;
  explicit HeroData(HeroStatus heroStatus) : heroStatus(heroStatus) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&HeroData::heroStatus>("heroStatus"),
    };
  }
  bool operator==(const HeroData&) const = default;
};
