#pragma once

// The sources of the player's stat bonuses that a boost summary shows; None is all of them together.
enum class GroupBoostInclude : int {
  None = 0,
  Rune = 1,
  Talent = 2,
  Equipment = 3,
  Hero = 4,
};
