/*
 * Points the shared unit card at the event record: its unit map and, after a paid unlock, its
 * quest under the current event age.
 */
#include "home/MonsterUpgrade/EventCharacterItemView.h"

#include "core/Data/Player.h"
#include "rules/Quest/QuestHelper.h"

engine::OrderedMap<int, bool>& EventCharacterItemView::Units() const { return Player::CurrentUserEvent().CurrentUnits; }

void EventCharacterItemView::OnUnlockPaid() {
  QuestHelper::UpdateEventQuest(questType, Player::CurrentUserEvent().CurPlayerAgeIndex);
}
