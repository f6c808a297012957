#pragma once
#include "battle/ContentCheck/ContentCheck.h"
#include "rules/GameData/ConfigDataManager.h"

// Every content key the game names, handed to a check with the table row or constant that names it.
struct GameContentKeys {
  // Keys that follow from the design tables: names, icons, backgrounds, sounds and figures of their rows.
  static void NameTableKeys(ContentCheck& check, const ConfigDataManager& configs);
  // Keys of the constant tables (LocalizeKeys, SoundName, AtlasPath, ButtonName, TipsKey, SceneName), of the key
  // families built from enumeration names, and the screens' and the battle's fixed keys.
  static void NameFixedKeys(ContentCheck& check);
};
