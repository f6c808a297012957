#pragma once
#include <string>
#include <vector>

#include "app/play/ScreenWidgets.h"

// The fight as text while one is on, else empty: the player's base and the enemy's (the boss in the Boss dungeon),
// the food, the speed, and the lane as one line from the player's base to the enemy's with each side's units
// placed by x; at its end "won" or "lost" with the battle's coins.
std::string BattleText();
// The lane alone: `width` cells between the two bases, '>' the player's units, '<' the enemy's, 'x' both.
std::string LaneText(int width);
// Labels the fight's own buttons as a player reads them: a unit button by its unit's name and food cost, a skill
// button by its skill.
void LabelBattleWidgets(std::vector<ScreenWidget>& widgets);
