/*
 * Numbers the quest goals and pairs each with its text name. Device JSON stores the number and
 * accepts the name on reading, so changing a number alters the meaning of saved quests.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Goal kind of a daily or event quest; None closes the daily quest list.
enum class QuestType : int {
  None = -1,
  SpawnUnit1 = 0,
  SpawnUnit2 = 1,
  SpawnUnit3 = 2,
  WatchAds = 3,
  CollectGold = 4,
  ProduceFood = 5,
  DefeatEnemy = 6,
  SpawnAnyUnit = 7,
  UnlockUnit2 = 8,
  UnlockUnit3 = 9,
  DefeatAge = 10,
};

template <>
struct engine::EnumNames<QuestType> {
  // Raise the count with each new member; a slot left unfilled would pair SpawnUnit1 with an empty
  // name.
  static constexpr std::array<std::pair<QuestType, std::string_view>, 12> values{{
      {QuestType::None, "None"},
      {QuestType::SpawnUnit1, "SpawnUnit1"},
      {QuestType::SpawnUnit2, "SpawnUnit2"},
      {QuestType::SpawnUnit3, "SpawnUnit3"},
      {QuestType::WatchAds, "WatchAds"},
      {QuestType::CollectGold, "CollectGold"},
      {QuestType::ProduceFood, "ProduceFood"},
      {QuestType::DefeatEnemy, "DefeatEnemy"},
      {QuestType::SpawnAnyUnit, "SpawnAnyUnit"},
      {QuestType::UnlockUnit2, "UnlockUnit2"},
      {QuestType::UnlockUnit3, "UnlockUnit3"},
      {QuestType::DefeatAge, "DefeatAge"},
  }};
};
