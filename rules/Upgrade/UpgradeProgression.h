#pragma once
#include "core/Data/ResourceData.h"

// The food-production and base-HP rows of a 1-based upgrade level, shared by the campaign and the event record.
// The values come from the row of the level (clamped into the table, so a bad level never reads past it); the
// result says whether the level is the last row.
bool FoodProgression(int level, float& foodSpeed, ResourceData& resourceData);
bool BaseHpProgression(int level, float& baseHp, ResourceData& resourceData);
