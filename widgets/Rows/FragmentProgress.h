#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The level progress of a collected item (equipment, rune, skill): the fragments gathered within the current level
// against the fragments the level asks for, from the cumulative thresholds of the level before (`lo`) and of the
// level (`hi`). The last level has the largest int as its threshold and reads "max_level".
struct FragmentProgress {
  // "{0}/{1}" or "max_level" in the text; the fill is have / need, green when enough, else grey; the upgrade mark
  // (optional) shows when enough. A level that asks for nothing shows a full bar.
  static void Show(int numberFragment, int lo, int hi, engine::Text& text, engine::Image& fill,
                   engine::GameObject* upgradeMark);
};
