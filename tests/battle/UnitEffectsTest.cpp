/*
 * Checks what each skill does to a unit: freeze, stun, buff, morale, recover, push and shock. The
 * fixture loads plain stats and enters Battle, and spawned grunts are kept from attacking, so
 * changes in hit points come from the skill under test. Freeze and stun take hold at the call,
 * while their damage lands some frames later through the ordinary hit; tests read the first at
 * once and step the world before reading the second. Cases that reuse the world go through the
 * lobby, which empties the field.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/GameObject.h"

namespace unit_test {
namespace {

constexpr int kGrunt = 915001;  // visual size 1.5
constexpr int kHero = 915002;
constexpr int kBoss = 4000004;  // Boss dungeon age 4 of the shipped tables

// No bonus is set and the hero's multipliers are 1, so grunts and hero alike start from 100 hit
// points and 10 damage, and the expected values can be read off directly.
class UnitEffectsTest : public ::testing::Test {
 protected:
  UnitEffectsTest() {
    world.AddRows(UnitStatConfig::AssetKey, {UnitRow(kGrunt, 100, 10), UnitRow(kHero, 100, 10)});
    world.AddRows(HeroDataConfig::AssetKey, {{{"unitId", kHero}, {"hpMod", 1.0}, {"damageMod", 1.0}}});
    world.Load();
    world.Register(kGrunt, UnitKind::Melee);
    world.Register(kHero, UnitKind::Melee);
    world.Register(kBoss, UnitKind::Boss);
    world.User().CurrentUnits.Set(kGrunt, true);
    world.User().curBossAgeIndex = 4;
    world.SetState(GameState::Battle);
  }

  BaseCharacterController* Grunt(bool isPlayer, engine::Vector3 at) {
    // Enemies of the Boss dungeon take the spawn's buff percent as their strength.
    BaseCharacterController* unit = world.Spawn(kGrunt, isPlayer, at, false, 1);
    // Far longer than any test here runs, so the unit does not strike and disturb the hit points
    // being checked.
    unit->AttackCoolDown = 1000;
    return unit;
  }
  // Lets the effects and the damage started by a skill run to their end.
  void Settle() { world.Step(12); }

  UnitWorld world;
};

// Hero and boss lose the 15 hit points but keep a freeze duration of 0, so they go on acting.
TEST_F(UnitEffectsTest, FreezeHoldsOrdinaryUnitsAndOnlyHurtsSpecialOnes) {
  BaseCharacterController* enemy = Grunt(false, {3, 0.5f, 0});
  enemy->OnTriggerFreeze(2, 15, {});
  EXPECT_FLOAT_EQ(enemy->FreezeDuration, 2);  // set before the damage lands
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 100);
  Settle();
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 85);
  engine::GameObject* ice = world.Out("prefab-vfx-effect-freeze");
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->transform()->position(), enemy->transform()->position());
  EXPECT_EQ(ice->transform()->localScale, engine::Vector3(1.5f, 1.5f, 1.5f));
  // Twelve frames were stepped and the effect starts about one frame after the call, so some 11
  // frames of its 2 seconds have gone. The tolerance is one frame.
  EXPECT_NEAR(ice->GetComponent<ParticleSkillPresenter>()->ActiveDuration(), 2 - 11.0f / 60, 1.0f / 60);

  enemy->OnTriggerFreeze(0.5f, 0, {});  // a shorter freeze replaces the longer one
  EXPECT_FLOAT_EQ(enemy->FreezeDuration, 0.5f);

  BaseCharacterController* hero = world.SpawnHero(kHero, {-3, 0, 0});
  world.SetState(GameState::Boss);
  BaseCharacterController* boss = world.SpawnBoss(kBoss, {6, 0, 0});
  for (BaseCharacterController* special : {hero, boss}) {
    float hp = special->CurrentHp;
    special->OnTriggerFreeze(2, 15, {});
    Settle();
    EXPECT_FLOAT_EQ(special->FreezeDuration, 0);
    EXPECT_FLOAT_EQ(special->CurrentHp, hp - 15);
  }
  // Both effects belong to the grunt, one for each freeze, including the one without damage; hero
  // and boss show none.
  EXPECT_EQ(world.Shown("prefab-vfx-effect-freeze"), 2);
}

TEST_F(UnitEffectsTest, StunHoldsEveryUnitItHitsHeroesIncluded) {
  BaseCharacterController* hero = world.SpawnHero(kHero, {-3, 0, 0});
  world.Step(40);  // past its appear animation: it walks
  hero->OnTriggerStun(1, 5, {});
  EXPECT_FLOAT_EQ(hero->StunDuration, 1);
  float x = hero->transform()->position().x;
  // Half of the stun's 60 frames. The 40 frames stepped later carry the hero past its end, leaving
  // about 10 in which it walks again.
  world.Step(30);
  EXPECT_EQ(hero->transform()->position().x, x);
  EXPECT_FLOAT_EQ(hero->CurrentHp, 95);
  engine::GameObject* stars = world.Out("prefab-vfx-effect-stun");
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->transform()->position(), hero->CharacterView()->anchorHub->position() + engine::Vector3(0, 0.2f, 0));
  world.Step(40);
  EXPECT_GT(hero->transform()->position().x, x);
}

// Current hit points grow by the amount the maximum grows, not in proportion: at 0.5 the maximum
// rises from 100 to 150 and 60 becomes 60 + 50 = 110, not 90. The Hp stat stays at 100. Only the
// buff lengthens the two ranges, and only morale posts the bar event, even at a scale of 0.
TEST_F(UnitEffectsTest, BuffAndMoraleRaiseStatsInPlace) {
  struct Case {
    bool morale;
    float scale;
    float damage, maxHp, currentHp, melee, range;
    int hpEvents;
  };
  // The unit has lost 40 of its 100 hit points before the skill.
  const Case cases[] = {{false, 0, 10, 100, 60, 1, 2, 0},
                        {false, 0.5f, 15, 150, 110, 1.5f, 3, 0},
                        {true, 0, 10, 100, 60, 1, 2, 1},
                        {true, 0.5f, 15, 150, 110, 1, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.morale ? "morale " : "buff ") << c.scale);
    BaseCharacterController* unit = Grunt(true, {-3, 0, 0});
    unit->CurrentHp = 60;
    PostCounter hpEvents{std::string(NT::UpdateVisualHpBar)};
    if (c.morale)
      unit->OnTriggerMoraleSkill(c.scale);
    else
      unit->OnTriggerBuffSkill(c.scale);
    EXPECT_FLOAT_EQ(unit->GetStatValue(StatType::Damage), c.damage);
    EXPECT_FLOAT_EQ(unit->MaxHp, c.maxHp);
    EXPECT_FLOAT_EQ(unit->CurrentHp, c.currentHp);
    EXPECT_FLOAT_EQ(unit->GetStatValue(StatType::Hp), 100);
    EXPECT_FLOAT_EQ(unit->GetStatValue(StatType::MeleeAtkRange), c.melee);
    EXPECT_FLOAT_EQ(unit->GetStatValue(StatType::AtkRange), c.range);
    EXPECT_EQ(hpEvents.count, c.hpEvents);
    // Ends the buffed life, so the next case starts from unraised stats.
    world.SetState(GameState::Lobby);
    world.SetState(GameState::Battle);
  }
}

// The unit is taken off through a hit, so a certain block keeps it alive. The food is paid either
// way: half of 5 is 2.5, rounded to the even 2, and the blocker adds its full 5 to make 7.
TEST_F(UnitEffectsTest, RecoverTakesAPlayerUnitOffForPartOfItsFoodUnlessItBlocks) {
  BaseCharacterController* unit = Grunt(true, {-3, 0, 0});
  unit->OnTriggerRecoverSkill(0.5f);
  Settle();
  EXPECT_FLOAT_EQ(unit->CurrentHp, 0);
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 2);  // half of 5, to even

  BaseCharacterController* blocker = Grunt(true, {-4, 0, 0});
  blocker->FinalStat.Set(StatType::BlockChance, 1.0f);
  blocker->OnTriggerRecoverSkill(1);
  Settle();
  EXPECT_FLOAT_EQ(blocker->CurrentHp, 100);
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 7);
}

TEST_F(UnitEffectsTest, RecoverPassesOverAUnitThatIsAlreadyDying) {
  BaseCharacterController* dying = Grunt(true, {-3, 0, 0});
  dying->CurrentHp = 0;
  world.Step();  // its dead animation plays; it is still on the list
  ASSERT_TRUE(dying->IsDead);
  // Makes sure the unit is still listed, so that the missing food is due to its dying and not to
  // its absence.
  ASSERT_EQ(GameServices::Instance().playerList.back().Get(), dying);
  dying->OnTriggerRecoverSkill(1);
  Settle();
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 0);
  EXPECT_EQ(world.Shown("vfx_blood_impact"), 0);
}

TEST_F(UnitEffectsTest, PushMovesTheLivingAlongXAfterItsDamage) {
  BaseCharacterController* enemy = Grunt(false, {3, 0.5f, 0});
  enemy->FreezeDuration = 1000;  // no walking of its own
  auto push = enemy->OnTriggerPushSkill(2, 0.5f, 10);
  // Three frames are less than the 0.1 s of flash, so neither damage nor movement may show yet.
  world.Step(3);
  EXPECT_EQ(enemy->transform()->position().x, 3);  // the flash comes first
  ASSERT_TRUE(world.engine.StepUntil([&] { return push.IsCompleted(); }, 30));
  EXPECT_FLOAT_EQ(enemy->CurrentHp, 90);
  // The push of 0.5 s takes 30 frames; one more makes sure that it has arrived at 3 + 2 = 5.
  world.Step(31);
  EXPECT_FLOAT_EQ(enemy->transform()->position().x, 5);
  EXPECT_FLOAT_EQ(enemy->transform()->position().y, 0.5f);

  BaseCharacterController* doomed = Grunt(false, {4, 0, 0});
  doomed->FreezeDuration = 1000;
  // A damage of 500 kills the unit before the push would start. Forty frames cover the flash and
  // the whole push, so an unchanged x means that it was not moved.
  auto fatal = doomed->OnTriggerPushSkill(2, 0.5f, 500);
  world.Step(40);
  EXPECT_EQ(doomed->transform()->position().x, 4);

  world.SetState(GameState::Boss);
  BossController* boss = world.SpawnBoss(kBoss, {6, 0, 0});
  boss->FinalStat.Set(StatType::MoveSpeed, 0);
  boss->GoToState(boss->RunState());  // standing still, so any move would be the push's
  float hp = boss->CurrentHp;
  auto shove = boss->OnTriggerPushSkill(2, 0.5f, 10);
  world.Step(40);
  EXPECT_EQ(boss->transform()->position().x, 6);
  EXPECT_FLOAT_EQ(boss->CurrentHp, hp - 10);
}

// The push needs 60 frames and is cut off early. If it survived the return to the pool, the 60
// frames stepped at the end would show it dragging the new life away from -2.
TEST_F(UnitEffectsTest, APushStillRunningWhenTheUnitGoesBackToThePoolDoesNotMoveItsNextLife) {
  BaseCharacterController* enemy = Grunt(false, {3, 0, 0});
  enemy->FreezeDuration = 1000;
  enemy->OnTriggerPushSkill(4, 1, 0).Forget();
  world.Step(15);  // damage done, the push under way
  world.SetState(GameState::Lobby);
  world.SetState(GameState::Battle);
  BaseCharacterController* again = Grunt(false, {-2, 0, 0});
  ASSERT_EQ(again, enemy);
  again->FreezeDuration = 1000;
  world.Step(60);
  EXPECT_EQ(again->transform()->position().x, -2);
}

// Entry 0 of the enemy list is skipped in Battle and Monster, whatever stands there, and struck in
// Zombie and Boss. The range is exclusive, unlike the detect range of a target scan: a distance of
// exactly 1 is spared, while 0.3 and 0.3 give about 0.42 and are hit.
TEST_F(UnitEffectsTest, ShockStrikesTheEnemiesAroundAndSparesTheEnemyBase) {
  struct Case {
    GameState state;
    bool baseHit;
  };
  for (const Case& c : {Case{GameState::Battle, false}, Case{GameState::Monster, false}, Case{GameState::Zombie, true},
                        Case{GameState::Boss, true}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    world.SetState(c.state);
    // Entry 0 stands where a base would; the dungeons have none, so there it is just the first enemy.
    BaseCharacterController* first = Grunt(false, {0.5f, 0, 0});
    BaseCharacterController* nearby = Grunt(false, {0.3f, 0.3f, 5});  // depth does not count
    BaseCharacterController* edge = Grunt(false, {1, 0, 0});          // exactly at the range
    BaseCharacterController* hero = Grunt(true, {0, 0, 0});
    auto& enemies = GameServices::Instance().enemyList;
    ASSERT_EQ(enemies.front().Get(), first);
    hero->OnTriggerShockSkill(2, 1, {}).Forget();  // twice its damage of 10
    Settle();
    EXPECT_FLOAT_EQ(first->CurrentHp, c.baseHit ? 80 : 100);
    EXPECT_FLOAT_EQ(nearby->CurrentHp, 80);
    EXPECT_FLOAT_EQ(edge->CurrentHp, 100);
    EXPECT_NE(world.Out("prefab-vfx-effect-shock"), nullptr);
    // Empties the enemy list, so the next case's first grunt is entry 0 again.
    world.SetState(GameState::Lobby);
  }
}

}  // namespace
}  // namespace unit_test
