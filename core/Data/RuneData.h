#pragma once
#include "core/Data/Records/FieldTable.h"

// One owned rune. isNew is not saved; the empty constructor leaves it false, so a record read back is not new.
struct RuneData {
  int numberFragment = 0;
  int level = 0;  // 0-based
  bool isNew = false;

  RuneData() = default;
  RuneData(int numberFragment, int level) : numberFragment(numberFragment), level(level), isNew(true) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&RuneData::numberFragment>("numberFragment"),
        Field<&RuneData::level>("level"),
    };
  }
  bool operator==(const RuneData&) const = default;
};
