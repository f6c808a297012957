#pragma once

namespace engine {
class SceneManager;
}

// Registers the popups of the popups subsystem under their scene names.
void RegisterPopupsScreens(engine::SceneManager& scenes);
