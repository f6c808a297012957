/*
 * Sets up what lasts for the whole run: the first two screens, the camera, the application
 * listeners and the display settings. Awake must come before InitGame, which shows by name the
 * screens that Awake registers. The listener ids stored in Awake are what OnDestroy uses to take
 * the listeners back.
 */
#include "startup/RootScene.h"

#include <string>

#include "core/Scenes/TopScene.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Camera.h"
#include "startup/LoadDataScene.h"

void RootScene::Awake() {
  engine::SceneManager::Awake();
  Register(std::string(SceneName::TopScene), TopScene::Build);
  Register(std::string(SceneName::LoadingScene), LoadDataScene::Build);
  // The game's one camera: reward fly-ins and the home screen's sizing need a main camera on every screen.
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  // Without this flag the camera would not outlive the screen during which it was made.
  camera->keepAcrossScreens = true;
  camera->AddComponent<engine::Camera>();
  auto& app = engine::Application::Current();
  pauseListener = app.AddPauseListener([](bool paused) {
    // Only the return from a pause is posted; going into one posts nothing.
    if (!paused) NotificationCenter::Instance().Post(NT::UpdateDevicePause);
  });
  quitListener = app.AddQuitListener([] {
    engine::Debug::Log("Application ending after " + std::to_string(engine::Time::realtimeSinceStartupAsDouble()) +
                       " seconds");
  });
}

// The application object outlives this one, so listeners left behind would keep firing, and a
// second RootScene would post each resume twice.
void RootScene::OnDestroy() {
  auto& app = engine::Application::Current();
  app.RemovePauseListener(pauseListener);
  app.RemoveQuitListener(quitListener);
}

void RootScene::OnFirstSceneLoaded() {
  auto& app = engine::Application::Current();
  app.sleepTimeout = engine::SleepTimeout::NeverSleep;
  app.targetFrameRate = 60;
  app.vSyncCount = 0;
  app.backButtonLeavesApp = false;
  app.SetQualityLevel(1, true);
  InitGame();
}

void RootScene::InitGame() {
  if (isInitGame) return;
  // Set before the screens are shown, so a call arriving while they open returns at the check
  // above.
  isInitGame = true;
  // The menu layer is asked for first, ahead of the loading screen whose showing starts the
  // start-up sequence.
  ShowMenu(std::string(SceneName::TopScene));
  ShowScreen(std::string(SceneName::LoadingScene));
}
