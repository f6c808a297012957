/*
 * Takes the game from the loading screen to the home screen in one coroutine, started by OnShow
 * and held in startup. Awaited steps run strictly one after another and are tied to the token of
 * this object's destruction. The first-visit flag is set only after the whole first block, so a
 * failure inside it makes the next showing repeat that block from the design tables on.
 */
#include "startup/LoadDataScene.h"

#include <stdexcept>
#include <string>

#include "battle/Content/ShippedTemplates.h"
#include "battle/ContentCheck/GameContent.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Services/OnlineServices.h"
#include "core/Time/NetworkChecker.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/device/Application.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/ConfigDataManager.h"
#include "sdk/Sdk.h"

namespace {

// Nothing reads a result of the social SDK; the sequence never waits for it.
void StartSocialSdk() {
  auto& social = sdk::Sdk::Current().Get<sdk::ISocialSdk>();
  // Captures nothing and looks the SDK up again, because it may run after StartSocialSdk has
  // returned.
  auto onInitComplete = [] {
    auto& sdk = sdk::Sdk::Current().Get<sdk::ISocialSdk>();
    sdk.ActivateApp();
    sdk.SetAdvertiserTrackingEnabled(true);
    sdk.SetDataProcessingOptions({});
  };
  // The SDK can already be initialized when an earlier attempt failed after this step; the
  // follow-up calls are then made directly.
  if (social.IsInitialized())
    onInitComplete();
  else
    social.Init(onInitComplete);
}

}  // namespace

engine::Controller* LoadDataScene::Build(engine::GameObject& root) {
  auto* scene = root.AddComponent<LoadDataScene>();
  scene->version = engine::GameObject::Create("Version", root.transform())->AddComponent<engine::Text>();
  return scene;
}

void LoadDataScene::OnCreated() {
  if (version) version->text = engine::Application::Current().version;
}

void LoadDataScene::OnShow() {
  // A sequence that failed ends here; the next showing starts over, and its failure stays logged.
  startup = InitializeGameAsync();
}

engine::Task<void> LoadDataScene::InitializeGameAsync() {
  auto token = GetCancellationTokenOnDestroy();
  if (!isInit) {
    co_await engine::WithCancellation(ConfigDataManager::Instance()->InitAsync(), token);
    ShippedTemplates::RegisterMissing();
    // The check is handed the design tables, so it has to follow their loading above.
    GameContent::CheckAtLoad(*ConfigDataManager::Instance());
    co_await NetworkChecker::RunCheckConnectionAsync(token);  // the answer is not needed to go on
    OnlineServices::Current().MktTrackingInit();
    StartSocialSdk();
    co_await engine::WithCancellation(OnlineServices::Current().InitializeMediationAsync(), token);
    co_await engine::WithCancellation(OnlineServices::Current().InitializePurchasing(), token);
    isInit = true;
  }
  DataPersistenceManager* persistence = DataPersistenceManager::Instance();
  // The exception ends the sequence before the home screen is asked for. isInit is already true by
  // then, so the next showing starts at the persistence step.
  if (!persistence) throw std::logic_error("no DataPersistenceManager in the scene");
  co_await engine::WithCancellation(persistence->Initialize(), token);
  // Placed before the switch so that the home screen opens with the display language already
  // chosen.
  LocalizationUtils::InitSelectedLocale();
  manager()->ShowScreen(std::string(SceneName::HomeScene));
}
