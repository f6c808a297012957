/*
 * Keeps the player's run through the monster event: its open window, the player and enemy ages,
 * the line-up and the event quests. Ages count from 1 while table rows count from 0, so a line-up
 * is set with the age minus one. Ages and levels live in this record, but the evolution price and
 * the event coins belong to the main user record.
 */
#include "core/Data/UserInfoEvent.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Upgrade/UpgradeProgression.h"

namespace {

const std::vector<AgeData>& EventAges() { return DesignTableOf<MonsterTimelineConfig>().items; }

// Event quests whose progress is set to the reported value, and only when it equals the target.
bool IsExactValueQuest(QuestType type) {
  return type == QuestType::UnlockUnit2 || type == QuestType::UnlockUnit3 || type == QuestType::DefeatAge;
}

}  // namespace

void UserInfoEvent::InitNewPlayer() {
  PlayerBase::InitNewPlayer();
  if (CurrentUnits.empty()) SetLineUp(0);
}

// The chosen enemy age starts each session at the highest one reached, whatever was picked before.
void UserInfoEvent::StartNewSession() {
  PlayerBase::StartNewSession();
  curEnemyAgeIndex = HighestEnemyAgeIndex;
}

// The units are cleared before the index is tested, so an index outside the table leaves an empty
// line-up. Otherwise the first unit starts unlocked and the other two locked.
void UserInfoEvent::SetLineUp(int ageRowIndex) {
  CurrentUnits.clear();
  const auto& ages = EventAges();
  if (ageRowIndex < 0 || ageRowIndex >= static_cast<int>(ages.size())) return;
  const DetailAge& lineUp = ages[static_cast<std::size_t>(ageRowIndex)].playerUnit;
  CurrentUnits.Set(lineUp.firstUnit, true);
  CurrentUnits.Set(lineUp.secondUnit, false);
  CurrentUnits.Set(lineUp.thirdUnit, false);
}

// Also changes the record: once more than CycleSeconds have passed since the start, the new cycle
// starts at this call, not where the old one ended. currentStep receives the seconds left of the
// open part and is zero or negative for the closed rest.
bool UserInfoEvent::IsMonsterEventAvailable(std::int64_t& currentStep) {
  std::int64_t now = TimeConstant::TotalSecond(TimeManager::Now());
  if (startEventStamp + CycleSeconds < now) startEventStamp = now;
  currentStep = startEventStamp + OpenSeconds - now;
  return currentStep > 0 && currentStep < OpenSeconds;
}

void UserInfoEvent::ResetMonsterEvent() {
  SetLineUp(0);
  CurPlayerAgeIndex = 1;
  HighestEnemyAgeIndex = 1;
  // The chosen age too, or the next cycle of this run would fight an age it has not reached.
  curEnemyAgeIndex = 1;
  CurFoodLevel = 1;
  CurBaseHpLevel = 1;
}

bool UserInfoEvent::IsMaxAgeInCurrentTimeline() const {
  return CurPlayerAgeIndex == static_cast<int>(EventAges().size());
}

void UserInfoEvent::EvolvePlayerState(const std::function<void()>& callback) {
  const auto& ages = EventAges();
  // Past the last row as well as at it: nothing to evolve into.
  if (IsMaxAgeInCurrentTimeline() || CurPlayerAgeIndex < 1 || CurPlayerAgeIndex >= static_cast<int>(ages.size()))
    return;
  // The price stands in the row being left and the base level in the row being entered: from age 2
  // the price comes from index 1 and the level from index 2.
  const AgeData& row = ages[static_cast<std::size_t>(CurPlayerAgeIndex - 1)];
  UserInfo& user = Player::CurrentUser();
  user.AddResource(row.evolveData.resourceType, -row.evolveData.value, true);
  curEnemyAgeIndex = 1;
  CurPlayerAgeIndex += 1;
  HighestEnemyAgeIndex = 1;
  CurFoodLevel = 1;
  CurBaseHpLevel = ages[static_cast<std::size_t>(CurPlayerAgeIndex - 1)].playerUnit.baseLevel;
  // Cleared only after the price has been taken, so that no event coins carry over into the new
  // age.
  user.SetResource(ResourceID::MonsterCoin, 0);
  UpdateCurPlayerUnits();
  NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
  if (callback) callback();
}

void UserInfoEvent::UpdateCurPlayerUnits() { SetLineUp(CurPlayerAgeIndex - 1); }

// Only a fight at the highest age reached can open another, so replaying an earlier age gives no
// progress.
bool UserInfoEvent::CanEvolveEnemyState() const {
  return HighestEnemyAgeIndex < static_cast<int>(EventAges().size()) && HighestEnemyAgeIndex == curEnemyAgeIndex;
}

void UserInfoEvent::EvolveEnemyState() {
  HighestEnemyAgeIndex += 1;
  curEnemyAgeIndex = HighestEnemyAgeIndex;
}

bool UserInfoEvent::IsMaxFoodProgression(float& foodSpeed, ResourceData& resourceData) const {
  return FoodProgression(CurFoodLevel, foodSpeed, resourceData);
}

bool UserInfoEvent::IsMaxBaseHpProgression(float& baseHp, ResourceData& resourceData) const {
  return BaseHpProgression(CurBaseHpLevel, baseHp, resourceData);
}

// Matches the row's own age field, not its position, and gives 0 when no row has that age.
int UserInfoEvent::GetPlayerBaseId() const {
  for (const AgeData& row : EventAges())
    if (row.age == CurPlayerAgeIndex) return row.playerUnit.baseId;
  return 0;
}

int UserInfoEvent::GetEnemyBaseId() const {
  for (const AgeData& row : EventAges())
    if (row.age == curEnemyAgeIndex) return row.enemyUnit.baseId;
  return 0;
}

int UserInfoEvent::GetNumberCompleteEventQuest() const {
  return static_cast<int>(
      std::count_if(CurrentQuests.begin(), CurrentQuests.end(), [](const QuestData& q) { return q.IsComplete(); }));
}

bool UserInfoEvent::HasQuestCompleted(int questId) const {
  auto it =
      std::find_if(CurrentQuests.begin(), CurrentQuests.end(), [&](const QuestData& q) { return q.id == questId; });
  return it != CurrentQuests.end() && it->IsComplete();
}

// Stable, so the quests keep their order within the incomplete and the complete group.
void UserInfoEvent::SortQuestsIncompleteFirst() {
  std::stable_partition(CurrentQuests.begin(), CurrentQuests.end(), [](const QuestData& q) { return !q.IsComplete(); });
}

// Credits only the first unfinished quest of the type. An exact-value quest with target 3 ignores
// a report of 2 and takes 3 as its progress; any other at 4 grows to 7 with a report of 3. When no
// quest is credited, questId becomes -1.
bool UserInfoEvent::CalculatorEventQuest(QuestType questType, std::int64_t valueAdd, int& questId) {
  for (QuestData& quest : CurrentQuests) {
    if (quest.questType != questType || quest.IsComplete()) continue;
    if (IsExactValueQuest(questType)) {
      if (valueAdd != quest.required) continue;
      quest.progress = valueAdd;
    } else {
      quest.progress += valueAdd;
    }
    questId = quest.id;
    // The id and the result are read before sorting, since the sort can move another quest under
    // this reference. Returning right after it also keeps the loop from going on over a changed
    // order.
    bool complete = quest.IsComplete();
    SortQuestsIncompleteFirst();
    return complete;
  }
  questId = -1;
  return false;
}
