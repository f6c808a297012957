#pragma once
#include <string>
#include <utility>

#include "core/Data/GameEnums.h"

// The skill popup's stat line of one skill level.
struct SkillDataUI {
  std::string description;

  explicit SkillDataUI(std::string description) : description(std::move(description)) {}
};

// Turns a skill's level rows into its stat line.
class ISkillDataUIItem {
 public:
  virtual ~ISkillDataUIItem() = default;
  virtual SkillDataUI GetSkillDataUI(SkillType skillType, int skillLevel) = 0;
};
