/*
 * Keeps finished tutorial steps as a list of enum numbers and announces each newly finished one.
 */
#include "core/Data/UserTutorial.h"

#include <algorithm>
#include <string>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"

bool UserTutorial::IsComplete(SoftTutorialType type) const {
  return std::find(listTutorialCompleted.begin(), listTutorialCompleted.end(), static_cast<int>(type)) !=
         listTutorialCompleted.end();
}

void UserTutorial::Complete(SoftTutorialType type) {
  if (IsComplete(type)) return;
  // Stored before the post, so a listener that asks IsComplete gets true.
  listTutorialCompleted.push_back(static_cast<int>(type));
  NotificationCenter::Instance().Post(std::string(NT::TutorialDeActive) + engine::EnumToString(type));
}
