/*
 * Advances and pays the player's one current daily quest. Progress is added only while the quest
 * is unfinished and of the reported type; claiming then pays its reward and puts the next quest in
 * its place.
 */
#include "core/Data/RecordHooks.h"
#include "core/Data/UserInfo.h"
#include "rules/Quest/QuestHelper.h"

bool UserInfo::CalculatorQuest(QuestType questType, std::int64_t valueAdd) {
  if (CurrentQuest.IsComplete() || CurrentQuest.questType != questType) return false;
  CurrentQuest.progress += valueAdd;
  return true;
}

bool UserInfo::ClaimCurrentQuest(std::optional<ResourceData>& reward) {
  reward.reset();
  // The closing entry counts as complete but is never paid, whoever calls.
  if (!CurrentQuest.IsComplete() || CurrentQuest.questType == QuestType::None) return false;
  reward = QuestHelper::GetResourceReward(CurrentQuest.id);
  AddResource(reward->resourceType, reward->value, false);
  std::string resourceName = engine::EnumToString(reward->resourceType);
  RecordHooks::TrackEarnResource("Resource", resourceName, resourceName, "DailyQuest",
                                 engine::EnumToString(CurrentQuest.questType), reward->value,
                                 GetResource(reward->resourceType));
  // Replaced last, because the reward lookup and the tracking call above still read the id and
  // type of the quest being claimed.
  CurrentQuest = QuestHelper::GetNextDailyQuest();
  return true;
}
