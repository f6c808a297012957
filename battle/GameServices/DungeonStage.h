#pragma once
#include "rules/GameData/DungeonConfig.h"

// The rows of the dungeon table, by position.
enum class DungeonRow : int { Zombie = 0, Legend = 1, Boss = 2 };

// Stage `ageIndex` (counted from 1) of a dungeon; throws std::out_of_range naming the dungeon and the stage when
// the table does not hold it.
const DungeonAgeData& RequireDungeonStage(DungeonRow row, int ageIndex);
// The stage of the dungeon the player chose (counted from 1, 0 before any choice).
int CurrentDungeonStage(DungeonRow row);
// The player's base in the dungeon's chosen stage.
int DungeonPlayerBaseId(DungeonRow row);
