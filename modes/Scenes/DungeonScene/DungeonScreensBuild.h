#pragma once
#include "engine/scenes/SceneManager.h"

// The three dungeon battle screens and their entry popups, by their SceneNames.
void RegisterDungeonScreens(engine::SceneManager& scenes);
