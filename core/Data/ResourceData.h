#pragma once
#include <cstdint>

#include "core/Data/ResourceID.h"

// One amount of one resource: every cost, reward, pack content and reward display.
struct ResourceData {
  ResourceID resourceType{};
  std::int64_t value = 0;
  bool operator==(const ResourceData&) const = default;
};
