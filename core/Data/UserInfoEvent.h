#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Data/PlayerBase.h"
#include "core/Data/QuestData.h"
#include "core/Data/Records/CloudConverters.h"
#include "core/Data/ResourceData.h"

// The saved record of the monster event: its own units, ages, upgrades, event quests and the start of the current
// event cycle. The event currency lives in the main record's balances.
class UserInfoEvent final : public PlayerBase {
 public:
  // A cycle is 28 days from its start; the event is open during its first seven days.
  static constexpr std::int64_t CycleSeconds = 2419200;
  static constexpr std::int64_t OpenSeconds = 604800;

  // ---- saved ----
  engine::OrderedMap<int, bool> CurrentUnits;
  int CurrentTimeLine = 1;  // saved but never changed: the event has one timeline
  int CurPlayerAgeIndex = 1;
  int HighestEnemyAgeIndex = 1;
  int CurFoodLevel = 1;
  int CurBaseHpLevel = 1;
  std::vector<QuestData> CurrentQuests;  // incomplete ones first
  std::int64_t startEventStamp = 0;      // game-epoch seconds the current cycle started

  // ---- kept only while the application runs ----
  int curEnemyAgeIndex = 0;
  bool isInMonsterEvent = false;

  bool CanPrevious() const { return curEnemyAgeIndex > 1; }
  bool CanNext() const { return curEnemyAgeIndex > 0 && curEnemyAgeIndex < HighestEnemyAgeIndex; }

  // ---- lifecycle ----
  void InitNewPlayer() override;
  void StartNewSession() override;
  // Clamps loaded ages and levels into the event tables, logging each repair.
  void ValidateLoadedRecord();

  // ---- event cycle ----
  bool IsMonsterEventAvailable(std::int64_t& currentStep);
  void ResetMonsterEvent();

  // ---- progression ----
  bool IsMaxAgeInCurrentTimeline() const;
  void EvolvePlayerState(const std::function<void()>& callback = {});
  bool CanEvolveEnemyState() const;
  void EvolveEnemyState();
  bool IsMaxFoodProgression(float& foodSpeed, ResourceData& resourceData) const;
  bool IsMaxBaseHpProgression(float& baseHp, ResourceData& resourceData) const;
  int GetPlayerBaseId() const;
  int GetEnemyBaseId() const;
  void UpdateCurPlayerUnits();

  // ---- event quests ----
  bool IsEventQuestInit() const { return !CurrentQuests.empty(); }
  int GetNumberCompleteEventQuest() const;
  bool HasQuestCompleted(int questId) const;
  bool CalculatorEventQuest(QuestType questType, std::int64_t valueAdd, int& questId);
  void CheckFixBugEvent();

  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserInfoEvent::CurrentUnits, FirestoreDictionaryIntBoolConverterSortByKey>("1", "cur_unit"),
        Field<&UserInfoEvent::CurrentTimeLine>("2", "cur_timeline"),
        Field<&UserInfoEvent::CurPlayerAgeIndex>("3", "cur_player_age"),
        Field<&UserInfoEvent::HighestEnemyAgeIndex>("4", "highest_enemy_age"),
        Field<&UserInfoEvent::CurFoodLevel>("5", "cur_food_lv"),
        Field<&UserInfoEvent::CurBaseHpLevel>("6", "cur_hp_lv"),
        Field<&UserInfoEvent::CurrentQuests>("7", "cur_quest"),
        Field<&UserInfoEvent::startEventStamp>("8", "start_event"),
        PlayerBase::BaseField(),
    };
  }

 private:
  // Clears the line-up and adds the three units of an age row: first unlocked, the others locked.
  void SetLineUp(int ageRowIndex);
  // Incomplete quests first, keeping the order inside both groups.
  void SortQuestsIncompleteFirst();
};
