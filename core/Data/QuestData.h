/*
 * Holds one quest's goal and counter, compares them for completion, and lists its members in the
 * table that both saved forms use.
 */
#pragma once
#include <cstdint>

#include "core/Data/QuestType.h"
#include "core/Data/Records/FieldTable.h"

// One daily or event quest.
struct QuestData {
  int id = 0;
  QuestType questType = QuestType::SpawnUnit1;
  std::int64_t required = 0;
  std::int64_t progress = 0;

  QuestData() = default;
  QuestData(int id, QuestType questType, int required, int progress)
      : id(id), questType(questType), required(required), progress(progress) {}

  // The empty record counts as complete.
  bool IsComplete() const { return progress >= required; }
  // Sets the counter to exactly the goal, so a surplus is lost too: progress 7 of 5 becomes 5.
  void SetFinish() { progress = required; }
  static constexpr auto Fields() {
    return std::tuple{
        Field<&QuestData::id>("id", "id"),
        Field<&QuestData::questType>("questType", "type"),
        Field<&QuestData::required>("required", "required"),
        Field<&QuestData::progress>("progress", "progress"),
    };
  }
  bool operator==(const QuestData&) const = default;
};
