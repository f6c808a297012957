/*
 * Keeps the event quests in the event record and pays for them. UpdateEventQuest passes progress
 * to the record, which hands back the id of a completed quest; that quest is then fetched and
 * paid. Payment changes the balance first and shows the toast and fly-in afterwards. Resetting
 * empties the list, which is the condition for generating it again.
 */
#include <algorithm>

#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"

void QuestHelper::GenerateListQuestEventIfNeeded() {
  UserInfoEvent& event = Player::CurrentUserEvent();
  // Quests already present keep their progress and the amounts computed when they were made.
  if (!event.CurrentQuests.empty()) return;
  for (const QuestConfigElement& row : DesignTableOf<QuestDataConfig>().eventElements)
    event.CurrentQuests.emplace_back(row.id, row.questType, GetValueQuestRequired(row), 0);
}

void QuestHelper::UpdateEventQuest(QuestType questType, std::int64_t valueAdd) {
  UserInfoEvent& event = Player::CurrentUserEvent();
  if (!event.isInMonsterEvent) return;
  int questId = -1;
  // questId is only used when this returns true; the quest itself is then looked up by that id.
  if (!event.CalculatorEventQuest(questType, valueAdd, questId)) return;
  if (std::optional<QuestData> quest = GetQuestData(questId)) PayEventQuestReward(*quest);
}

void QuestHelper::PayEventQuestReward(const QuestData& questData) {
  ResourceData reward = GetResourceEventReward(questData.id);
  // The balance changes here without the counter, so that the fly-in can count up to it later.
  Player::CurrentUser().AddResource(reward.resourceType, reward.value, false);
  // The reward is captured by value because the callback may run after this method has returned.
  // With a balance of 120 after a reward of 20, the count starts at 100.
  ToastManager::Instance()->Show(GetEventQuestDescription(questData), reward, [reward] {
    // The counter counts up by the reward, from the balance it had before it.
    std::int64_t before = Player::CurrentUser().GetResource(ResourceID::MonsterCoin) - reward.value;
    ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3{0, 0, 0},
                                                             Constants::SPREAD_VALUE_RESOURCE_VISUAL, before);
  });
}

// Returns a copy, so changing the result does not change the quest in the event record.
std::optional<QuestData> QuestHelper::GetQuestData(int questId) {
  const auto& quests = Player::CurrentUserEvent().CurrentQuests;
  auto it = std::find_if(quests.begin(), quests.end(), [&](const QuestData& q) { return q.id == questId; });
  return it == quests.end() ? std::nullopt : std::optional<QuestData>(*it);
}

void QuestHelper::ResetEventQuestData() { Player::CurrentUserEvent().CurrentQuests.clear(); }
