#pragma once
#include "rules/Stat/StatDictionary.h"

// What a projectile reads of the object that fired it: its live stat table.
class IGetStat {
 public:
  virtual ~IGetStat() = default;
  virtual StatDictionary& GetStats() = 0;
};
