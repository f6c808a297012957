/*
 * Numbers the soft tutorial steps and gives each its name through an EnumNames specialisation. A
 * new step needs a number not used before, since a reused one would look completed to players who
 * finished the old step.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Soft tutorial steps; completed ones are saved by value.
enum class SoftTutorialType : int {
  FirstBattle = 0,
  FirstUnit = 1,
  FirstUpgrade = 2,
  FirstEvolution = 3,
  FirstGacha = 4,
  FirstUpgradeTab = 5,
  DailyQuest = 6,
  FreeFood = 7,
  LuckyWheel = 8,
};

template <>
struct engine::EnumNames<SoftTutorialType> {
  // Raise the count together with the rows; a count larger than the rows leaves value-initialised
  // pairs, whose key 0 equals FirstBattle.
  static constexpr std::array<std::pair<SoftTutorialType, std::string_view>, 9> values{{
      {SoftTutorialType::FirstBattle, "FirstBattle"},
      {SoftTutorialType::FirstUnit, "FirstUnit"},
      {SoftTutorialType::FirstUpgrade, "FirstUpgrade"},
      {SoftTutorialType::FirstEvolution, "FirstEvolution"},
      {SoftTutorialType::FirstGacha, "FirstGacha"},
      {SoftTutorialType::FirstUpgradeTab, "FirstUpgradeTab"},
      {SoftTutorialType::DailyQuest, "DailyQuest"},
      {SoftTutorialType::FreeFood, "FreeFood"},
      {SoftTutorialType::LuckyWheel, "LuckyWheel"},
  }};
};
