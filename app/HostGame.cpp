#include "app/HostGame.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Scenes/LoadDataScene.h"
#include "core/Scenes/RootScene.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "sdk/Sdk.h"
#include "services/OnlineServicesFacade.h"

namespace {

// Stands in for the home screen until it exists: the start-up ends on a registered, empty controller.
class BareHomeScene : public engine::Controller {};

void ConfigureDevice(const HostOptions& options) {
  auto& app = engine::Application::Current();
  app.persistentDataPath = std::filesystem::absolute(options.dataDir).lexically_normal().string();
  if (!options.assetsDir.empty()) engine::ContentLoader::Current().SetAssetsRoot(options.assetsDir);
  if (!options.configFile.empty()) BuildSettings::SetFile(options.configFile);
  RijndaelCryptoAlgorithm::ResetKey();  // read from the settings this run names
}

void ScriptSdks(const SdkOptions& options) {
  auto& registry = sdk::Sdk::Current();
  auto ads = std::make_shared<sdk::SimAdsSdk>();
  ads->fills = options.adsReady;
  registry.Set<sdk::IAdsSdk>(ads);
  auto store = std::make_shared<sdk::SimStoreSdk>();
  store->available = options.storeReady;
  registry.Set<sdk::IStoreSdk>(store);
  auto& auth = dynamic_cast<sdk::SimAuth&>(registry.Get<sdk::IAuth>());
  if (options.signInFails) auth.anonymousOutcome = sdk::SimAuth::Outcome::AuthError;
}

RootScene* BuildFirstScene() {
  auto* root = engine::GameObject::Create("RootScene")->AddComponent<RootScene>();
  root->Register(std::string(SceneName::HomeScene),
                 [](engine::GameObject& object) { return object.AddComponent<BareHomeScene>(); });
  engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  return root;
}

// The cause of a start-up that has failed; empty while it runs or after it succeeded.
std::string StartupFailure(const RootScene& root) {
  auto* loading = root.Find<LoadDataScene>(std::string(SceneName::LoadingScene));
  if (!loading || !loading->CurrentStartup().IsCompleted()) return {};
  try {
    loading->CurrentStartup().Result();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace

int RunHostGame(const HostOptions& options) {
  engine::Engine engine;
  engine::Random::InitState(options.seed);
  ConfigureDevice(options);
  ScriptSdks(options.sdk);
  RegisterOnlineServices();
  RootScene* root = BuildFirstScene();

  const float dt = engine::Engine::kDefaultDelta;
  auto next = std::chrono::steady_clock::now();
  bool home = false;
  while (engine.time().unscaledTime < options.seconds) {
    engine.Step(dt);
    if (!home && root->CurrentScreenName() == SceneName::HomeScene) {
      home = true;
      std::cout << "lanebattle: " << SceneName::HomeScene << " after " << engine.time().frameCount << " frames\n";
    }
    if (!home) {
      if (std::string failure = StartupFailure(*root); !failure.empty()) {
        std::cerr << "lanebattle: start-up failed: " << failure << "\n";
        return 1;
      }
    }
    if (options.realtime) {
      next += std::chrono::microseconds(static_cast<long long>(dt * 1e6));
      std::this_thread::sleep_until(next);
    }
  }
  // The application closes: the quit save runs.
  engine::Application::Current().RaiseQuit();
  std::cout << "lanebattle: ran " << engine.time().frameCount << " frames\n";
  return 0;
}
