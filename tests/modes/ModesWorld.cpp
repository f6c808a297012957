#include "ModesWorld.h"

#include <filesystem>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Content/ShippedFightFigures.h"
#include "battle/Haptic/HapticController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Data/DesignTableOf.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "modes/ModesScreens.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/Stat/StatHelper.h"
#include "services/Mediation/AdsManager.h"

namespace modes_test {

namespace {

std::shared_ptr<const engine::SkeletonData> BaseSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"idle", 1, {}}, {"dead", 0.5f, {}}});
  return data;
}

void BuildBase(engine::GameObject& root, float x) {
  root.transform()->localPosition = {x, 0, 0};
  auto* tower = root.AddComponent<TowerController>();
  auto* view = root.AddComponent<TowerView>();
  tower->towerView = view;
  engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
  auto* skeleton = model->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(BaseSkeleton());
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  mesh->material = std::make_shared<engine::Material>("base");
  mesh->material->DeclareColor(BaseCharacterView::BlackProperty).DeclareFloat(BaseCharacterView::DissolveProperty);
  view->skeletonAnimation = skeleton;
  view->modelRenderer = mesh;
  view->animIdle = "idle";
  view->animDead = "dead";
  view->anchorHub = engine::GameObject::Create("Hub", root.transform())->transform();
}

}  // namespace

ModesWorld::ModesWorld(std::function<void(const fixtures::TempDir&)> editAssets) {
  if (editAssets) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LB_SOURCE_DIR) / "assets"))
      std::filesystem::copy_file(entry.path(), assets / entry.path().filename().string());
    editAssets(assets);
    engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
  }
  engine::Application::Current().persistentDataPath = dataDir.Path().string();
  sdk::Sdk::Current().Set<sdk::IAdsSdk>(ads);
  sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
  HapticController::isHapticOn = false;
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  StatHelper::ResetCache();
  auto load = ConfigDataManager::Instance()->InitAsync();
  EXPECT_TRUE(engine.StepUntil([&] { return load.IsCompleted(); }, 600));
  load.Result();
  LocalizationUtils::InitSelectedLocale();
  RegisterBases();  // before the unit figures: the bases are rows of the unit table too
  ShippedFightFigures::RegisterMissing();
  User().InitNewPlayer();
  User().curEnemyAgeIndex = 1;

  scenes = engine::GameObject::Create("Root")->AddComponent<engine::SceneManager>();
  RegisterModesScreens(*scenes);
  scenes->Register(std::string(SceneName::HomeScene),
                   [](engine::GameObject& root) { return root.AddComponent<StubScreen>(); });
  container = engine::GameObject::Create("Entities")->transform();
  auto& services = Services();
  services.EntityContainer = container;
  services.playerList.clear();
  services.enemyList.clear();
  services.isWin = false;
  services.SetGameState(GameState::Lobby);
  services.PreGameState = GameState::Lobby;
  auto init = AdsManager::Instance()->InitializeMediationAsync();
  Step(4);  // the scene manager starts, the ads SDK reports its start and the first ad loads
  EXPECT_TRUE(init.IsCompleted());
  HapticController::Instance();
}

ModesWorld::~ModesWorld() {
  auto& services = Services();
  services.playerList.clear();
  services.enemyList.clear();
  services.playerTower.Reset();
  services.enemyTower.Reset();
  engine::Time::SetTimeScale(1);
}

void ModesWorld::RegisterBases() {
  auto& content = engine::ContentLoader::Current();
  for (const AgeData& age : DesignTableOf<TimelineConfig>().items)
    for (auto [baseId, x] : {std::pair{age.playerUnit.baseId, -8.0f}, std::pair{age.enemyUnit.baseId, 8.0f}}) {
      std::string key = std::to_string(baseId);
      if (!content.HasTemplate(key))
        content.RegisterTemplate(key, [x](engine::GameObject& root) { BuildBase(root, x); });
    }
}

BattleScene* ModesWorld::StartBattle() {
  User().BattleCount += 1;
  SetState(GameState::Battle);
  scenes->PushScreen(std::string(SceneName::BattleScene));
  EXPECT_TRUE(engine.StepUntil([&] { return Services().playerTower && Services().enemyTower; }, 30));
  return Battle();
}

BattleScene* ModesWorld::Battle() const { return scenes->Find<BattleScene>(std::string(SceneName::BattleScene)); }

}  // namespace modes_test
