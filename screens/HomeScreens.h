#pragma once
#include "engine/scenes/SceneManager.h"

// Registers the screens of the home subsystem with the game's screen stack.
void RegisterHomeScreens(engine::SceneManager& manager);
