/*
 * Steps a simulated world one frame at a time and checks how unit controllers take stats, pick
 * targets, halt, block, get hurt, die and go back to the pool. The fixture writes rows into the
 * tables, loads them, registers the unit ids and sets the player's bonuses; a test then picks a
 * game state before it spawns, because state and side decide the stats a unit gets. Hits and
 * skills run as tasks over several frames, so tests step the world until a task completes before
 * they read the outcome. Pooled objects are handed out again, so a pointer kept from one life may
 * point to the next, and several tests rely on exactly that.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UnitWorld.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/anim/Collider2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "rules/Stat/StatHelper.h"

namespace unit_test {
namespace {

constexpr int kMelee = 910001;
constexpr int kLineUpFirst = 910002;
constexpr int kFarReach = 910003;  // compensateRange 0.5
constexpr int kHero = 930001;
constexpr int kBurst = 910004;      // dies in a blood explosion: back in the pool the frame it dies
constexpr int kBurstHero = 930002;  // the same, as a hero

// Expected numbers across these tests come from this setup: a kMelee unit has 100 hit points, so a
// player's copy has 100 x 2 = 200 and an enemy in Battle has 100 x 1.2 = 120.
class UnitControllerTest : public ::testing::Test {
 protected:
  // Names in the missing set reach the world before anything is loaded, which lets a derived
  // fixture take single assets away while keeping the same tables and user.
  explicit UnitControllerTest(std::set<std::string> missing = {}) : world(std::move(missing)) {
    Json far = UnitRow(kFarReach, 100, 10);
    far["compensateRange"] = 0.5;
    Json hero = UnitRow(kHero, 80, 8);
    Json burst = UnitRow(kBurst, 100, 10);
    burst["moveSpeed"] = 0;  // stands where it is put
    world.AddRows(UnitStatConfig::AssetKey, {UnitRow(kMelee, 100, 10), UnitRow(kLineUpFirst, 50, 5), far, hero, burst,
                                             UnitRow(kBurstHero, 80, 8)});
    world.AddRows(HeroDataConfig::AssetKey, {{{"unitId", kHero}, {"hpMod", 3.0}, {"damageMod", 2.0}},
                                             {{"unitId", kBurstHero}, {"hpMod", 3.0}, {"damageMod", 2.0}}});
    world.Load();
    for (int id : {kMelee, kLineUpFirst, kFarReach, kHero}) world.Register(id, UnitKind::Melee);
    // With the die effect a dead unit leaves the field within one step, so the tests on reuse need
    // not wait for a dead animation.
    for (int id : {kBurst, kBurstHero}) world.Register(id, UnitKind::Melee, {.hasDieVFX = true});
    UserInfo& user = world.User();
    // Cleared first so that kLineUpFirst is the sole entry and therefore the first one; the
    // decoy's hit points are built from its 50.
    user.CurrentUnits.clear();
    user.CurrentUnits.Set(kLineUpFirst, true);
    user.IAPBonus.Set(StatType::Hp, 1.0f);  // player units: twice the hit points
    user.CurrentTimeLine = 5;               // enemies of a scaled campaign: 1.2 times
  }

  // Runs a hit to its end, and the effects it started to theirs.
  void Hit(BaseCharacterController* unit, float damage, bool isForceKill = false) {
    auto hit = unit->OnDamaged(damage, isForceKill);
    // The assertion leaves only this helper, so the result is not read from an unfinished task,
    // but the calling test carries on after the failure. Sixty steps are one second of game time.
    ASSERT_TRUE(world.engine.StepUntil([&] { return hit.IsCompleted(); }, 60));
    hit.Result();
    world.Step(2);
  }

  UnitWorld world;
};

// No frame is stepped here, so the units neither walk nor fight and the readings are those of the
// spawn itself. In Monster both player units keep their plain rows, 100 and 80. Elsewhere the
// hero's 300 matches the line-up unit's 50, doubled by the bonus and multiplied by hpMod 3, not
// its own 80.
TEST_F(UnitControllerTest, StatTablesFollowTheGameStateAndTheSide) {
  struct Case {
    GameState state;
    float enemyHp, playerHp, heroHp;
  };
  // Enemies in Boss take the child table: the spawn's buff percent (2 here) times their hit points.
  const Case cases[] = {{GameState::Battle, 120, 200, 300},
                        {GameState::Zombie, 100, 200, 300},
                        {GameState::Legend, 100, 200, 300},
                        {GameState::Monster, 100, 100, 80},
                        {GameState::Boss, 200, 200, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    world.SetState(c.state);
    // The buff percent of 2 is passed in every state, so the 120 and 100 expected outside Boss
    // also show that it is ignored there.
    BaseCharacterController* enemy = world.Spawn(kMelee, false, {5, 0, 0}, false, 2);
    BaseCharacterController* player = world.Spawn(kMelee, true, {-5, 0, 0});
    BaseCharacterController* hero = world.SpawnHero(kHero, {-6, 0, 0});
    EXPECT_FLOAT_EQ(enemy->CurrentHp, c.enemyHp);
    EXPECT_FLOAT_EQ(enemy->MaxHp, c.enemyHp);
    EXPECT_FLOAT_EQ(player->CurrentHp, c.playerHp);
    EXPECT_FLOAT_EQ(hero->CurrentHp, c.heroHp);
    EXPECT_TRUE(hero->IsSpecialUnit());
    EXPECT_FALSE(enemy->IsPlayer());
  }
}

// The decoy's own row would give 100 x 2 x 0.5 = 100 hit points, so the 50 can only come from the
// line-up unit. The stat table still holds the decoy's own 200 and 10, which means CurrentHp and
// MaxHp may differ from the Hp stat.
TEST_F(UnitControllerTest, DecoyTakesItsHitPointsFromTheFirstLineUpUnitAndKeepsItsOwnStats) {
  world.SetState(GameState::Battle);
  BaseCharacterController* decoy = world.Spawn(kMelee, true, {0, 0, 0}, false, 0, true, 0.5f);
  EXPECT_FLOAT_EQ(decoy->CurrentHp, 50);  // 50 hit points, doubled by the bonus, halved
  EXPECT_FLOAT_EQ(decoy->MaxHp, 50);
  EXPECT_FLOAT_EQ(decoy->GetStatValue(StatType::Hp), 200);
  EXPECT_FLOAT_EQ(decoy->GetStatValue(StatType::Damage), 10);
}

// The scan returns the nearest living candidate whatever its distance, and reports through the
// last argument whether that candidate is within range. Callers have to look at both.
TEST_F(UnitControllerTest, NearestTargetScanMeasuresAlongXAndPrefersTheEarlierEntryOnATie) {
  world.SetState(GameState::Battle);
  BaseCharacterController* self = world.Spawn(kMelee, true, {0, 0, 0});
  BaseCharacterController* a = world.Spawn(kMelee, false, {3, 0, 0});
  BaseCharacterController* b = world.Spawn(kMelee, false, {-3, 4, 0});  // same distance along x, higher up
  BaseCharacterController* far = world.Spawn(kMelee, false, {50, 0, 0});
  // Starts as true so that the empty list below proves the flag is written even when nothing is
  // found.
  bool inDetect = true;

  EXPECT_EQ(self->FindNearestTarget(2, {}, inDetect), nullptr);
  EXPECT_FALSE(inDetect);
  // A null entry in the list is skipped. Both enemies are 3 away along x, so the earlier one wins;
  // the next call swaps them and the winner changes with the order.
  EXPECT_EQ(self->FindNearestTarget(3, {nullptr, a, b}, inDetect), a);
  EXPECT_TRUE(inDetect);  // exactly at the detect range counts
  EXPECT_EQ(self->FindNearestTarget(3, {b, a}, inDetect), b);
  EXPECT_TRUE(inDetect);  // the height does not count
  // The order does not beat distance: the unit at 50 comes first in the list, yet the one at 3 is
  // chosen, and 3 is beyond 2.9.
  EXPECT_EQ(self->FindNearestTarget(2.9f, {far, a}, inDetect), a);
  EXPECT_FALSE(inDetect);
  EXPECT_EQ(self->FindNearestTarget(2, {far}, inDetect), far);  // out of range, still the target
  EXPECT_FALSE(inDetect);
  // Zero and negative hit points both count as dead, and the range of 100 rules out distance as
  // the reason for the null result.
  a->CurrentHp = 0;
  b->CurrentHp = -1;
  EXPECT_EQ(self->FindNearestTarget(100, {a, b}, inDetect), nullptr);
  EXPECT_FALSE(inDetect);
}

// The range used in a scan includes the compensation of the target found before it. The enemy at
// 2.4 is outside the bare range of 2 in the first frame and inside 2 + 0.5 = 2.5 in the second.
// Walking cannot explain the change, since two units at 1 unit a second close only about 0.03 in a
// frame.
TEST_F(UnitControllerTest, ScanTakesTheCompensationOfTheLastTargetAndANewLifeStartsWithout) {
  world.SetState(GameState::Battle);
  auto* self = dynamic_cast<MeleeController*>(world.Spawn(kMelee, true, {0, 0, 0}));
  world.Spawn(kFarReach, false, {2.4f, 0, 0});
  EXPECT_FLOAT_EQ(self->ModifiedAttackRange(), 2);
  world.Step();  // the first scan finds the target, but ranged it without compensation
  EXPECT_FALSE(self->IsTargetInDetect);
  EXPECT_FLOAT_EQ(self->ModifiedAttackRange(), 2.5f);
  EXPECT_FLOAT_EQ(self->ModifiedMeleeAttackRange(), 1.5f);
  world.Step();
  EXPECT_TRUE(self->IsTargetInDetect);

  // Back to the pool and out again: no target, so no compensation, from the previous life.
  world.SetState(GameState::Lobby);
  world.SetState(GameState::Battle);
  auto* again = world.Spawn(kMelee, true, {0, 0, 0});
  // The checks below mean something only if the pool returned the very same object.
  ASSERT_EQ(again, self);
  EXPECT_EQ(again->CurrentTarget(), nullptr);
  EXPECT_FLOAT_EQ(again->ModifiedAttackRange(), 2);
}

// The line is a circle of radius 7 around x 0, compared as a squared distance of 49, and it binds
// player units in Zombie, Legend and Boss only.
TEST_F(UnitControllerTest, PlayerUnitsHaltForGoodAtTheDungeonStopLine) {
  struct Case {
    GameState state;
    bool isPlayer;
    engine::Vector3 start;
    bool stops;
  };
  // Height counts here: 6.9 and 1.2 give 47.61 + 1.44 = 49.05, just past the line. The unit at
  // 6.99 starts short of it, and one frame's walk of 1/60 carries it to about 7.007. From 6 it is
  // still far off after one step.
  const Case cases[] = {
      {GameState::Zombie, true, {7, 0, 0}, true},   {GameState::Legend, true, {6.9f, 1.2f, 0}, true},
      {GameState::Boss, true, {6.99f, 0, 0}, true}, {GameState::Zombie, true, {6, 0, 0}, false},
      {GameState::Battle, true, {7, 0, 0}, false},  {GameState::Monster, true, {7, 0, 0}, false},
      {GameState::Zombie, false, {7, 0, 0}, false},
  };
  world.PlaceBase(true, 0, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.isPlayer << " " << c.start.x);
    world.SetState(c.state);
    BaseCharacterController* unit = world.Spawn(kMelee, c.isPlayer, c.start);
    world.Step();
    EXPECT_EQ(unit->IsStop(), c.stops);
    if (c.stops) {
      float x = unit->transform()->position().x;
      // Half a second of free walking would move the unit by 0.5, so an equal position shows that
      // it stands.
      world.Step(30);
      EXPECT_EQ(unit->transform()->position().x, x);  // it holds the line
    }
    // Going to the lobby returns the unit to the pool, so the next case starts without it.
    world.SetState(GameState::Lobby);
  }
}

TEST_F(UnitControllerTest, AStopLineReachedWhileWalkingIsWhereTheSquaredDistanceFirstReaches49) {
  world.PlaceBase(true, 0, 1000);
  world.SetState(GameState::Zombie);
  BaseCharacterController* unit = world.Spawn(kMelee, true, {6.5f, 0, 0});
  // Walking 0.5 at 1 unit a second takes about 30 frames, well within the limit of 60. The unit is
  // not put back onto the line, hence the overshoot of less than one frame's walk allowed below.
  ASSERT_TRUE(world.engine.StepUntil([&] { return unit->IsStop(); }, 60));
  float x = unit->transform()->position().x;
  EXPECT_GE(x, 7);
  EXPECT_LT(x - 7, 1.0f / 60);  // one step of 1 unit a second
}

// Thirty frames of 1/60 s take the value from 0 to -0.5: it is not clamped at zero, so code that
// reads it must accept negative numbers.
TEST_F(UnitControllerTest, AttackCoolDownKeepsFallingWhileTheUnitWalks) {
  world.SetState(GameState::Battle);
  BaseCharacterController* unit = world.Spawn(kMelee, true, {0, 0, 0});
  world.Step(30);
  EXPECT_NEAR(unit->AttackCoolDown, -0.5f, 1e-4f);
}

// Scripted floats replace the random rolls in order, and HasScript stays true while one is unused,
// which is how the test tells a hit that never rolled from one that rolled and failed.
TEST_F(UnitControllerTest, OnlyPlayerObjectsBlockAndTheRollComesBeforeTheAliveTest) {
  world.SetState(GameState::Battle);
  BaseCharacterController* player = world.Spawn(kMelee, true, {0, 0, 0});
  BaseCharacterController* enemy = world.Spawn(kMelee, false, {5, 0, 0});
  // Written straight into the spawned unit's own table, so the change holds for this life without
  // touching the loaded rows.
  player->FinalStat.Set(StatType::BlockChance, 0.5f);
  enemy->FinalStat.Set(StatType::BlockChance, 0.9f);
  auto& random = world.engine.random();

  random.ScriptFloats({0.4f});  // below the chance: blocked
  Hit(player, 30);
  EXPECT_FLOAT_EQ(player->CurrentHp, 200);
  EXPECT_EQ(world.Shown("vfx_block"), 1);
  EXPECT_EQ(world.Shown("vfx_blood_impact"), 0);

  random.ScriptFloats({0.5f});  // not below: the hit lands
  Hit(player, 30);
  EXPECT_FLOAT_EQ(player->CurrentHp, 170);

  // A roll of 0.0 would block at any chance above zero. It stays queued through the hits that must
  // not roll, so each of them would visibly lose its damage if it did.
  random.ScriptFloats({0.0f});
  Hit(enemy, 30);  // an enemy never rolls
  EXPECT_TRUE(random.HasScript());
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 90);

  // Removes the entry instead of setting it to 0, to cover a table that has no such key.
  player->FinalStat.Remove(StatType::BlockChance);
  Hit(player, 10);  // no chance in the table: no roll either
  EXPECT_TRUE(random.HasScript());
  EXPECT_FLOAT_EQ(player->CurrentHp, 160);

  // Even a certain block is passed over in Monster, so the hit points fall from 160 to 150.
  player->FinalStat.Set(StatType::BlockChance, 1.0f);
  world.SetState(GameState::Monster);
  Hit(player, 10);  // nobody blocks in the monster event
  EXPECT_FLOAT_EQ(player->CurrentHp, 150);

  world.SetState(GameState::Battle);
  // Were the alive test first, the hit would be dropped before the roll and the count of blocks
  // would stay at 1.
  player->CurrentHp = 0;
  Hit(player, 10);  // a dead unit still shows the block
  EXPECT_EQ(world.Shown("vfx_block"), 2);
  EXPECT_FLOAT_EQ(player->CurrentHp, 0);
}

TEST_F(UnitControllerTest, AHitShowsEffectBarAndFlashBeforeHitPointsFallAndTheEventIsPosted) {
  world.SetState(GameState::Battle);
  BaseCharacterController* unit = world.Spawn(kMelee, false, {0, 0, 0});
  auto* view = unit->CharacterView();
  PostCounter damageEvents{std::string(NT::UpdateVisualHpBar)};
  // A value of -1 means not seen yet. Frames count from 1 because the counter rises after each
  // step, and each variable keeps only the first frame in which its sign appeared.
  int frame = 0, impactAt = -1, barAt = -1, flashAt = -1, hpAt = -1, eventAt = -1;
  auto hit = unit->OnDamaged(30, false);
  while (!hit.IsCompleted() && frame < 60) {
    world.Step();
    ++frame;
    if (impactAt < 0 && world.Shown("vfx_blood_impact")) impactAt = frame;
    if (barAt < 0 && GameServices::Instance().parentPanel->transform()->childCount()) barAt = frame;
    if (flashAt < 0 &&
        view->modelRenderer->material->GetColor(BaseCharacterView::BlackProperty) == engine::Color::white())
      flashAt = frame;
    if (hpAt < 0 && unit->CurrentHp < 120) hpAt = frame;
    if (eventAt < 0 && damageEvents.count) eventAt = frame;
  }
  ASSERT_TRUE(hit.IsCompleted());
  EXPECT_GT(impactAt, 0);
  // The comparisons also prove that every stage happened: impactAt is above 0, so a later stage
  // left at -1 would break the chain. Stages may share a frame, except that the hit points wait
  // for the flash.
  EXPECT_LE(impactAt, barAt);
  EXPECT_LE(barAt, flashAt);
  EXPECT_GE(hpAt - flashAt, 6);  // 100 ms of flash at 60 frames a second
  EXPECT_EQ(eventAt, hpAt);
  EXPECT_EQ(damageEvents.count, 1);
  EXPECT_FLOAT_EQ(unit->CurrentHp, 90);
  // The flash has to put the colour back; otherwise the unit would stay white after the hit.
  EXPECT_EQ(view->modelRenderer->material->GetColor(BaseCharacterView::BlackProperty), engine::Color::black());
}

// The damage of 5 alone would leave 115 hit points, so reaching 0 comes from the force flag.
TEST_F(UnitControllerTest, AForceKillShowsEffectAndFlashThenLeavesNoHitPoints) {
  world.SetState(GameState::Battle);
  BaseCharacterController* unit = world.Spawn(kMelee, false, {0, 0, 0});
  Hit(unit, 5, true);
  EXPECT_FLOAT_EQ(unit->CurrentHp, 0);
  EXPECT_EQ(world.Shown("vfx_blood_impact"), 1);
  Hit(unit, 5);  // a hit on a unit without hit points is dropped
  EXPECT_EQ(world.Shown("vfx_blood_impact"), 1);
}

// A blow belongs to the life it was started on. Each case starts one, ends that life, takes the
// same object out of the pool again and lets the blow finish; the new life must keep its full 120
// hit points and its place. As kBurst has a speed of 0, any change of x would be the old push.
TEST_F(UnitControllerTest, WhatWasAimedAtOneLifeLeavesTheNextPoolLifeAlone) {
  struct Case {
    const char* what;
    std::function<engine::Task<>(BaseCharacterController*)> start;
  };
  // Each waits for its effect, bar and flash before it lands.
  const Case cases[] = {
      {"hit", [](BaseCharacterController* u) { return u->OnDamaged(30, false); }},
      {"force kill", [](BaseCharacterController* u) { return u->OnDamaged(0, true); }},
      {"push", [](BaseCharacterController* u) { return u->OnTriggerPushSkill(2, 0.1f, 30); }},
  };
  world.SetState(GameState::Battle);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseCharacterController* unit = world.Spawn(kBurst, false, {0, 0, 0});
    auto pending = c.start(unit);
    // Ends the life directly, since the pending blow has not landed yet and has to outlive it.
    unit->CurrentHp = 0;
    world.Step();
    ASSERT_FALSE(unit->gameObject()->activeSelf());
    ASSERT_EQ(world.Spawn(kBurst, false, {0, 0, 0}), unit);  // handed out again while the blow is on its way
    ASSERT_TRUE(world.engine.StepUntil([&] { return pending.IsCompleted(); }, 60));
    // The push lasts 0.1 s, about 6 frames, so 10 more would show a movement that begins after the
    // task completes.
    world.Step(10);
    EXPECT_FLOAT_EQ(unit->CurrentHp, 120);
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 0);
    // Ends the second life by hand, without waiting for a death, so that the next case can spawn
    // anew.
    unit->OnDeadComplete();
  }
}

// The first life ends while the hero is running. If that state were kept, the second life would
// walk during its appear animation, so a new life has no state until the animation ends after 30
// frames: 20 frames are inside it, 40 are past it.
TEST_F(UnitControllerTest, AHeroBackFromThePoolStandsStillWhileItAppears) {
  world.SetState(GameState::Battle);
  world.Spawn(kMelee, false, {20, 0, 0});  // an opponent far away: the hero walks towards it
  auto* hero = dynamic_cast<MeleeController*>(world.SpawnHero(kBurstHero, {-6, 0, 0}));
  world.Step(40);  // appeared, now walking
  ASSERT_EQ(hero->CurrentState(), &hero->meleeRunState);
  hero->CurrentHp = 0;
  world.Step();
  ASSERT_FALSE(hero->gameObject()->activeSelf());

  ASSERT_EQ(world.SpawnHero(kBurstHero, {-6, 0, 0}), hero);
  EXPECT_EQ(hero->CurrentState(), nullptr);
  world.Step(20);  // inside the 0.5 s of its appear animation
  EXPECT_EQ(hero->meleeView->skeletonAnimation->AnimationName(), "appear");
  EXPECT_FLOAT_EQ(hero->transform()->position().x, -6);
  world.Step(20);
  EXPECT_EQ(hero->CurrentState(), &hero->meleeRunState);
  EXPECT_GT(hero->transform()->position().x, -6);
}

TEST_F(UnitControllerTest, ABlockChanceBonusReachesThePlayersUnitsInAFight) {
  world.User().CurrentRunes.Set(30107, RuneData(0, 0));  // a shipped rune of block chance
  // The multiplier is cached, so the cache has to be dropped after the rune is set and before the
  // chance is read or a unit is spawned.
  StatHelper::ResetCache();
  // Read from the helper instead of written as a number, so the test holds for whatever positive
  // chance the rune carries. Half of it, scripted below, is sure to be under the chance.
  const float chance = StatHelper::GetMultiplierStat(StatType::BlockChance);
  ASSERT_GT(chance, 0);
  world.SetState(GameState::Battle);
  BaseCharacterController* player = world.Spawn(kMelee, true, {-3, 0, 0});
  // A bonus multiplied onto a base of 0 would stay 0, which is why this stat has to be added.
  EXPECT_FLOAT_EQ(player->GetStatValue(StatType::BlockChance), chance);  // added to a base of 0
  EXPECT_FLOAT_EQ(player->CurrentHp, 200);                               // multiplied stats as before
  world.engine.random().ScriptFloats({chance / 2});
  Hit(player, 10);
  EXPECT_FLOAT_EQ(player->CurrentHp, 200);
  EXPECT_EQ(world.Shown("vfx_block"), 1);
}

// Runs the same setup with the impact effect and the health bar unavailable, to separate what a
// hit shows from what it does.
class UnitWithoutCosmeticsTest : public UnitControllerTest {
 protected:
  UnitWithoutCosmeticsTest() : UnitControllerTest({"vfx_blood_impact", "HealthBarHub"}) {}
};

TEST_F(UnitWithoutCosmeticsTest, AHitStillLandsWhenItsEffectAndBarCannotBeHad) {
  // Opened before the hit so that both errors fall within its life. Each failed cosmetic is
  // logged, and the damage still goes through: 120 - 30 = 90.
  engine::LogCapture log;
  world.SetState(GameState::Battle);
  BaseCharacterController* unit = world.Spawn(kMelee, false, {0, 0, 0});
  Hit(unit, 30);
  EXPECT_FLOAT_EQ(unit->CurrentHp, 90);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "vfx_blood_impact"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Health bar not shown"));
}

TEST_F(UnitControllerTest, AnEnemyDiesOnceAndItsLifeEndsOnce) {
  world.SetState(GameState::Battle);
  world.User().BattleCount = 10;  // quests are open
  world.User().CurrentQuest = QuestData(1, QuestType::DefeatEnemy, 100, 0);
  BaseCharacterController* enemy = world.Spawn(kMelee, false, {0, 0, 0});
  PostCounter kills{std::string(NT::KillEnemyEvent)};
  // Setting the field is enough: the death is picked up in the next step, with no hit involved.
  enemy->CurrentHp = 0;
  world.Step();
  EXPECT_TRUE(enemy->IsDead);
  EXPECT_FALSE(enemy->gameObject()->GetComponent<engine::Collider2D>()->enabled());
  std::int64_t coins = world.User().GetResource(ResourceID::CoinInGame);
  EXPECT_EQ(coins, 7);  // paid at once, the drop icon only shows it
  world.Step(10);
  EXPECT_EQ(world.User().GetResource(ResourceID::CoinInGame), coins);  // no second death sequence

  // The battle closes during the dead animation: the life ends there, and only there.
  world.SetState(GameState::Lobby);
  EXPECT_EQ(kills.count, 1);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_TRUE(GameServices::Instance().enemyList.empty());
  // Long enough for a leftover of the dead animation to fire; the kill count must stay at 1.
  world.Step(200);
  EXPECT_EQ(kills.count, 1);
  EXPECT_EQ(world.User().CurrentQuest.progress, 0);  // counted only in a running campaign battle
}

// Here the life ends by itself while the battle is still running, so the quest advances by one,
// unlike a life cut short by the lobby. Starting from -3 shows that hit points below zero kill
// just as zero does.
TEST_F(UnitControllerTest, ADeadAnimationAndItsDissolveEndTheLife) {
  world.SetState(GameState::Battle);
  world.User().BattleCount = 10;  // quests are open
  world.User().CurrentQuest = QuestData(1, QuestType::DefeatEnemy, 100, 0);
  BaseCharacterController* enemy = world.Spawn(kMelee, false, {0, 0, 0});
  PostCounter kills{std::string(NT::KillEnemyEvent)};
  enemy->CurrentHp = -3;
  world.Step();
  EXPECT_EQ(enemy->CurrentState(), &dynamic_cast<MeleeController*>(enemy)->meleeDeadState);
  ASSERT_TRUE(world.engine.StepUntil([&] { return kills.count > 0; }, 300));
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_TRUE(GameServices::Instance().enemyList.empty());
  EXPECT_EQ(world.User().CurrentQuest.progress, 1);
  world.SetState(GameState::Lobby);  // already back in the pool: nothing more
  EXPECT_EQ(kills.count, 1);
  EXPECT_EQ(world.User().CurrentQuest.progress, 1);
}

// Nobody has died here: living enemies sent back also post the kill event. The count of 2 for
// three units shows that the player's unit posts none.
TEST_F(UnitControllerTest, ReturningToTheLobbyEndsEveryLifeWithOneKillEventPerEnemy) {
  world.SetState(GameState::Battle);
  world.Spawn(kMelee, false, {3, 0, 0});
  world.Spawn(kMelee, false, {4, 0, 0});
  BaseCharacterController* player = world.Spawn(kMelee, true, {-3, 0, 0});
  PostCounter kills{std::string(NT::KillEnemyEvent)};
  world.SetState(GameState::Lobby);
  EXPECT_EQ(kills.count, 2);
  EXPECT_TRUE(GameServices::Instance().enemyList.empty());
  EXPECT_TRUE(GameServices::Instance().playerList.empty());
  EXPECT_FALSE(player->gameObject()->activeSelf());
}

TEST_F(UnitControllerTest, AtTheEndOnlyTheLivingStrikeTheVictoryPoseAndTheLosersVanish) {
  world.SetState(GameState::Battle);
  auto* winner = dynamic_cast<MeleeController*>(world.Spawn(kMelee, true, {-3, 0, 0}));
  auto* loser = dynamic_cast<MeleeController*>(world.Spawn(kMelee, false, {3, 0, 0}));
  auto* dying = dynamic_cast<MeleeController*>(world.Spawn(kMelee, false, {4, 0, 0}));
  world.Step();
  // The dying unit gets no step between losing its hit points and the end of the game, so both
  // reach it in the same frame, and death has to win over the victory state.
  dying->CurrentHp = 0;
  GameServices::Instance().isWin = true;
  world.SetState(GameState::EndGame);
  world.Step();
  EXPECT_EQ(winner->CurrentState(), &winner->meleeWinState);
  EXPECT_TRUE(winner->meleeView->modelRenderer->enabled());
  // Both sides enter the same state; isWin decides which side stays visible. A loser is therefore
  // recognised by its disabled renderer, not by its state.
  EXPECT_EQ(loser->CurrentState(), &loser->meleeWinState);
  EXPECT_FALSE(loser->meleeView->modelRenderer->enabled());
  EXPECT_EQ(dying->CurrentState(), &dying->meleeDeadState);
  EXPECT_EQ(winner->meleeView->skeletonAnimation->AnimationName(), "idle");
}

}  // namespace
}  // namespace unit_test
