/*
 * Saves the group and level of one talent node; UserInfo keeps these records in TalentData, under
 * an int key the record itself does not repeat.
 */
#pragma once
#include "core/Data/Records/FieldTable.h"

struct TalentNodeData {
  int groupIndex = 0;
  int currentLevel = 0;

  TalentNodeData() = default;
  TalentNodeData(int groupIndex, int currentLevel) : groupIndex(groupIndex), currentLevel(currentLevel) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&TalentNodeData::groupIndex>("groupIndex"),
        Field<&TalentNodeData::currentLevel>("currentLevel"),
    };
  }
  bool operator==(const TalentNodeData&) const = default;
};
