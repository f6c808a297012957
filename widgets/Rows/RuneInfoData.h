#pragma once
#include <functional>

// The rune info popup's payload: the owned rune to show, and what to run after each of its level-ups (may be empty).
struct RuneInfoData {
  int runeId = 0;
  std::function<void()> upgradeAction;
};
