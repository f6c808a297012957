#pragma once

// The time scale a speed control asks for: the fast speed while it is switched on and a fight runs, else normal.
// Only a shown control applies it, so a hidden one cannot undo the speed the shown one set.
struct GameSpeedRule {
  static void UpdateGameSpeed(bool isSpeedUp);
};
