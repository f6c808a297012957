#pragma once
#include "core/Data/Records/FieldTable.h"

// One owned equipment item. isNew is not saved; a record read back is marked new.
struct EqmData {
  int numberFragment = 0;
  int level = 0;  // 0-based, shown as level + 1
  bool isNew = true;

  EqmData() = default;
  EqmData(int numberFragment, int level, bool /*isInUse*/) : numberFragment(numberFragment), level(level) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&EqmData::numberFragment>("numberFragment"),
        Field<&EqmData::level>("level"),
    };
  }
  bool operator==(const EqmData&) const = default;
};
