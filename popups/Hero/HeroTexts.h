#pragma once
#include <string>

// The texts of a hero panel: the localized name, and the hero's strength as percentages of the player's first
// unit's damage and health. A hero missing from the hero table has empty texts.
struct HeroTexts {
  static std::string Name(int heroId);
  static std::string Stat(int heroId);
};
