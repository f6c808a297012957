#pragma once
#include <string>

// The fight as text while one is on, else empty: both bases' hit points, the food, the speed, and the lane as one
// line from the player's base to the enemy's with each side's units placed by x.
std::string BattleText();
// The lane alone: `width` cells between the two bases, '>' the player's units, '<' the enemy's, 'x' both.
std::string LaneText(int width);
