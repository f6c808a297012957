#pragma once

// Handed to the double-coin popup at the end of a campaign battle; the caller fills every field.
struct DataForTips {
  bool isWin = false;
  int age = 0;  // the enemy age index of the battle, after the win's evolution
  int timline = 0;
  int battleCount = 0;
};
