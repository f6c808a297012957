/*
 * Passes game events on to the current daily quest. Both checks run before CalculatorQuest, so a
 * rejected event neither changes the quest nor posts a notification.
 */
#include "core/Data/Player.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/Common/FightStateHooks.h"
#include "rules/Quest/QuestHelper.h"

void QuestHelper::UpdateQuest(QuestType questType, std::int64_t valueAdd) {
  UserInfo& user = Player::CurrentUser();
  if (user.BattleCount < Constants::QUEST_LOCK_CONDITION) return;
  if (questType != QuestType::WatchAds && FightStateHooks::CurrentGameState() != GameState::Battle) return;
  if (user.CalculatorQuest(questType, valueAdd)) NotificationCenter::Instance().Post(NT::QuestChange);
}
