#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "battle/Content/ShippedFightFigures.h"
#include "engine/content/ContentLoader.h"
#include "rules/GameData/DesignTableOf.h"

namespace unit_test {
namespace {

constexpr int RangedUnit = 100112;  // shoots projectile 8001
constexpr int MeleeEnemy = 200111;

TEST(ShippedFightFiguresTest, EveryFigureTheTablesAskForExistsAndOnesRegisteredBeforeStay) {
  UnitWorld world;  // its own effect and drop figures count their hand-outs
  world.Load();
  ShippedFightFigures::RegisterMissing();
  ShippedFightFigures::RegisterMissing();  // a second start-up pass changes nothing
  auto& content = engine::ContentLoader::Current();
  for (const UnitStatData& unit : DesignTableOf<UnitStatConfig>().items) {
    EXPECT_TRUE(content.HasTemplate(std::to_string(unit.visualId))) << unit.unitId;
    if (unit.projectileId) {
      EXPECT_TRUE(content.HasTemplate(std::to_string(unit.projectileId))) << unit.unitId;
    }
  }
  for (const char* key : {"prefab-spine-meteor-skill", "prefab-spine-morale-skill", "prefab-spine-freeze-skill",
                          "prefab-vfx-effect-stun", "drop_gold_item", "vfx_crit", "slash"})
    EXPECT_TRUE(content.HasTemplate(key)) << key;

  // A shipped archer shoots a shipped melee enemy dead; the hits show the world's counted effects.
  world.PlaceBase(true, -8, 1000);
  world.PlaceBase(false, 8, 1000);
  world.SetState(GameState::Battle);
  BaseCharacterController* archer = world.Spawn(RangedUnit, true, {-2, 0, 0});
  BaseCharacterController* enemy = world.Spawn(MeleeEnemy, false, {2, 0, 0});
  ASSERT_NE(archer, nullptr);
  ASSERT_NE(enemy, nullptr);
  engine::Handle<BaseCharacterController> target(enemy);
  const int life = enemy->LifeCount();
  EXPECT_TRUE(world.engine.StepUntil([&] { return !target || target->LifeCount() != life || target->CurrentHp <= 0; },
                                     60 * 60));
  EXPECT_GT(world.Shown("vfx_blood_impact"), 0);
}

}  // namespace
}  // namespace unit_test
