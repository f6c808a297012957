#pragma once
#include <vector>

#include "core/Data/SoftTutorialType.h"

struct UserTutorial {
  std::vector<int> listTutorialCompleted;  // SoftTutorialType values

  bool IsComplete(SoftTutorialType type) const;
  // Records the step once and hides its tutorial arrow.
  void Complete(SoftTutorialType type);
  bool operator==(const UserTutorial&) const = default;
};
