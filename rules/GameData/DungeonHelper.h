#pragma once

#include "rules/GameData/DungeonConfig.h"

// Lookups into the dungeon table shared by the dungeon cards, the entry popups, the daily reset and the battle.
class DungeonHelper {
 public:
  // The timeline each dungeon opens above (Zombie, Legend, Boss: the dungeon rows 0, 1 and 2).
  static constexpr int ZombieAboveTimeline = 1;
  static constexpr int LegendAboveTimeline = 6;
  static constexpr int BossAboveTimeline = 14;

  // The first dungeon row with that mode id; nullptr when none.
  static const DungeonModeData* GetDungeonModeData(int modeId);
  // firstUnit of the first Zombie stage (dungeon row 0) with that age; 0 when none.
  static int GetZombieFirstUnitId(int age);
  // The same on the Legend stages (dungeon row 1).
  static int GetLegendFirstUnitId(int age);

  // Whether a dungeon deserves the dungeon page's red dot: keys or free ad entries left, and its timeline reached.
  static bool CanDungeonZombieNotify();
  static bool CanDungeonLegendNotify();
  static bool CanDungeonBossNotify();
  // Posts the dungeon page's red dot: on while a dungeon can be entered or the page was never opened.
  static void UpdateDungeonNotify();
};
