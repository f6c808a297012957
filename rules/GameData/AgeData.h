#pragma once
#include <cstdint>
#include <string>

#include "core/Data/ResourceData.h"
#include "rules/GameData/TableReader.h"

// One side of an age: its three unit slots and its base.
struct DetailAge {
  int firstUnit = 0;
  int secondUnit = 0;
  int thirdUnit = 0;
  int baseId = 0;
  // Player side: the base-HP upgrade level the player's base has on entering the age.
  int baseLevel = 0;

  static DetailAge Read(const TableReader& r);
};

// One age of the campaign or of the monster event.
struct AgeData {
  int ageId = 0;
  int bgId = 0;
  int iconId = 0;
  // Position in its timeline, from 1.
  int age = 0;
  std::string ambienceId;
  DetailAge enemyUnit;
  DetailAge playerUnit;
  std::int64_t compensateCoin = 0;
  // Price of evolving from this age to the next.
  ResourceData evolveData;

  static AgeData Read(const TableReader& r);
};
