/*
 * Checks when a ranged unit stops, where its projectiles start, where they land and whom they
 * hurt. The fixture puts the projectile id into the archer's stat row, loads the tables, registers
 * the figures and only then enters the battle state. A test then spawns an archer with Archer and
 * usually a motionless target with Post, and steps the engine until the expected condition holds.
 * Fire goes round the archer's own attack cycle by asking it for one projectile directly, which is
 * why its callers hold that cycle back with a long cool-down.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "engine/core/GameObject.h"

namespace unit_test {
namespace {

constexpr int kArcher = 912001;
constexpr int kDummy = 912002;
constexpr int kArrow = 8120;

class RangeTest : public ::testing::Test {
 protected:
  RangeTest() {
    Json archer = UnitRow(kArcher, 100, 10);
    archer["projectileId"] = kArrow;
    world.AddRows(UnitStatConfig::AssetKey, {archer, UnitRow(kDummy, 10000, 0)});
    world.Load();
    world.Register(kArcher, UnitKind::Range);
    world.Register(kDummy, UnitKind::Melee);
    world.RegisterProjectile(kArrow, 10);
    world.User().CurrentUnits.Set(kArcher, true);
    world.SetState(GameState::Battle);
  }

  RangeController* Archer(bool isPlayer, engine::Vector3 at, bool isBuff = false) {
    // The cast gives null unless the spawned unit is a RangeController, so it depends on kArcher
    // being registered as UnitKind::Range.
    return dynamic_cast<RangeController*>(world.Spawn(kArcher, isPlayer, at, isBuff, 0));
  }
  BaseCharacterController* Post(engine::Vector3 at) {
    BaseCharacterController* dummy = world.Spawn(kDummy, false, at);
    // A freeze of 1000 outlasts every run here, so distances to the dummy stay as the test set
    // them.
    dummy->FreezeDuration = 1000;
    return dummy;
  }
  // The projectile fired now, once its object is ready.
  NormalProjectile* Fire(RangeController* archer, BaseCharacterController* target) {
    auto shot = archer->SpawnProjectile(target, nullptr);
    EXPECT_TRUE(world.engine.StepUntil([&] { return shot.IsCompleted(); }, 5));
    // Result rethrows what the task failed with, so a failed spawn shows as its own error and not
    // as a missing projectile.
    shot.Result();
    for (auto* projectile : world.engine.scene().FindObjectsOfType<NormalProjectile>())
      if (projectile->Target() == target) return projectile;
    return nullptr;
  }

  UnitWorld world;
};

TEST_F(RangeTest, StopsAsSoonAsAnOpponentIsInRangeAndShootsFromThere) {
  RangeController* archer = Archer(true, {0, 0, 0});
  archer->AttackCoolDown = 5;  // still cooling down when it gets there
  BaseCharacterController* target = Post({5, 0, 0});
  ASSERT_TRUE(world.engine.StepUntil([&] { return archer->IsTargetInDetect; }, 400));
  world.Step();
  float x = archer->transform()->position().x;
  // The dummy stands at 5 and the archer halts at 3, so the range is 2.
  EXPECT_NEAR(x, 3, 0.02f);
  world.Step(60);
  EXPECT_EQ(archer->transform()->position().x, x);
  EXPECT_EQ(archer->CurrentState(), &archer->rangeRunState);  // standing, waiting for the cool-down
  ASSERT_TRUE(world.engine.StepUntil([&] { return target->CurrentHp < 10000; }, 300));
  EXPECT_FLOAT_EQ(target->CurrentHp, 10000 - 10);
  EXPECT_EQ(archer->transform()->position().x, x);
}

TEST_F(RangeTest, ARangeAlongXIsARangeWhateverTheHeight) {
  RangeController* archer = Archer(true, {0, 0, 0});
  // The straight distance is about 3.6, beyond the range of 2, while the distance along x is
  // exactly 2: this passes only if height is ignored.
  Post({2, 3, 0});
  world.Step();
  EXPECT_TRUE(archer->IsTargetInDetect);
  world.Step();
  EXPECT_EQ(archer->CurrentState(), &archer->rangeAttackState);
}

TEST_F(RangeTest, ProjectilesLeaveFromTheMuzzleFurtherOutForABuffedUnit) {
  struct Case {
    bool isBuff;
    engine::Vector3 offset;
  };
  for (const Case& c : {Case{false, {0.5f, 1, 0}}, Case{true, {0.65f, 1.3f, 0}}}) {
    SCOPED_TRACE(c.isBuff);
    RangeController* archer = Archer(true, {1, 0, 0}, c.isBuff);
    archer->AttackCoolDown = 1000;
    archer->StunDuration = 1000;  // it stays at x = 1
    BaseCharacterController* target = Post({8, 0, 0});
    NormalProjectile* shot = Fire(archer, target);
    ASSERT_NE(shot, nullptr);
    engine::Vector3 start = shot->transform()->position();
    // The buffed muzzle offset is the plain one times 1.3, so the shot starts at x = 1.65 where a
    // plain one starts at 1.5.
    EXPECT_NEAR(start.x, 1 + c.offset.x, 1e-5f);
    EXPECT_NEAR(start.y, c.offset.y, 1e-5f);
    EXPECT_EQ(shot->transform()->localScale, engine::Vector3::one() * (c.isBuff ? 1.3f : 1.0f));
    world.SetState(GameState::Lobby);
    world.SetState(GameState::Battle);
  }
}

TEST_F(RangeTest, AProjectileFliesToWhereTheTargetWasAndHitsItWhereItIsNow) {
  RangeController* archer = Archer(true, {0, 0, 0});
  archer->AttackCoolDown = 1000;
  BaseCharacterController* target = Post({6, 0, 0});
  // Read before the shot and before the target moves, since this is the point the projectile must
  // keep.
  engine::Vector3 aim = target->CharacterView()->HitTargetPosition();
  NormalProjectile* shot = Fire(archer, target);
  target->transform()->SetPosition({4, 0, 0});
  engine::Handle<engine::GameObject> object(shot->gameObject());
  ASSERT_TRUE(world.engine.StepUntil([&] { return !object->activeSelf(); }, 120));
  EXPECT_EQ(object->transform()->position(), aim);
  world.Step(10);  // the flash before the hit points fall
  EXPECT_FLOAT_EQ(target->CurrentHp, 10000 - 10);
}

TEST_F(RangeTest, AStoppedArcherWithNothingInRangeAlternatesRunAndIdleWithoutMoving) {
  world.PlaceBase(true, 0, 1000);
  world.SetState(GameState::Zombie);
  RangeController* archer = Archer(true, {7, 0, 0});
  world.Step(2);
  ASSERT_TRUE(archer->IsStop());
  float x = archer->transform()->position().x;
  // Either state may come first; two steps later the same one must be back.
  FSM_State* before = archer->CurrentState();
  world.Step();
  EXPECT_NE(archer->CurrentState(), before);
  world.Step();
  EXPECT_EQ(archer->CurrentState(), before);
  EXPECT_EQ(archer->transform()->position().x, x);
  EXPECT_EQ(archer->rangeView->skeletonAnimation->AnimationName(), "idle");  // Run skips its animation
}

}  // namespace
}  // namespace unit_test
