/*
 * Drives melee units through a simulated battle and checks reach, approach, attack rhythm,
 * critical blows, hit effects, freezing and a hero's entrance. A test places a fighter near an
 * opponent that is held still, advances the world frame by frame, then reads the fighter's state,
 * stats and position or the hit points it took away. Detection and reach are worked out while
 * frames run, so a test has to step after spawning before it looks at them or deals a blow
 * directly. Timings assume sixty frames a second.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace unit_test {
namespace {

constexpr int kFighter = 911001;
constexpr int kDummy = 911002;  // many hit points, no damage
constexpr int kHero = 911003;
constexpr int kSlowSwing = 911004;   // 0.8 s attack animation
constexpr int kQuickSwing = 911005;  // 0.3 s attack animation

class MeleeTest : public ::testing::Test {
 protected:
  MeleeTest() {
    // After the id come hit points and damage: an ordinary blow takes 10, and a dummy with 10000
    // outlasts the longest run of strikes here.
    world.AddRows(UnitStatConfig::AssetKey,
                  {UnitRow(kFighter, 100, 10), UnitRow(kDummy, 10000, 0), UnitRow(kHero, 100, 10),
                   UnitRow(kSlowSwing, 100, 10), UnitRow(kQuickSwing, 100, 10)});
    world.AddRows(HeroDataConfig::AssetKey, {{{"unitId", kHero}, {"hpMod", 1.0}, {"damageMod", 1.0}}});
    world.Load();
    // Only this unit is given a hit effect, the one the hit effect test waits for.
    world.Register(kFighter, UnitKind::Melee, {.hitVFXName = "slash"});
    world.Register(kDummy, UnitKind::Melee);
    world.Register(kHero, UnitKind::Melee);
    world.Register(kSlowSwing, UnitKind::Melee, {.attackSeconds = 0.8f, .hitAt = 0.4f});
    world.Register(kQuickSwing, UnitKind::Melee, {.attackSeconds = 0.3f, .hitAt = 0.15f});
    world.User().CurrentUnits.Set(kFighter, true);
    world.SetState(GameState::Battle);
  }

  MeleeController* Melee(int unitId, bool isPlayer, engine::Vector3 at) {
    // The cast gives null for a unit that is not a MeleeController, and the tests use the result
    // unchecked, so pass only ids registered as UnitKind::Melee.
    return dynamic_cast<MeleeController*>(world.Spawn(unitId, isPlayer, at));
  }
  // An opponent that stands where it is put: frozen (an enemy) or stunned (a player unit), for a long time.
  BaseCharacterController* Post(bool isPlayer, engine::Vector3 at) {
    BaseCharacterController* dummy = world.Spawn(kDummy, isPlayer, at);
    (isPlayer ? dummy->StunDuration : dummy->FreezeDuration) = 1000;
    return dummy;
  }

  // GoogleTest builds a new fixture for each test, so stats, bonuses and scripted random numbers
  // do not carry over between tests.
  UnitWorld world;
};

TEST_F(MeleeTest, ReachIsMeasuredInThreeDimensionsWithTheStrikeBonus) {
  struct Case {
    engine::Vector3 target;
    bool striking;
    bool inReach;
  };
  // Reach is 1.0, or 1.3 while striking. The diagonal cases tell a 3D distance from a check per
  // axis: 0.5 on each axis is about 0.87 away, 0.6 on each is about 1.04.
  const Case cases[] = {
      {{1.2f, 0, 0}, false, false},       {{1.0f, 0, 0}, false, true},  {{1.25f, 0, 0}, true, true},
      {{1.31f, 0, 0}, true, false},       {{0, 1.5f, 0}, false, false}, {{0.5f, 0.5f, 0.5f}, false, true},
      {{0.6f, 0.6f, 0.6f}, false, false},  // within 1 on every axis, beyond it in 3D
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << " striking " << c.striking);
    MeleeController* self = Melee(kFighter, true, {0, 0, 0});
    self->StunDuration = 1000;  // it stays where it is
    BaseCharacterController* target = Post(false, c.target);
    // The state is entered by hand because the stunned fighter is only here to be measured;
    // entering it is what brings the strike bonus.
    if (c.striking) self->GoToState(&self->meleeAttackState);
    world.Step();
    EXPECT_TRUE(self->IsTargetInDetect || c.target.x > 2);
    EXPECT_EQ(self->IsTargetInRange, c.inReach);
    // Leaving the battle and starting it again separates the cases, which all use the same spot
    // for the fighter.
    world.SetState(GameState::Lobby);
    world.SetState(GameState::Battle);
    (void)target;
  }
}

TEST_F(MeleeTest, TheStrikeBonusIsTakenBackWhenTheAttackAnimationEnds) {
  MeleeController* self = Melee(kFighter, true, {0, 0, 0});
  Post(false, {0.9f, 0, 0});
  ASSERT_TRUE(world.engine.StepUntil([&] { return self->CurrentState() == &self->meleeAttackState; }, 5));
  EXPECT_FLOAT_EQ(self->GetStatValue(StatType::MeleeAtkRange), 1.3f);
  // The target still stands 0.9 away, within the plain reach of 1.0, so the fighter drops to idle
  // rather than to the approach state.
  ASSERT_TRUE(world.engine.StepUntil([&] { return self->CurrentState() != &self->meleeAttackState; }, 60));
  EXPECT_FLOAT_EQ(self->GetStatValue(StatType::MeleeAtkRange), 1.0f);
  EXPECT_EQ(self->CurrentState(), &self->meleeIdleState);
}

TEST_F(MeleeTest, ATargetAboveIsApproachedAlongTheDiagonal) {
  MeleeController* self = Melee(kFighter, true, {0, 0, 0});
  // About 3.04 away, so detected but out of reach. A walk along x alone would leave y at 0.
  Post(false, {0.5f, 3, 0});
  world.Step(2);
  EXPECT_TRUE(self->IsTargetInDetect);
  EXPECT_EQ(self->CurrentState(), &self->meleeTargetState);
  world.Step(60);
  engine::Vector3 p = self->transform()->position();
  EXPECT_GT(p.y, 0.5f);
  EXPECT_LE(p.x, 0.5f);  // never past the target along x
}

TEST_F(MeleeTest, AttackCadenceFollowsTheAttackSpeedAndTheAnimationIsFittedIntoIt) {
  struct Case {
    int unit;
    float atkSpeed;
    float timeScale;  // of the attack animation
  };
  // The animation speeds up only when it is longer than the time between attacks: 0.8 s into 1 / 2
  // = 0.5 s gives 1.6. A shorter one keeps its own speed and is not stretched, as with 0.8 s into
  // 2 s.
  const Case cases[] = {{kSlowSwing, 2, 1.6f}, {kQuickSwing, 2, 1}, {kFighter, 1, 1}, {kSlowSwing, 0.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " at " << c.atkSpeed);
    MeleeController* self = Melee(c.unit, true, {0, 0, 0});
    self->FinalStat.Set(StatType::AtkSpeed, c.atkSpeed);
    BaseCharacterController* target = Post(false, {0.5f, 0, 0});
    std::vector<float> strikes;
    FSM_State* last = nullptr;
    for (int frame = 0; frame < 60 * 5; ++frame) {
      world.Step();
      // Counts the frame that enters the attack state, not the frames spent in it, so one swing
      // gives one time stamp.
      if (self->CurrentState() == &self->meleeAttackState && last != &self->meleeAttackState) {
        strikes.push_back(engine::Time::time());
        EXPECT_FLOAT_EQ(self->meleeView->skeletonAnimation->timeScale, c.timeScale);
      }
      last = self->CurrentState();
    }
    // Two strikes are needed for one interval; even at 0.5 attacks a second, five seconds leave
    // room for them.
    ASSERT_GE(strikes.size(), 2u);
    for (std::size_t i = 1; i < strikes.size(); ++i)
      EXPECT_NEAR(strikes[i] - strikes[i - 1], 1 / c.atkSpeed, 2.5f / 60);
    // Every strike but perhaps the last has landed its 10 points.
    float dealt = 10000 - target->CurrentHp;
    EXPECT_GE(dealt, 10.0f * static_cast<float>(strikes.size() - 1));
    // The upper bound catches a swing that lands twice: three strikes may deal 20 or 30, not more.
    EXPECT_LE(dealt, 10.0f * static_cast<float>(strikes.size()));
    world.SetState(GameState::Lobby);
    world.SetState(GameState::Battle);
  }
}

TEST_F(MeleeTest, ACriticalBlowDealsMoreAndShowsTheCriticalEffectOnlyAgainstEnemies) {
  world.User().IAPBonus.Set(StatType::CriticalChance, 0.3f);
  world.User().IAPBonus.Set(StatType::CriticalDamage, 2.0f);
  MeleeController* self = Melee(kFighter, true, {0, 0, 0});
  self->AttackCoolDown = 1000;  // only the blows of the test
  BaseCharacterController* enemy = Post(false, {0.5f, 0, 0});
  world.Step(2);  // scan and reach
  // The roll is compared with the chance of 0.3: 0.1 makes the blow critical, 0.5 further down
  // leaves it at the plain 10.
  world.engine.random().ScriptFloats({0.1f});
  self->DealDamage();
  world.Step(12);
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 10000 - 45);  // 10 x 1.5 x (1 + 2)
  EXPECT_EQ(world.Shown("vfx_crit"), 1);
  world.engine.random().ScriptFloats({0.5f});
  self->DealDamage();
  world.Step(12);
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 10000 - 55);
  EXPECT_EQ(world.Shown("vfx_crit"), 1);

  // The critical bonuses set above are still in force, so the plain 10 points below show that an
  // enemy's blow does not use them.
  MeleeController* attacker = Melee(kFighter, false, {5, 0, 0});
  attacker->AttackCoolDown = 1000;
  BaseCharacterController* player = Post(true, {5.5f, 0, 0});
  world.Step(2);
  attacker->DealDamage();  // against a player unit: no critical roll, only the block roll of the victim
  world.Step(12);
  EXPECT_FLOAT_EQ(player->CurrentHp, 10000 - 10);
  EXPECT_EQ(world.Shown("vfx_crit"), 1);
}

TEST_F(MeleeTest, TheHitEffectAppearsAboveTheCurrentTarget) {
  MeleeController* self = Melee(kFighter, true, {0, 0, 0});
  BaseCharacterController* enemy = Post(false, {0.5f, 0.2f, 0});
  ASSERT_TRUE(world.engine.StepUntil([&] { return world.Shown("slash") > 0; }, 120));
  engine::GameObject* slash = world.Out("slash");
  ASSERT_NE(slash, nullptr);
  // The dummy is frozen, so its position now is still the one it was hit at: the effect belongs at
  // (0.5, 0.95, 0).
  EXPECT_EQ(slash->transform()->position(), enemy->transform()->position() + engine::Vector3(0, 0.75f, 0));
  (void)self;
}

TEST_F(MeleeTest, AFrozenEnemyNeitherWalksNorClosesInButStrikesOnceTheFreezeEnds) {
  BaseCharacterController* player = Post(true, {0, 0, 0});
  MeleeController* enemy = Melee(kFighter, false, {1.8f, 0, 0});
  world.Step(2);
  ASSERT_EQ(enemy->CurrentState(), &enemy->meleeTargetState);
  enemy->FreezeDuration = 1;
  float x = enemy->transform()->position().x;
  // Half of the one-second freeze. The 60 frames after the check outlast the rest and leave about
  // half a second for walking.
  world.Step(30);
  EXPECT_EQ(enemy->transform()->position().x, x);
  EXPECT_EQ(enemy->CurrentState(), &enemy->meleeTargetState);
  world.Step(60);
  EXPECT_LT(enemy->transform()->position().x, x);

  // Frozen while it waits next to its target: it may start the strike, but the held animation delays the blow.
  ASSERT_TRUE(world.engine.StepUntil([&] { return enemy->CurrentState() == &enemy->meleeIdleState; }, 200));
  // Read only now, since a blow may already have landed before the enemy came to idle.
  float hp = player->CurrentHp;
  enemy->FreezeDuration = 2;
  // 1.5 s of the two-second freeze: long enough to enter the attack state, too short for the held
  // animation to reach its hit.
  world.Step(90);
  EXPECT_EQ(enemy->CurrentState(), &enemy->meleeAttackState);
  EXPECT_FLOAT_EQ(player->CurrentHp, hp);
  EXPECT_TRUE(world.engine.StepUntil([&] { return player->CurrentHp < hp; }, 120));
}

TEST_F(MeleeTest, AHeroWalksOnlyOnceItsAppearAnimationHasEnded) {
  // An ordinary unit spawned alongside as a control: it walks on the first frame, so the hero's
  // standing still comes from its appear animation.
  BaseCharacterController* unit = world.Spawn(kFighter, true, {0, 0, 0});
  auto* hero = dynamic_cast<MeleeController*>(world.SpawnHero(kHero, {0, 1, 0}));
  world.Step();
  EXPECT_GT(unit->transform()->position().x, 0);
  EXPECT_EQ(hero->meleeView->skeletonAnimation->AnimationName(), "appear");
  // 21 frames in all, about 0.35 s, still inside the animation; the next 20 bring it to about 0.68
  // s, past its end.
  world.Step(20);
  EXPECT_EQ(hero->transform()->position().x, 0);
  world.Step(20);  // 0.5 s of appear animation
  EXPECT_GT(hero->transform()->position().x, 0);
  EXPECT_EQ(hero->meleeView->skeletonAnimation->AnimationName(), "run");
}

}  // namespace
}  // namespace unit_test
