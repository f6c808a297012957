#pragma once

namespace engine {
class SceneManager;
}

// Registers the battle screens and the battle popups under their scene names.
void RegisterModesScreens(engine::SceneManager& scenes);
