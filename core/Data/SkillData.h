#pragma once

// One owned skill; unlike the other collections its new flag is saved.
struct SkillData {
  int fragmentCount = 0;
  int level = 0;  // 0-based
  bool isNew = true;

  SkillData() = default;
  SkillData(int fragmentCount, int level) : fragmentCount(fragmentCount), level(level) {}
  bool operator==(const SkillData&) const = default;
};
