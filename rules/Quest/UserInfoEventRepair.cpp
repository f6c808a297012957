#include <algorithm>

#include "core/Data/UserInfoEvent.h"
#include "rules/Quest/QuestHelper.h"

// Older versions could leave the companions of a finished event quest unfinished; they are finished and paid here.
// Only a companion that this repair actually finishes is paid, so a save whose list lacks a companion is not paid
// again every time the event home screen opens.
void UserInfoEvent::CheckFixBugEvent() {
  std::vector<int> questIds;
  for (const QuestData& quest : CurrentQuests) questIds.push_back(quest.id);
  for (int questId : questIds) {
    const std::vector<int>* deps = QuestHelper::GetListQuestIdDepend(questId);
    if (!deps || deps->empty() || deps->front() == 0 || !HasQuestCompleted(questId)) continue;
    for (int depId : *deps) {
      if (HasQuestCompleted(depId)) continue;
      auto dep =
          std::find_if(CurrentQuests.begin(), CurrentQuests.end(), [&](const QuestData& q) { return q.id == depId; });
      if (dep == CurrentQuests.end()) continue;
      dep->SetFinish();
      QuestData finished = *dep;
      SortQuestsIncompleteFirst();
      QuestHelper::PayEventQuestReward(finished);
    }
  }
}
