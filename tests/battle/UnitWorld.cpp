/*
 * Builds a small battle world for tests: private copies of the design tables, object templates put
 * together in code, and a reset of the process-wide player and fight state. A test adds rows,
 * calls Load, registers looks for its units, switches to Battle and then spawns. The spawn methods
 * go through GameServices and share AwaitSpawn, which steps the engine until the task ends and
 * takes the new character from the end of its side's list. Effect, drop and projectile templates
 * carry a Probe that counts each hand-out in `shown`.
 */
#include "UnitWorld.h"

#include <filesystem>

#include "battle/CharacterLogic/BossUnit/BossView.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeView.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/RangeView.h"
#include "battle/Content/FigureParts.h"
#include "battle/Drops/RewardResourceVisual.h"
#include "battle/HealthBar/HealthBarTemplate.h"
#include "battle/HealthBar/HealthBarView.h"
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"
#include "battle/TowerLogic/TowerView.h"
#include "engine/anim/Collider2D.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCustomMaterials.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/DesignTables.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/Stat/StatHelper.h"

namespace unit_test {

namespace {

// Runs a callback whenever its object is handed out by the pool (enabled).
class Probe : public engine::Component {
 public:
  std::function<void()> onEnable;

 protected:
  void OnEnable() override {
    // Empty until RegisterCounted assigns it just after AddComponent, so an enable during the add
    // itself is not counted.
    if (onEnable) onEnable();
  }
  // Opts out of per-frame updates, since the probe only reacts to being enabled.
  bool WantsUpdate() const override { return false; }
};

// The three attack animations share one length and one "hit" event, so timing does not depend on
// which one plays. With the default look the event falls at 0.25 s of 0.5 s, halfway through.
std::shared_ptr<const engine::SkeletonData> Skeleton(const UnitLook& look) {
  std::vector<engine::SkeletonAnimationData> animations = {
      {"run", 1.0f, {}},
      {"idle", 1.0f, {}},
      {"appear", look.appearSeconds, {}},
      {"dead", look.deadSeconds, {}},
      {"attack", look.attackSeconds, {{"hit", look.hitAt}}},
      {"attack2", look.attackSeconds, {{"hit", look.hitAt}}},
      {"attack3", look.attackSeconds, {{"hit", look.hitAt}}},
  };
  return std::make_shared<engine::SkeletonData>(std::move(animations), "unit");
}

// The figure every unit and base shares: a skeleton with a flashing, dissolving material, a shadow, the health bar
// hub and the hit anchor.
void BuildFigure(engine::GameObject& root, BaseCharacterView& view, const UnitLook& look) {
  engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
  auto* skeleton = model->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(Skeleton(look));
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  mesh->material = std::make_shared<engine::Material>("unit");
  mesh->material->DeclareFloat(BaseCharacterView::DissolveProperty, 0);
  // Left undeclared, the property is absent from the material, which is how a test gets a unit
  // that cannot flash.
  if (look.canFlash) mesh->material->DeclareColor(BaseCharacterView::BlackProperty, engine::Color::black());
  // Starts disabled because a living unit is drawn with its normal material; the view turns it on
  // at death.
  model->AddComponent<engine::SkeletonCustomMaterials>()->SetEnabled(false);
  // Not handed to the view below: the view finds it by name, so the name must stay "Shadow".
  engine::GameObject::Create("Shadow", root.transform());
  engine::GameObject* hub = engine::GameObject::Create("Hub", root.transform());
  hub->transform()->localPosition = {0, look.hubHeight, 0};
  engine::GameObject* anchor = engine::GameObject::Create("HitAnchor", root.transform());
  anchor->transform()->localPosition = {0, 0.5f, 0};

  view.skeletonAnimation = skeleton;
  view.modelRenderer = mesh;
  // These names must match the animations and the event in Skeleton(); an unknown attack name, for
  // instance, logs an error when played.
  view.animRun = "run";
  view.animIdle = "idle";
  view.animAtk = "attack";
  view.animAppear = "appear";
  view.animDead = "dead";
  view.eventAttack = "hit";
  view.anchorHub = hub->transform();
  view.hitTargetAnchor = anchor->transform();
}

}  // namespace

// `visualId` equals `unitId`, so a template registered under the unit's own id supplies its look.
Json UnitRow(int unitId, float hp, float damage) {
  return {{"unitId", unitId},       {"visualId", unitId}, {"hp", hp},         {"damage", damage},
          {"atkSpeed", 1.0},        {"atkRange", 2.0},    {"moveSpeed", 1.0}, {"meleeAtkRange", 1.0},
          {"compensateRange", 0.0}, {"dropGold", 7},      {"costFood", 5},    {"projectileId", 0},
          {"unlockValue", 0},       {"visualSize", 1.5}};
}

UnitWorld::UnitWorld(std::set<std::string> missing_) : missing(std::move(missing_)) {
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  auto& content = engine::ContentLoader::Current();
  // The loader reads from the temporary folder, so AddRows can rewrite the copied tables without
  // touching the shipped ones.
  content.SetAssetsRoot(assets.Path());
  for (const std::string& key : fixtures::CoreTableKeys())
    std::filesystem::copy_file(std::filesystem::path(LB_SOURCE_DIR) / "assets" / (key + ".json"),
                               assets / (key + ".json"));
  for (const char* key : {"SoundTable", "ProjectileTemplates"})
    std::filesystem::copy_file(std::filesystem::path(LB_SOURCE_DIR) / "assets" / (std::string(key) + ".json"),
                               assets / (std::string(key) + ".json"));
  // The cache outlives a single world, so it is emptied before this world's tables come into use.
  StatHelper::ResetCache();

  for (const char* key :
       {"vfx_blood_impact", "vfx_blood_explosion", "vfx_crit", "vfx_block", "vfx_coin", "vfx_food", "slash"})
    RegisterCounted(key);
  for (const char* key : {"prefab-vfx-effect-freeze", "prefab-vfx-effect-stun", "prefab-vfx-effect-shock"})
    RegisterCounted(key, [](engine::GameObject& root) { root.AddComponent<ParticleSkillPresenter>(); });
  for (const char* key : {"drop_gold_item", "drop_monster_coin", "drop_food_item"})
    RegisterCounted(key, [](engine::GameObject& root) { root.AddComponent<RewardResourceVisual>(); });
  // A bar whose asset breaks, registered before the fight state would register the real one.
  if (missing.count(HealthBarView::PoolKey))
    content.RegisterTemplate(HealthBarView::PoolKey,
                             [](engine::GameObject&) { throw engine::ContentError("HealthBarHub: broken asset"); });
  HealthBarTemplate::RegisterMissing();

  // GameServices is a singleton, so lists, towers and the win flag from an earlier test would
  // otherwise still be there.
  auto& services = GameServices::Instance();
  services.playerList.clear();
  services.enemyList.clear();
  services.playerTower.Reset();
  services.enemyTower.Reset();
  services.isWin = false;
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  services.parentPanel = hud->AddComponent<engine::RectTransform>();
  // Starts outside the battle; a test enters it with SetState once its tables and templates are
  // ready.
  services.SetGameState(GameState::Lobby);
}

// The destructor body runs before the members are destroyed, so these handles are dropped while
// the engine that owns their objects still exists.
UnitWorld::~UnitWorld() {
  auto& services = GameServices::Instance();
  services.playerList.clear();
  services.enemyList.clear();
  services.parentPanel.Reset();
}

// Looks only at root objects, so a copy parented under something else is not found. If several
// active copies match, the last one in scene order is returned.
engine::GameObject* UnitWorld::Out(const std::string& key) {
  engine::GameObject* found = nullptr;
  for (engine::GameObject* object : engine.scene().RootObjects())
    if (object->name == key && object->activeSelf()) found = object;
  return found;
}

void UnitWorld::RegisterCounted(const std::string& key, std::function<void(engine::GameObject&)> build) {
  // Skipping the registration is what makes a later load of this key fail.
  if (missing.count(key)) return;
  // `key` and `build` are captured by value because callers pass temporaries and the builder runs
  // later. `this` is captured too, so copies must not be enabled once the world is gone.
  engine::ContentLoader::Current().RegisterTemplate(key, [this, key, build](engine::GameObject& root) {
    // Counting on enable, not on build, means a pooled copy that is used twice counts twice.
    root.AddComponent<Probe>()->onEnable = [this, key] { ++shown[key]; };
    if (build) build(root);
  });
}

// Reads the copied table, appends and writes it back, so repeated calls add up. Rows are not
// matched by id: one with an existing id becomes a second entry. The key must name a table the
// constructor copied.
void UnitWorld::AddRows(const std::string& assetKey, const std::vector<Json>& rows) {
  const std::string name = assetKey + ".json";
  Json table = engine::json::Parse(assets.Read(name));
  for (const Json& row : rows) table["items"].push_back(row);
  assets.Write(name, table.dump());
}

void UnitWorld::Load() { fixtures::LoadDesignTables(engine, false); }

void UnitWorld::Register(int visualId, UnitKind kind, UnitLook look) {
  // `kind` and `look` are copied into the builder, which runs only when the template is first
  // needed.
  engine::ContentLoader::Current().RegisterTemplate(std::to_string(visualId), [kind, look](engine::GameObject& root) {
    root.AddComponent<engine::Collider2D>();
    BaseUnitController* controller = nullptr;
    switch (kind) {
      case UnitKind::Melee: {
        auto* view = root.AddComponent<MeleeView>();
        BuildFigure(root, *view, look);
        auto* melee = root.AddComponent<MeleeController>();
        melee->meleeView = view;
        controller = melee;
        break;
      }
      case UnitKind::Range: {
        auto* view = root.AddComponent<RangeView>();
        BuildFigure(root, *view, look);
        // Only ranged units use the look's muzzle; the other kinds ignore it.
        view->spawnProjectilePos = look.muzzle;
        auto* range = root.AddComponent<RangeController>();
        range->rangeView = view;
        controller = range;
        break;
      }
      case UnitKind::Boss: {
        auto* view = root.AddComponent<BossView>();
        BuildFigure(root, *view, look);
        figure_parts::AddBossAttacks(root, *view);
        auto* boss = root.AddComponent<BossController>();
        boss->bossView = view;
        controller = boss;
        break;
      }
    }
    // Each UnitKind has a case above, so `controller` is set here; a new kind needs its own case.
    controller->hasDieVFX = look.hasDieVFX;
    controller->hitVFXName = look.hitVFXName;
  });
}

void UnitWorld::RegisterProjectile(int projectileId, float bulletSpeed) {
  // Registered under the id as text, so Shown() with that text tells how many shots were handed
  // out.
  RegisterCounted(std::to_string(projectileId), [bulletSpeed](engine::GameObject& root) {
    root.AddComponent<NormalProjectile>()->bulletSpeed = bulletSpeed;
  });
}

void UnitWorld::BuildBase(engine::GameObject& root) {
  auto* view = root.AddComponent<TowerView>();
  // Bases take the default look, with its 0.5 s death and a material that can flash.
  BuildFigure(root, *view, {});
  root.AddComponent<TowerController>()->towerView = view;
}

void UnitWorld::RegisterBase(int baseId, engine::Vector3 placement) {
  engine::ContentLoader::Current().RegisterTemplate(std::to_string(baseId), [placement](engine::GameObject& root) {
    BuildBase(root);
    root.transform()->localPosition = placement;
  });
}

TowerController* UnitWorld::PlaceBase(bool isPlayer, float x, float hp) {
  engine::GameObject* base = engine::GameObject::Create(isPlayer ? "PlayerBase" : "EnemyBase");
  // Held inactive while it is put together, so its components are enabled only after `towerView`
  // is set.
  base->SetActive(false);
  BuildBase(*base);
  auto* tower = base->GetComponent<TowerController>();
  base->SetActive(true);
  base->transform()->SetPosition({x, 0, 0});
  tower->InitTowerStat(isPlayer);
  // Comes after InitTowerStat so that the requested hit points replace whatever it set. Both
  // values are written, so the base starts at full health.
  tower->CurrentHp = tower->MaxHp = hp;
  auto& services = GameServices::Instance();
  CharacterList& list = isPlayer ? services.playerList : services.enemyList;
  // Inserted at the front, so the base is entry 0 even if units of that side are already out.
  list.insert(list.begin(), engine::Handle<BaseCharacterController>(tower));
  (isPlayer ? services.playerTower : services.enemyTower) = tower;
  return tower;
}

BaseCharacterController* UnitWorld::AwaitSpawn(const std::function<engine::Task<void>()>& start, CharacterList& list,
                                               engine::Vector3 at) {
  // Taken before start(), because a spawn that completes inline has already grown the list when
  // start() returns.
  std::size_t before = list.size();
  engine::Task<void> spawn = start();  // a pooled copy at hand completes the spawn inline
  EXPECT_TRUE(engine.StepUntil([&] { return spawn.IsCompleted(); }, 10));
  // Rethrows a failed spawn's exception, so the test fails with the real cause and not with the
  // list check below.
  spawn.Result();
  if (list.size() != before + 1) {
    ADD_FAILURE() << "the spawn joined no list";
    return nullptr;
  }
  // Relies on spawns being appended: the newest character is the last entry.
  BaseCharacterController* character = list.back().Get();
  // Set again after the wait, since the frames stepped there may have moved the character away
  // from its spawn point.
  character->transform()->SetPosition(at);
  return character;
}

BaseCharacterController* UnitWorld::Spawn(int unitId, bool isPlayer, engine::Vector3 at, bool isBuff, float buffPercent,
                                          bool isDecoy, float decoyHealthPercent) {
  auto& services = GameServices::Instance();
  return AwaitSpawn(
      [&] {
        // The lambda captures by reference, which holds because AwaitSpawn calls it before
        // returning. The list passed along must be the one for `isPlayer`, or the size check
        // fails.
        return services.SpawnUnit(unitId, at, {}, isPlayer, isBuff, buffPercent, isDecoy, decoyHealthPercent, false);
      },
      isPlayer ? services.playerList : services.enemyList, at);
}

BaseCharacterController* UnitWorld::SpawnHero(int unitId, engine::Vector3 at) {
  auto& services = GameServices::Instance();
  // Heroes have no side argument; they are expected on the player's list.
  return AwaitSpawn([&] { return services.SpawnHero(unitId, at, {}); }, services.playerList, at);
}

BossController* UnitWorld::SpawnBoss(int bossId, engine::Vector3 at) {
  auto& services = GameServices::Instance();
  // Null if the spawn joined no list or the template under this id was not registered as
  // UnitKind::Boss.
  return dynamic_cast<BossController*>(
      AwaitSpawn([&] { return services.SpawnBoss(bossId, at, nullptr, {}); }, services.enemyList, at));
}

}  // namespace unit_test
