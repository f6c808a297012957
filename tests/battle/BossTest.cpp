/*
 * Spawns bosses in a small unit world and follows them through appearing, walking, attacking,
 * being hit, dying, coming back from the pool and winning. The fixture adds its own table rows
 * before loading and registers templates afterwards; a test then picks a dungeon age, spawns a
 * boss and steps the engine. Hits and shots are tasks that take several frames, so tests step
 * until a task or a count is done and then look at health, state and posted events.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace unit_test {
namespace {

constexpr int kThreeKindBoss = 4000002;  // Boss dungeon age 2 of the shipped tables: kinds 8121, 8124, 8123
constexpr int kWalkingBoss = 4000004;    // age 4
constexpr int kBareBoss = 4000090;       // age 50: a row without projectile kinds
constexpr int kDummy = 913001;

class BossTest : public ::testing::Test {
 protected:
  BossTest() {
    // The dummy has so much health that no shot in these tests can kill it.
    world.AddRows(UnitStatConfig::AssetKey, {UnitRow(kBareBoss, 500, 10), UnitRow(kDummy, 1e9f, 0)});
    // Scales of 1.0 leave the bare boss at the 500 health of its unit row, the figure the hit
    // tests count from.
    world.AddRows(BossDataConfig::AssetKey, {{{"age", 50},
                                              {"bossId", kBareBoss},
                                              {"scaleDamage", 1.0},
                                              {"scaleHealth", 1.0},
                                              {"projectileBossData", Json::array()}}});
    world.Load();
    for (int id : {kThreeKindBoss, kWalkingBoss, kBareBoss}) world.Register(id, UnitKind::Boss);
    world.Register(kDummy, UnitKind::Melee);
    for (int projectile : {8121, 8124, 8123, 8141}) world.RegisterProjectile(projectile, 10);
    world.User().CurrentUnits.Set(kDummy, true);
    world.SetState(GameState::Boss);
  }

  // The age is set before spawning and has to be the one whose row names this boss: 2, 4 or 50 for
  // the three ids above.
  BossController* Boss(int bossId, int stage) {
    world.User().curBossAgeIndex = stage;
    return world.SpawnBoss(bossId, {5, 0, 0});
  }
  BaseCharacterController* Target() {
    BaseCharacterController* dummy = world.Spawn(kDummy, true, {2, 0, 0});
    // The long stun and cooldown keep the target standing still without hitting back, so only the
    // boss acts.
    dummy->StunDuration = 1000;
    dummy->AttackCoolDown = 1000;
    return dummy;
  }

  UnitWorld world;
};

TEST_F(BossTest, EachAttackDrawsAProjectileKindAndPlaysItsAnimation) {
  struct Case {
    int drawn;
    const char* animation;
    const char* projectile;
  };
  const Case cases[] = {{0, "attack", "8121"}, {1, "attack2", "8124"}, {2, "attack3", "8123"}};
  BossController* boss = Boss(kThreeKindBoss, 2);
  EXPECT_EQ(boss->BossProjectileNumber(), 3);
  // The boss stands at x 5 and the target at x 2, so a range of 5 covers the distance of 3.
  boss->FinalStat.Set(StatType::AtkRange, 5);
  Target();
  world.Step(2);
  ASSERT_TRUE(boss->IsTargetInDetect);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    // Queued before the attack state is entered, because that is when the kind is drawn.
    world.engine.random().ScriptInts({c.drawn});
    boss->GoToState(&boss->bossAttackState);
    EXPECT_EQ(boss->bossView->skeletonAnimation->AnimationName(), c.animation);
    // Counted first, so a shot left over from an earlier case is not taken for the new one.
    int before = world.Shown(c.projectile);
    ASSERT_TRUE(world.engine.StepUntil([&] { return world.Shown(c.projectile) > before; }, 60));
    // Launched from the kind's muzzle on the boss, which already holds the boss's position (a shot it started from
    // the boss's position plus the muzzle's would begin a whole boss-distance behind it).
    engine::GameObject* shot = world.Out(c.projectile);
    ASSERT_NE(shot, nullptr);
    // The drawn number picks the muzzle as well as the projectile. Half a unit leaves room for
    // what the shot has flown by the time it is checked.
    const engine::Vector3 muzzle = boss->bossView->spawnProjectilePos[static_cast<std::size_t>(c.drawn)]->position();
    EXPECT_LT(engine::Vector3::Distance(shot->transform()->position(), muzzle), 0.5f);
    // Leaves the attack state, so the next case enters it anew and draws again.
    boss->GoToState(&boss->bossIdleState);
  }
}

TEST_F(BossTest, TheBossWith4000004WalksAtOnceEveryOtherAfterItsAppearAnimation) {
  BossController* walker = Boss(kWalkingBoss, 4);
  BossController* other = Boss(kThreeKindBoss, 2);
  walker->transform()->SetPosition({20, 0, 0});
  other->transform()->SetPosition({20, 2, 0});
  // Five frames fall within the appear animation; the 40 that follow take the other boss past it.
  world.Step(5);
  EXPECT_LT(walker->transform()->position().x, 20);
  EXPECT_EQ(other->transform()->position().x, 20);
  EXPECT_EQ(other->bossView->skeletonAnimation->AnimationName(), "appear");
  world.Step(40);
  EXPECT_LT(other->transform()->position().x, 20);
}

TEST_F(BossTest, EveryHitLowersTheBossAfterItsFlashAndIsReported) {
  BossController* boss = Boss(kBareBoss, 50);
  PostCounter bossBar{std::string(NT::UpdateVisualBossHpBar)};
  PostCounter unitBars{std::string(NT::UpdateVisualHpBar)};
  boss->FinalStat.Set(StatType::BlockChance, 1.0f);  // the boss never blocks
  // With true the damage is a share of health, so 1 takes all 500. The later hit passes false and
  // takes a flat 40.
  auto hit = boss->OnDamaged(1, true);
  world.Step(3);
  EXPECT_FLOAT_EQ(boss->CurrentHp, 500);  // still flashing
  ASSERT_TRUE(world.engine.StepUntil([&] { return hit.IsCompleted(); }, 30));
  EXPECT_FLOAT_EQ(boss->CurrentHp, 0);
  EXPECT_EQ(bossBar.count, 1);
  EXPECT_EQ(unitBars.count, 0);

  // Dying, it still takes every hit.
  world.Step();
  ASSERT_TRUE(boss->IsDead);
  auto late = boss->OnDamaged(40, false);
  ASSERT_TRUE(world.engine.StepUntil([&] { return late.IsCompleted(); }, 30));
  // Health is not held at zero: 0 - 40 gives -40, and the boss bar is told of this hit too.
  EXPECT_FLOAT_EQ(boss->CurrentHp, -40);
  EXPECT_EQ(bossBar.count, 2);
}

TEST_F(BossTest, ABossDiesWithoutDropsAndLeavesTheFieldOnce) {
  BossController* boss = Boss(kBareBoss, 50);
  PostCounter kills{std::string(NT::KillEnemyEvent)};
  std::int64_t coins = world.User().GetResource(ResourceID::CoinInGame);
  std::int64_t food = world.User().GetResource(ResourceID::Food);
  boss->FinalStat.Set(StatType::ExtraFoodDrop, 1.0f);
  // Health is lowered by hand, without a hit; the boss notices on its next step and goes to its
  // dead state.
  boss->CurrentHp = 0;
  world.Step();
  EXPECT_EQ(boss->CurrentState(), &boss->bossDeadState);
  ASSERT_TRUE(world.engine.StepUntil([&] { return kills.count > 0; }, 300));
  EXPECT_EQ(world.User().GetResource(ResourceID::CoinInGame), coins);
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), food);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  // Leaving the fight after the boss is gone must not report the same kill a second time.
  world.SetState(GameState::Lobby);
  EXPECT_EQ(kills.count, 1);
}

TEST_F(BossTest, ABossBackFromThePoolStartsItsLifeAfresh) {
  BossController* boss = Boss(kBareBoss, 50);
  boss->hasDieVFX = true;  // back in the pool the frame it dies
  world.Step(40);          // appeared
  ASSERT_EQ(boss->CurrentState(), &boss->bossRunState);
  // This hit is still waiting for its flash when the boss dies, so it outlives the life it was
  // aimed at.
  auto hit = boss->OnDamaged(40, false);
  boss->CurrentHp = 0;
  world.Step();
  ASSERT_FALSE(boss->gameObject()->activeSelf());

  // The pool hands back the very same object, and only then could the old hit reach the new life.
  ASSERT_EQ(Boss(kBareBoss, 50), boss);
  EXPECT_EQ(boss->CurrentState(), nullptr);  // nothing of the last life runs while it appears
  ASSERT_TRUE(world.engine.StepUntil([&] { return hit.IsCompleted(); }, 30));
  EXPECT_FLOAT_EQ(boss->CurrentHp, 500);  // the hit aimed at the last life is dropped
}

TEST_F(BossTest, ABossWithoutProjectileKindsFiresNothingAndSaysSo) {
  // Has to exist before the shots, so that it catches the errors they log.
  engine::LogCapture log;
  BossController* boss = Boss(kBareBoss, 50);
  EXPECT_EQ(boss->BossProjectileNumber(), 0);
  auto shot = boss->SpawnProjectile(Target(), 0);
  EXPECT_TRUE(shot.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no projectile kind 0"));
  // Three kinds have the numbers 0 to 2, so 3 is the first one past the end. The task still
  // completes at once, and a caller waiting for it is not held up.
  auto beyond = Boss(kThreeKindBoss, 2)->SpawnProjectile(Target(), 3);
  EXPECT_TRUE(beyond.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no projectile kind 3"));
}

TEST_F(BossTest, TheBossStrikesItsVictoryPoseWithoutHiding) {
  BossController* boss = Boss(kWalkingBoss, 4);
  // Set before the state changes, so it already holds when the end of the game is handled.
  GameServices::Instance().isWin = true;
  world.SetState(GameState::EndGame);
  world.Step();
  EXPECT_EQ(boss->CurrentState(), &boss->bossWinState);
  EXPECT_TRUE(boss->bossView->modelRenderer->enabled());
}

}  // namespace
}  // namespace unit_test
