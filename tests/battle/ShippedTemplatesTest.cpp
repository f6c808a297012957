/*
 * Checks that the templates registered at start-up cover what the shipped design tables name:
 * bases, backgrounds, hero figures and HUD pieces. The fixture loads the tables and sets up a new
 * player. Each test then calls ShippedTemplates::RegisterMissing and looks the ids up in the
 * content loader by their text form. Two tests go further and build real objects, to show that a
 * base can take up its fight and that a hero figure is wired to its skeleton.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/Content/ShippedTemplates.h"
#include "battle/Content/SpineHeroAnimation.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Data/Player.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/DesignTables.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonConfig.h"
#include "rules/GameData/HeroDataConfig.h"
#include "rules/GameData/MonsterTimelineConfig.h"
#include "rules/GameData/TimelineConfig.h"

namespace {

// Carries no behaviour; finding it on a spawned object proves which template the object was built
// from.
class Marker : public engine::Component {};

// The shipped tables and the game's own templates, as the start-up leaves them.
class ShippedTemplatesTest : public ::testing::Test {
 protected:
  ShippedTemplatesTest() {
    fixtures::LoadDesignTables(engine);
    // New user objects replace whatever the player instance held, and must be in place before
    // CurrentUser is used below.
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
    Player::CurrentUser().InitNewPlayer();
    Player::CurrentUser().StartNewSession();
  }

  // Every base id and background id the three age tables name.
  void CollectIds() {
    // Both timeline tables hold AgeData rows, so one lambda serves them; the sets merge ids that
    // several ages share.
    auto ages = [&](const BaseConfig<AgeData>& table) {
      for (const AgeData& age : table.items) {
        baseIds.insert(age.playerUnit.baseId);
        baseIds.insert(age.enemyUnit.baseId);
        bgIds.insert(age.bgId);
      }
    };
    ages(DesignTableOf<TimelineConfig>());
    ages(DesignTableOf<MonsterTimelineConfig>());
    // A dungeon stage names a single base, not a player's and an enemy's, and sits one level
    // deeper, so it needs its own loop.
    for (const DungeonModeData& mode : DesignTableOf<DungeonConfig>().items)
      for (const DungeonAgeData& stage : mode.modeData) {
        baseIds.insert(stage.baseId);
        bgIds.insert(stage.bgId);
      }
  }

  engine::Engine engine;
  std::set<int> baseIds;
  std::set<int> bgIds;
};

TEST_F(ShippedTemplatesTest, EveryBaseAndBackgroundOfTheTablesExists) {
  ShippedTemplates::RegisterMissing();
  ShippedTemplates::RegisterMissing();  // a second start-up pass changes nothing
  CollectIds();
  auto& content = engine::ContentLoader::Current();
  for (int id : baseIds) EXPECT_TRUE(content.HasTemplate(std::to_string(id))) << id;
  // Backgrounds are sprites in the catalogue and not templates. A sprite that was not found comes
  // back with an empty name.
  for (int id : bgIds) EXPECT_FALSE(content.Catalogue().FindSprite(std::to_string(id)).name.empty()) << id;
}

TEST_F(ShippedTemplatesTest, ATemplateRegisteredBeforeStaysAndTheHomeBasesStandOnTheirSides) {
  UserInfo& user = Player::CurrentUser();
  std::string playerKey = std::to_string(user.GetPlayerBaseId());
  auto& content = engine::ContentLoader::Current();
  // Registered ahead of RegisterMissing under the player's base id. If RegisterMissing replaced
  // existing entries, the spawned base would lack the Marker.
  content.RegisterTemplate(playerKey, [](engine::GameObject& root) {
    root.AddComponent<Marker>();
    root.AddComponent<TowerController>();
  });
  ShippedTemplates::RegisterMissing();

  auto& services = GameServices::Instance();
  // The container has to be set before InitBase, which puts both bases under it.
  services.EntityContainer = engine::GameObject::Create("Entities")->transform();
  auto place = services.InitBase({});
  ASSERT_TRUE(engine.StepUntil([&] { return place.IsCompleted(); }, 10));
  place.Result();
  engine::Transform* container = services.EntityContainer.Get();
  // The order of the children matters below: the player's base is the first, the enemy's the
  // second.
  ASSERT_EQ(container->childCount(), 2);
  engine::GameObject* player = container->GetChild(0)->gameObject();
  engine::GameObject* enemy = container->GetChild(1)->gameObject();
  EXPECT_NE(player->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(enemy->name, std::to_string(user.GetEnemyBaseId()));
  EXPECT_EQ(enemy->transform()->localPosition.x, ShippedTemplates::EnemyBaseX);
  auto* tower = enemy->GetComponent<TowerController>();
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(tower->towerView, nullptr);
  EXPECT_TRUE(enemy->activeSelf());
  // The shipped figure fights: its stats set up and it takes the idle state.
  tower->InitTowerStat(false);
  EXPECT_GT(tower->MaxHp, 0);
  EXPECT_EQ(tower->CurrentState(), &tower->towerIdleState);
  engine.StepFrames(2);
}

TEST_F(ShippedTemplatesTest, EveryHeroHasAFigureWithItsEntryAndIdleAnimationsAndTheHudTemplatesAreThere) {
  ShippedTemplates::RegisterMissing();
  auto& content = engine::ContentLoader::Current();
  for (const char* key : {"HealthBarHub", "toast_reward", "toast_text", "toast_wave", "toast_quest"})
    EXPECT_TRUE(content.HasTemplate(key)) << key;
  const auto& heroes = DesignTableOf<HeroDataConfig>().items;
  // An empty table would let the loop below pass without checking anything, and front() needs an
  // element.
  ASSERT_FALSE(heroes.empty());
  for (const HeroDataItem& hero : heroes)
    EXPECT_TRUE(content.HasTemplate("spine_ui_hero_" + std::to_string(hero.unitId))) << hero.unitId;

  // Having a template does not prove that it builds, so the first hero's figure is really loaded
  // and instantiated.
  auto load = content.LoadTemplateAsync("spine_ui_hero_" + std::to_string(heroes.front().unitId));
  ASSERT_TRUE(engine.StepUntil([&] { return load.IsCompleted(); }, 10));
  engine::GameObject* figure = load.Result()->Instantiate();
  auto* skeleton = figure->GetComponent<engine::SkeletonGraphic>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_NE(skeleton->animationState(), nullptr);
  EXPECT_TRUE(skeleton->skeletonData()->FindAnimation("appear"));
  EXPECT_TRUE(skeleton->skeletonData()->FindAnimation("idle"));
  EXPECT_NE(figure->GetComponent<engine::RectTransform>(), nullptr);
  auto* player = figure->GetComponent<SpineHeroAnimation>();
  ASSERT_NE(player, nullptr);
  // The component must drive the skeleton on its own object, and the two names it plays must be
  // animations found in that skeleton above.
  EXPECT_EQ(player->skeletonGraphic.Get(), skeleton);
  EXPECT_EQ(player->animAppear, "appear");
  EXPECT_EQ(player->animIdle, "idle");
}

}  // namespace
