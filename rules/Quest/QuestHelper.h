#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Data/QuestData.h"
#include "core/Data/ResourceData.h"
#include "rules/GameData/QuestDataConfig.h"

// Daily and event quest rules over the quest table.
class QuestHelper {
 public:
  // Stands for the end of the day's quests; counts as complete and is never claimed.
  static QuestData EndOfDayQuest() { return QuestData(-1, QuestType::None, 0, 999); }

  // Today's quest ids: drawn ones in a random order, the first-game coin quest first while no quest was ever
  // completed, and the watch-ads quest inserted at a random early position.
  static std::vector<int> GenDailyQuest();
  static QuestData GetFirstDailyQuest(const std::vector<int>& questId);
  // A fresh quest (progress 0) for a daily row id.
  static QuestData GetDailyQuestData(int id);
  // The quest after the current daily one, or the end-of-day marker.
  static QuestData GetNextDailyQuest();
  static ResourceData GetResourceReward(int currentQuestID);
  static ResourceData GetResourceEventReward(int currentQuestID);
  // checkFinish of the event row; nullptr when there is no such row.
  static const std::vector<int>* GetListQuestIdDepend(int questId);
  // The localized text of an event quest: unit name, required age, or progress and required in plain numbers.
  static std::string GetEventQuestDescription(const QuestData& questData);
  // The required amount of a new quest: fixedRequired when above 0, else computed from the player's state.
  static int GetValueQuestRequired(const QuestConfigElement& element);

  // ---- progress, texts and event quests (QuestHelperProgress.cpp, QuestHelperTexts.cpp, QuestHelperEvent.cpp) ----
  // Progress of the current daily quest, from the sixth battle on and in the campaign battle only (watched ads count
  // anywhere); posts NT::QuestChange only when the quest counted.
  static void UpdateQuest(QuestType questType, std::int64_t valueAdd);
  // The localized text of a daily quest, numbers in the short format.
  static std::string GetDescription(const QuestData& questData);
  // Creates the event quests, one per event row, unless the event record holds some.
  static void GenerateListQuestEventIfNeeded();
  // While the event window is open: progress of the event quests; a quest that completes pays its reward at once
  // and shows it in a toast, after which the reward flies to its counter.
  static void UpdateEventQuest(QuestType questType, std::int64_t valueAdd);
  // Pays a completed event quest's reward without a counter update and shows it: a quest toast with the quest's
  // text, then the fly-in counting up from the MonsterCoin balance before the reward.
  static void PayEventQuestReward(const QuestData& questData);
  // The event quest with that id; none when the event record has no such quest.
  static std::optional<QuestData> GetQuestData(int questId);
  static void ResetEventQuestData();
};
