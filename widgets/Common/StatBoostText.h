#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/Stat/StatDictionary.h"

// The boost summaries' text: one line per stat whose value is above 0, in the table's order.
struct StatBoostText {
  using Line = std::function<std::string(StatType, float)>;

  // "<stat name> x<value as C2>\n": factors (hero equipment, runes).
  static std::string Factor(StatType stat, float value);
  static std::string Lines(const StatDictionary& stats, const Line& line);
  // The text, and the note object shown instead when there is no line.
  static void Show(const std::string& text, engine::Text& statInfo, engine::GameObject* notifyObject);
};
