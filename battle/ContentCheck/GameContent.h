#pragma once
#include "battle/ContentCheck/ContentCheck.h"
#include "rules/GameData/ConfigDataManager.h"

// The game's content check: every text, sound, sprite, figure and screen the loaded tables and the game's fixed
// keys name, looked up in the given catalogues.
struct GameContent {
  static ContentReport Check(const ConfigDataManager& configs, ContentCatalogues catalogues);
  // Debug builds run the check over what the engine holds, once the start-up has loaded the tables and registered
  // the shipped figures, and log what is missing.
  static void CheckAtLoad(const ConfigDataManager& configs);
};
