#pragma once
#include "core/Data/Records/FieldTable.h"

// One owned skill; unlike the other collections its new flag is saved.
struct SkillData {
  int fragmentCount = 0;
  int level = 0;  // 0-based
  bool isNew = true;

  SkillData() = default;
  SkillData(int fragmentCount, int level) : fragmentCount(fragmentCount), level(level) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&SkillData::fragmentCount>("fragmentCount"),
        Field<&SkillData::level>("level"),
        Field<&SkillData::isNew>("isNew"),
    };
  }
  bool operator==(const SkillData&) const = default;
};
