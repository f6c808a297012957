#pragma once
#include "engine/device/Listeners.h"
#include "engine/scenes/SceneManager.h"

// The game's screen and popup stack, with the main camera. When the first scene has loaded it fixes the display
// settings and opens the two screens that stay for the whole run: the overlay "TopScene" as the menu layer and the
// loading screen.
// Registers those two screens; the others are registered by their subsystems.
class RootScene : public engine::SceneManager {
 public:
  // Opens the first screens, once per run.
  void InitGame();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnFirstSceneLoaded() override;

 private:
  bool isInitGame = false;
  engine::ListenerId pauseListener = 0;
  engine::ListenerId quitListener = 0;
};
