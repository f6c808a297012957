/*
 * Builds the game world that the mode tests run in and takes it down again. The constructor
 * prepares asset and data paths and simulated SDKs, then loads the tables, creates a new player,
 * registers the screens and starts ads and analytics; later steps rely on the earlier ones.
 * StartBattle takes that world into a battle with both bases standing. Players and services are
 * reached through shared instances, so state left by an earlier world has to be reset here.
 */
#include "ModesWorld.h"

#include <filesystem>

#include "battle/Content/ShippedTemplates.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "screens/ModesScreens.h"
#include "services/Mediation/AdsManager.h"
#include "services/Tracking/FirebaseManager.h"

namespace modes_test {

ModesWorld::ModesWorld(std::function<void(const fixtures::TempDir&)> editAssets) {
  // Without an edit the engine's own assets root stays in use. With one, the files are copied
  // first and the root is switched before InitAsync reads the tables, so the source files are
  // never changed.
  if (editAssets) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LB_SOURCE_DIR) / "assets"))
      std::filesystem::copy_file(entry.path(), assets / entry.path().filename().string());
    editAssets(assets);
    engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
  }
  // Paths and simulated SDKs are set before anything below loads or starts, so the services find
  // these on first use.
  engine::Application::Current().persistentDataPath = dataDir.Path().string();
  sdk::Sdk::Current().Set<sdk::IAdsSdk>(ads);
  sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
  sdk::Sdk::Current().Set<sdk::IAnalytics>(analytics);
  HapticController::isHapticOn = false;
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  StatHelper::ResetCache();
  auto load = ConfigDataManager::Instance()->InitAsync();
  // EXPECT is used because GoogleTest's ASSERT macros return and can't stand in a constructor.
  EXPECT_TRUE(engine.StepUntil([&] { return load.IsCompleted(); }, 600));
  load.Result();
  LocalizationUtils::InitSelectedLocale();
  ShippedTemplates::RegisterMissing();
  User().InitNewPlayer();
  User().curEnemyAgeIndex = 1;

  scenes = engine::GameObject::Create("Root")->AddComponent<engine::SceneManager>();
  RegisterModesScreens(*scenes);
  scenes->Register(std::string(SceneName::HomeScene),
                   [](engine::GameObject& root) { return root.AddComponent<StubScreen>(); });
  container = engine::GameObject::Create("Entities")->transform();
  auto& services = Services();
  services.EntityContainer = container;
  // The services outlive a single world, so units of an earlier one must not be counted here.
  services.playerList.clear();
  services.enemyList.clear();
  services.isWin = false;
  services.SetGameState(GameState::Lobby);
  services.PreGameState = GameState::Lobby;
  auto init = AdsManager::Instance()->InitializeMediationAsync();
  auto backend = FirebaseManager::Instance()->InitAsync();
  Step(4);  // the scene manager starts, the ads SDK reports its start and the first ad loads
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(engine.StepUntil([&] { return backend.IsCompleted(); }, 60));
  HapticController::Instance();
}

// This body runs before the members are destroyed, so the shared lists and handles let go of the
// units while the engine still exists. The time scale is shared as well and goes back to 1.
ModesWorld::~ModesWorld() {
  auto& services = Services();
  services.playerList.clear();
  services.enemyList.clear();
  services.playerTower.Reset();
  services.enemyTower.Reset();
  engine::Time::SetTimeScale(1);
}

BattleScene* ModesWorld::StartBattle() {
  User().BattleCount += 1;
  SetState(GameState::Battle);
  scenes->PushScreen(std::string(SceneName::BattleScene));
  // The bases appear some frames after the screen is pushed; callers may use both as soon as this
  // returns, provided the wait succeeded.
  EXPECT_TRUE(engine.StepUntil([&] { return Services().playerTower && Services().enemyTower; }, 30));
  return Battle();
}

std::vector<sdk::AnalyticsEvent> ModesWorld::Events(const std::string& name) const {
  std::vector<sdk::AnalyticsEvent> found;
  for (const auto& event : analytics->Events())
    if (event.name == name) found.push_back(event);
  return found;
}

BattleScene* ModesWorld::Battle() const { return scenes->Find<BattleScene>(std::string(SceneName::BattleScene)); }

}  // namespace modes_test
