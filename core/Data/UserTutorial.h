#pragma once
#include <vector>

#include "core/Data/Records/FieldTable.h"
#include "core/Data/SoftTutorialType.h"

struct UserTutorial {
  std::vector<int> listTutorialCompleted;  // SoftTutorialType values

  bool IsComplete(SoftTutorialType type) const;
  // Records the step once and hides its tutorial arrow.
  void Complete(SoftTutorialType type);
  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserTutorial::listTutorialCompleted>("0", "tut_completed"),
    };
  }
  bool operator==(const UserTutorial&) const = default;
};
