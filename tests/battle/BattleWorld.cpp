/*
 * Sets up a small world for battle tests: an engine, a private copy of the design tables, new
 * player records, a screen with its panels, and templates for bases and units. The constructor
 * prepares folders, records and scene objects but loads no tables, which leaves room for a test to
 * edit them before LoadTables. Base ids are asked of the player records that LoadTables fills, so
 * bases are registered after it. StartCampaign does that, switches to the battle state and begins
 * the fight. Much of this state sits in singletons, which each new world points at its own
 * objects.
 */
#include "BattleWorld.h"

#include <filesystem>

#include "core/Haptic/HapticController.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/anim/Material.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "fixtures/DesignTables.h"

namespace battle_test {

namespace {

engine::RectTransform* Panel(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Built once and shared by every base, which works because the data is const. The animation names
// must match animIdle and animDead in BuildBase.
std::shared_ptr<const engine::SkeletonData> BaseSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"idle", 1, {}}, {"dead", BattleWorld::DeadSeconds, {}}});
  return data;
}

// Fills the empty root object each time a base is made from its template, so every base gets its
// own model.
void BuildBase(engine::GameObject& root, engine::Vector3 placement) {
  root.transform()->localPosition = placement;
  auto* tower = root.AddComponent<TowerController>();
  auto* view = root.AddComponent<TowerView>();
  tower->towerView = view;
  engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
  auto* skeleton = model->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(BaseSkeleton());
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  // A new material for each base, so a flash or dissolve on one does not show on the other.
  mesh->material = std::make_shared<engine::Material>("base");
  mesh->material->DeclareColor(BaseCharacterView::BlackProperty).DeclareFloat(BaseCharacterView::DissolveProperty);
  view->skeletonAnimation = skeleton;
  view->modelRenderer = mesh;
  view->animIdle = "idle";
  view->animDead = "dead";
  view->anchorHub = engine::GameObject::Create("Hub", root.transform())->transform();
  // Relative to the base, so the hub stays two units above it wherever it is placed.
  view->anchorHub->localPosition = {0, 2, 0};
}

}  // namespace

BattleWorld::BattleWorld() {
  HapticController::isHapticOn = false;
  sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
  // Edits go to this copy and leave the source tree alone. Only files directly in the assets
  // folder are copied; subfolders are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LB_SOURCE_DIR) / "assets"))
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), assets / entry.path().filename().string());
  engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
  engine::Application::Current().persistentDataPath = dataDir.Path().string();
  // Player is a singleton, so new records are needed to drop whatever an earlier test left there.
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();

  scenes = engine::GameObject::Create("Root")->AddComponent<engine::SceneManager>();
  scenes->Register(DoubleGoldName, [](engine::GameObject& root) { return root.AddComponent<DoubleGoldProbe>(); });

  engine::GameObject* screen = engine::GameObject::Create("BattleScreen");
  container = engine::GameObject::Create("Entities", screen->transform())->transform();
  hud = Panel("Hud", screen->transform());
  coinPanel = Panel("Coins", hud->transform());
  foodPanel = Panel("Food", hud->transform());
  Services().EntityContainer = container;
  engine.Step();  // the scene manager and the haptics controller start
  HapticController::Instance();
  engine.Step();
}

BattleWorld::~BattleWorld() = default;

// Edits to the tables have to come before this call, since this is where they are read.
void BattleWorld::LoadTables() {
  fixtures::LoadDesignTables(engine);
  LocalizationUtils::InitSelectedLocale();
  // A player at the first ages of the campaign, the event and each dungeon.
  User().InitNewPlayer();
  Event().InitNewPlayer();
  // Set after InitNewPlayer, so these values stand whatever that call has put there.
  User().curEnemyAgeIndex = 1;
  Event().curEnemyAgeIndex = 1;
  User().curZombieAgeIndex = 1;
  User().curLegendAgeIndex = 1;
  User().curBossAgeIndex = 1;
}

void BattleWorld::RegisterBase(int baseId, engine::Vector3 placement) {
  auto& content = engine::ContentLoader::Current();
  const std::string key = std::to_string(baseId);
  // A repeated id keeps its first template, so a different placement given later has no effect.
  // The placement is captured by value because the template is built after this function has
  // returned.
  if (!content.HasTemplate(key))
    content.RegisterTemplate(key, [placement](engine::GameObject& root) { BuildBase(root, placement); });
}

void BattleWorld::RegisterUnit(int visualId) {
  auto& content = engine::ContentLoader::Current();
  const std::string key = std::to_string(visualId);
  if (!content.HasTemplate(key))
    content.RegisterTemplate(key, [](engine::GameObject& root) { root.AddComponent<TestUnit>(); });
}

// The ids depend on the ages current at the time of the call, so after a change of age the bases
// must be registered again. They stand 16 units apart, the player's on the left.
void BattleWorld::RegisterCampaignBases() {
  RegisterBase(User().GetPlayerBaseId(), {-8, 0, 0});
  RegisterBase(User().GetEnemyBaseId(), {8, 0, 0});
}

void BattleWorld::RegisterEventBases() {
  RegisterBase(Event().GetPlayerBaseId(), {-8, 0, 0});
  RegisterBase(Event().GetEnemyBaseId(), {8, 0, 0});
}

void BattleWorld::AddSound(const std::string& id, bool music) {
  SoundManager::SoundInfo info;
  info.id = id;
  info.audioClip = {id, 30};
  info.type = music ? SoundManager::SoundType::Music : SoundManager::SoundType::SoundEffect;
  SoundManager::Instance()->soundInfos.push_back(info);
}

bool BattleWorld::IsPlaying(const std::string& id) const {
  SoundManager* sounds = SoundManager::Instance();
  // Looping sounds are kept in a separate list, so both are searched. An entry without an audio
  // source does not count as playing.
  for (const auto* list : {&sounds->playingAudioSources(), &sounds->loopingAudioSources()})
    for (const auto& sound : *list)
      if (sound.soundInfo.id == id && sound.audioSource) return true;
  return false;
}

// The caller has to step the engine until the returned task is done, for which Run can be used.
engine::Task<void> BattleWorld::StartCampaign() {
  RegisterCampaignBases();
  Services().SetGameState(GameState::Battle);
  return Services().InitGamePlay(coinPanel, foodPanel, hud, {});
}

}  // namespace battle_test
