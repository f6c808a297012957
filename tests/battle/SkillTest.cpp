/*
 * Runs each battle skill from its level row to its effect on the field. SkillModelFactory turns a
 * row into a model, a strategy copies the model's numbers in Init, and TriggerSkillActionAsync
 * then plays the skill under the battle's cancellation token. The fixture loads a small set of
 * units and a one-unit line-up, whose damage of 120 is the base for the damage skills. Field sets
 * up a game mode, Run fires a skill and steps past its waits, and ClearField empties the scene
 * between cases. The second fixture checks how the equipped skills become models, strategies and
 * buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "SkillTestSupport.h"
#include "battle/PoolManager/PoolManager.h"
#include "battle/Skill/BaseSkillModel/SkillModelFactory.h"
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/DecoySkill/DecoySkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/FreezeSkill/FreezeSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MeteorSkill/MeteorSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MoraleSkill/MoraleSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategyFactory.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "battle/Skill/BattleSkillSetup.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace unit_test {
namespace {

using Skill::FreezeSkill::FreezeSkillStrategy;

constexpr int kFirst = 960001;  // first line-up unit: damage 120
constexpr int kEnemy = 960002;
constexpr int kHero = 960003;

// Fills the row while it is still mutable; callers may then pass it on as a pointer to const. Row
// has to be named at the call, because it cannot be deduced from a lambda.
template <class Row>
std::shared_ptr<Row> MakeRow(const std::function<void(Row&)>& fill) {
  auto row = std::make_shared<Row>();
  fill(*row);
  return row;
}

class SkillTest : public ::testing::Test {
 protected:
  SkillTest() {
    world.AddRows(UnitStatConfig::AssetKey,
                  {StillRow(kFirst, 100, 120), StillRow(kEnemy, 1000, 10), StillRow(kHero, 100, 10)});
    // Both factors are 1, so the hero keeps the health and damage of its stat row.
    world.AddRows(HeroDataConfig::AssetKey, {{{"unitId", kHero}, {"hpMod", 1.0}, {"damageMod", 1.0}}});
    world.Load();
    for (int id : {kFirst, kEnemy, kHero, DecoySkillStrategy::DECOY_UNIT_ID}) world.Register(id, UnitKind::Melee);
    // Load may leave units in the line-up. The damage skills take the first one, so kFirst has to
    // be alone in it.
    world.User().CurrentUnits.clear();
    world.User().CurrentUnits.Set(kFirst, true);
    // The vector receives the frame number of every hand-out, from which the tests measure the
    // spacing between animations. The strike comes at 0.2 s, the end at 0.5 s.
    RegisterSkillAnimation(FreezeSkillStrategy::PREFAB_SPINE_FREEZE_SKILL, 0.2f, 0.5f, &freezesTaken);
    RegisterSkillAnimation(MeteorSkillStrategy::PREFAB_SPINE_METEOR_SKILL, 0.2f, 0.5f, &meteorsTaken);
    RegisterSkillAnimation(MoraleSkillStrategy::PREFAB_SPINE_MORALE_SKILL, 0.2f, 0.5f);
  }

  // A strategy ready to fire, built as the battle screens build it.
  std::shared_ptr<ISkillStrategy> Ready(SkillType type, std::shared_ptr<const SkillDataConfigItem> row) {
    // The model stays in the fixture, so a test can change it after the strategy has been
    // initialised and see what the strategy still reads from it.
    model = SkillModelFactory::GetSkillModel(type, SkillModelData{std::move(row)});
    auto strategy = SkillStrategyFactory::GetSkillStrategy(type);
    strategy->Init(model);
    return strategy;
  }
  // Level rows; the damage skills deal half of the first line-up unit's damage.
  static std::shared_ptr<FreezeSkillDataConfigItem> FreezeRow(float duration) {
    return MakeRow<FreezeSkillDataConfigItem>([&](auto& r) {
      r.freezeDuration = duration;
      r.freezeDamagePercent = 0.5f;
    });
  }
  // The hit rate is compared with a random roll, the range is in world units and the delay is in
  // milliseconds of real time.
  static std::shared_ptr<MeteorSkillDataConfigItem> MeteorRow(int count, float hitRate, float range, int hitDelay) {
    return MakeRow<MeteorSkillDataConfigItem>([&](auto& r) {
      r.meteorCount = count;
      r.meteorHitRate = hitRate;
      r.meteorRange = range;
      r.meteorHitDelay = hitDelay;
      r.meteorDamagePercent = 0.5f;
    });
  }
  static std::shared_ptr<PushSkillDataConfigItem> PushRow() {
    return MakeRow<PushSkillDataConfigItem>([](auto& r) {
      r.pushDistance = 2;
      r.pushDuration = 0.5f;
      r.pushDamagePercent = 0.5f;
    });
  }
  std::shared_ptr<ISkillStrategy> Freeze(float duration = 2) { return Ready(SkillType::Freeze, FreezeRow(duration)); }
  std::shared_ptr<ISkillStrategy> Meteor(int count, float hitRate, float range, int hitDelay = 250) {
    return Ready(SkillType::Meteor, MeteorRow(count, hitRate, range, hitDelay));
  }
  std::shared_ptr<ISkillStrategy> Push() { return Ready(SkillType::Push, PushRow()); }
  // The bases of the mode: the player's always, the enemy's only in the campaign and the monster event.
  void Field(GameState mode) {
    world.SetState(mode);
    world.PlaceBase(true, -10, 1000);
    // Outside these two modes enemyBase stays null, so tests that cover several modes check it
    // before use.
    if (mode == GameState::Battle || mode == GameState::Monster) enemyBase = world.PlaceBase(false, 2, 1000);
  }
  // An enemy unit; in the boss mode enemy stats come from the child table, at full strength here.
  BaseCharacterController* Enemy(engine::Vector3 at) {
    float strength = GameServices::Instance().gameState() == GameState::Boss ? 1.0f : 0.0f;
    return world.Spawn(kEnemy, false, at, false, strength);
  }
  engine::Task<> Fire(ISkillStrategy& strategy) { return strategy.TriggerSkillActionAsync(battle.Token()); }
  void Run(ISkillStrategy& strategy, int frames = 90) {
    auto task = Fire(strategy);
    world.Step(frames);
    // The step count must outlast the skill's own waits. Result then rethrows a failure inside the
    // skill, which would otherwise pass unseen.
    EXPECT_TRUE(task.IsCompleted());
    task.Result();
  }
  static float Lost(const BaseCharacterController& unit) { return unit.MaxHp - unit.CurrentHp; }
  // Takes every fighter and skill animation off the field.
  void ClearField() {
    for (CharacterList* list : {&GameServices::Instance().playerList, &GameServices::Instance().enemyList}) {
      // The entries are handles whose object may already be gone, so each is checked before its
      // object is destroyed.
      for (auto& entry : *list)
        if (entry) engine::Destroy(entry->gameObject());
      list->clear();
    }
    // The argument includes inactive animations, those resting in the pool, so a later search
    // finds just the ones of its own case.
    for (auto* presenter : world.engine.scene().FindObjectsOfType<SpineSkillPresenter>(true))
      engine::Destroy(presenter->gameObject());
    enemyBase = nullptr;
    // Destroy takes effect with the frame, so one step is needed before the next case sets up its
    // field.
    world.Step();
  }

  UnitWorld world;
  engine::CancellationSource battle;
  std::shared_ptr<SkillModel> model;
  TowerController* enemyBase = nullptr;
  std::vector<int> freezesTaken;
  std::vector<int> meteorsTaken;
};

TEST_F(SkillTest, ModelsTakeTheirNumbersFromTheLevelRowOnce) {
  auto freeze = SkillModelFactory::GetSkillModel(SkillType::Freeze, {FreezeRow(3)});
  auto& f = dynamic_cast<FreezeSkillModel&>(*freeze);
  EXPECT_EQ(f.skillType, SkillType::Freeze);
  EXPECT_EQ(f.TriggerCountCanUse, 1);
  EXPECT_FLOAT_EQ(f.FreezeDuration, 3);
  EXPECT_FLOAT_EQ(f._freezeDamagePercent, 0.5f);
  EXPECT_FLOAT_EQ(f.FreezeDamage, 60);  // half of the first line-up unit's 120

  auto meteor = SkillModelFactory::GetSkillModel(SkillType::Meteor, {MeteorRow(4, 0.3f, 1.2f, 250)});
  auto& m = dynamic_cast<MeteorSkillModel&>(*meteor);
  EXPECT_FLOAT_EQ(m.MeteorDamage, 60);
  EXPECT_EQ(m.MeteorCount, 4);
  EXPECT_FLOAT_EQ(m.MeteorRange, 1.2f);
  EXPECT_FLOAT_EQ(m.MeteorHitRate, 0.3f);
  EXPECT_EQ(m.MeteorHitDelay, 250);
  EXPECT_FLOAT_EQ(m._meteorDamagePercent, 0.5f);

  auto push = SkillModelFactory::GetSkillModel(SkillType::Push, {PushRow()});
  auto& p = dynamic_cast<PushSkillModel&>(*push);
  EXPECT_FLOAT_EQ(p.PushDamage, 60);
  EXPECT_FLOAT_EQ(p.PushDistance, 2);
  EXPECT_FLOAT_EQ(p.PushDuration, 0.5f);

  // The unit's damage is read when the model is built.
  world.User().CurrentUnits.clear();
  EXPECT_FLOAT_EQ(p.PushDamage, 60);

  // The shock model keeps the share itself, unlike the three above, which hold a finished damage
  // figure.
  auto shock = SkillModelFactory::GetSkillModel(SkillType::Shock, {MakeRow<ShockSkillDataConfigItem>([](auto& r) {
                                                  r.shockDamagePercent = 0.3f;
                                                  r.shockRange = 1.5f;
                                                })});
  EXPECT_FLOAT_EQ(dynamic_cast<ShockSkillModel&>(*shock).ShockDamagePercent, 0.3f);
  EXPECT_FLOAT_EQ(dynamic_cast<ShockSkillModel&>(*shock).ShockRange, 1.5f);
}

TEST_F(SkillTest, AModelGivenARowOfAnotherKindKeepsItsNumbersAtZero) {
  // The capture starts before the model is built, because the error is logged during construction.
  engine::LogCapture log;
  auto model = SkillModelFactory::GetSkillModel(
      SkillType::Freeze, {MakeRow<MeteorSkillDataConfigItem>([](auto& r) { r.meteorDamagePercent = 1; })});
  EXPECT_FLOAT_EQ(dynamic_cast<FreezeSkillModel&>(*model).FreezeDamage, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Freeze"));
}

TEST_F(SkillTest, FactoriesMapEveryTypeAndNothingElse) {
  for (int value = 1; value <= 8; ++value) {
    auto type = static_cast<SkillType>(value);
    SCOPED_TRACE(value);
    // An empty row is enough here: the type of the model comes from the factory's argument.
    auto model = SkillModelFactory::GetSkillModel(type, {});
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->skillType, type);
    auto strategy = SkillStrategyFactory::GetSkillStrategy(type);
    ASSERT_NE(strategy, nullptr);
    // Before Init the strategy has no model, so it has no use to offer.
    EXPECT_FALSE(strategy->CanUseSkill());
    strategy->Init(model);
    EXPECT_EQ(strategy->skillType(), type);
    EXPECT_TRUE(strategy->CanUseSkill());
    // Each strategy takes only its own kind of model.
    auto other = SkillStrategyFactory::GetSkillStrategy(static_cast<SkillType>(value % 8 + 1));
    other->Init(model);
    EXPECT_FALSE(other->CanUseSkill());
  }
  // Values on either side of the range 1 to 8 give null from both factories, so callers must check
  // for it.
  for (int value : {0, 9, -1}) {
    EXPECT_EQ(SkillModelFactory::GetSkillModel(static_cast<SkillType>(value), {}), nullptr);
    EXPECT_EQ(SkillStrategyFactory::GetSkillStrategy(static_cast<SkillType>(value)), nullptr);
  }
}

TEST_F(SkillTest, AStrategyKeepsWhatItCopiedAndReadsOnlyTheUsesLeftFromTheModel) {
  Field(GameState::Zombie);
  BaseCharacterController* enemy = Enemy({2, 0, 0});
  auto push = Push();
  // Init has already copied the damage of 60, so this change must not reach the hit.
  dynamic_cast<PushSkillModel&>(*model).PushDamage = 999;
  EXPECT_TRUE(push->CanUseSkill());
  model->TriggerCountCanUse = 0;
  EXPECT_FALSE(push->CanUseSkill());
  // The skill still takes effect with no uses left: triggering does not check the count, so
  // whoever fires a strategy must ask CanUseSkill first.
  Run(*push);
  EXPECT_FLOAT_EQ(Lost(*enemy), 60);
}

TEST_F(SkillTest, EnemySkillsSpareTheEnemyBaseAndReachTheFirstEnemyOfADungeon) {
  enum class Kind { Freeze, Push, Meteor };
  struct Case {
    GameState mode;
    Kind skill;
  };
  std::vector<Case> cases;
  // Five modes times three skills give 15 cases, each on a field of its own.
  for (GameState mode : {GameState::Battle, GameState::Monster, GameState::Zombie, GameState::Legend, GameState::Boss})
    for (Kind skill : {Kind::Freeze, Kind::Push, Kind::Meteor}) cases.push_back({mode, skill});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", skill " << static_cast<int>(c.skill));
    Field(c.mode);
    // The first enemy stands at x = 2, the same x as the enemy base where there is one. An
    // unharmed base therefore shows that the skill excludes it, not that it was out of reach.
    BaseCharacterController* first = Enemy({2, 0, 0});
    BaseCharacterController* second = Enemy({2.5f, 0, 0});
    // The meteor's range of 1 also covers the second enemy, half a unit from the first, so all
    // three skills must hit both.
    std::shared_ptr<ISkillStrategy> skill = c.skill == Kind::Freeze ? Freeze()
                                            : c.skill == Kind::Push ? Push()
                                                                    : Meteor(1, 1, 1);
    world.engine.random().ScriptFloats({0});  // the meteor's aim roll
    Run(*skill);
    // A hit flashes before the health drops, so a strike late in the run needs these extra frames
    // to show.
    world.Step(12);
    EXPECT_FLOAT_EQ(Lost(*first), 60);
    EXPECT_FLOAT_EQ(Lost(*second), 60);
    if (enemyBase) {
      EXPECT_FLOAT_EQ(Lost(*enemyBase), 0);
      EXPECT_FLOAT_EQ(enemyBase->FreezeDuration, 0);
    }
    if (c.skill == Kind::Freeze) {
      EXPECT_TRUE(first->IsFreeze());
      EXPECT_TRUE(second->IsFreeze());
    }
    if (c.skill == Kind::Push) {
      // Pushed by the row's distance of 2, from x = 2 to x = 4.
      EXPECT_FLOAT_EQ(first->transform()->position().x, 4);
    }
    ClearField();
  }
}

TEST_F(SkillTest, WithNoEnemyOnTheFieldTheEnemySkillsDoNothing) {
  Field(GameState::Battle);
  PostCounter freezes{std::string(NT::UpdateFreezeBehaviour)};
  // A meteor range of 100 would reach the base from wherever it lands, so only the rule that
  // spares bases keeps its health whole.
  for (auto skill : {Freeze(), Push(), Meteor(1, 1, 100)}) Run(*skill);
  world.Step(12);
  EXPECT_FLOAT_EQ(Lost(*enemyBase), 0);
  EXPECT_EQ(freezes.count, 1);  // the screens still hold their schedule back
}

TEST_F(SkillTest, PlayerSkillsLeaveHeroesAlone) {
  enum class Kind { Morale, Recover, Shock };
  for (Kind kind : {Kind::Morale, Kind::Recover, Kind::Shock}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Field(GameState::Battle);
    TowerController* base = enemyBase;
    BaseCharacterController* unit = world.Spawn(kFirst, true, {0, 0, 0});
    BaseCharacterController* hero = world.SpawnHero(kHero, {-3, 0, 0});
    // About 0.56 from the unit and so within the shock range of 1. The enemy beside the hero is
    // 0.5 from the hero but 3.5 from the unit, so it could be hurt only if the hero set off a
    // shock too.
    BaseCharacterController* nearUnit = Enemy({0.5f, 0.25f, 0});
    BaseCharacterController* nearHero = Enemy({-3.5f, 0, 0});
    // Read before the skill runs, so that a boost on the hero would show as a difference.
    float heroDamage = hero->FinalStat[StatType::Damage];
    // Starting from zero makes the final amount equal to what the recover skill pays out.
    world.User().SetResource(ResourceID::Food, 0);
    std::shared_ptr<ISkillStrategy> skill;
    switch (kind) {
      case Kind::Morale:
        skill =
            Ready(SkillType::Morale, MakeRow<MoraleSkillDataConfigItem>([](auto& r) { r.moraleScalePercent = 0.5f; }));
        break;
      case Kind::Recover:
        skill =
            Ready(SkillType::Recover, MakeRow<RecoverSkillDataConfigItem>([](auto& r) { r.recoverPercent = 0.6f; }));
        break;
      case Kind::Shock:
        skill = Ready(SkillType::Shock, MakeRow<ShockSkillDataConfigItem>([](auto& r) {
                        r.shockDamagePercent = 0.5f;
                        r.shockRange = 1;
                      }));
        break;
    }
    // The count runs on through all cases, so the shock case compares with the value before its
    // own skill.
    int shocks = world.Shown("prefab-vfx-effect-shock");
    Run(*skill, 60);
    world.Step(12);
    EXPECT_FLOAT_EQ(hero->FinalStat[StatType::Damage], heroDamage);
    EXPECT_FLOAT_EQ(Lost(*hero), 0);
    switch (kind) {
      case Kind::Morale:
        // A share of 0.5 raises both figures by half: damage from 120 to 180 and health from 100
        // to 150.
        EXPECT_FLOAT_EQ(unit->FinalStat[StatType::Damage], 180);
        EXPECT_FLOAT_EQ(unit->MaxHp, 150);
        break;
      case Kind::Recover:
        // Recover spends the unit: its health goes to zero in exchange for part of its food cost.
        EXPECT_FLOAT_EQ(unit->CurrentHp, 0);
        EXPECT_EQ(world.User().GetResource(ResourceID::Food), 3);  // 0.6 of a food cost of 5
        break;
      case Kind::Shock:
        EXPECT_EQ(world.Shown("prefab-vfx-effect-shock") - shocks, 1);
        // Half of the unit's own 120.
        EXPECT_FLOAT_EQ(Lost(*nearUnit), 60);
        EXPECT_FLOAT_EQ(Lost(*nearHero), 0);
        EXPECT_FLOAT_EQ(Lost(*base), 0);
        break;
    }
    ClearField();
  }
}

TEST_F(SkillTest, MoraleBoostsEachUnitWhenItsOwnAnimationStrikes) {
  Field(GameState::Battle);
  BaseCharacterController* a = world.Spawn(kFirst, true, {0, 0, 0});
  BaseCharacterController* b = world.Spawn(kFirst, true, {1, 0, 0});
  auto morale =
      Ready(SkillType::Morale, MakeRow<MoraleSkillDataConfigItem>([](auto& r) { r.moraleScalePercent = 0.5f; }));
  auto task = Fire(*morale);
  world.Step(2);
  // Each unit carries its animation, small, at its feet.
  for (BaseCharacterController* unit : {a, b}) {
    auto* presenter = unit->gameObject()->GetComponentInChildren<SpineSkillPresenter>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->transform()->localPosition, engine::Vector3::zero());
    EXPECT_FLOAT_EQ(presenter->transform()->localScale.x, 0.1f);
    EXPECT_FLOAT_EQ(unit->FinalStat[StatType::Damage], 120);
  }
  // The task ends before any boost is given. The boost comes from each animation's impact
  // callback, so waiting for the task does not mean that the effect is in place.
  EXPECT_TRUE(task.IsCompleted());
  world.Step(12);  // the impact, 0.2 s in
  for (BaseCharacterController* unit : {a, b}) EXPECT_FLOAT_EQ(unit->FinalStat[StatType::Damage], 180);
}

TEST_F(SkillTest, DecoyAddsExactlyThreeUnitsAtThePlayerBase) {
  Field(GameState::Battle);
  // Three pairs of x and y, added to a point at (-10, 0.5). The first gives -10 - 0.9 = -10.9 and
  // 0.5 - 0.25 = 0.25.
  world.engine.random().ScriptFloats({-0.9f, -0.25f, 0.25f, 0.25f, 0, 0});
  auto decoy = Ready(SkillType::Decoy, MakeRow<DecoySkillDataConfigItem>([](auto& r) { r.decoyHealthPercent = 0.5f; }));
  std::size_t before = GameServices::Instance().playerList.size();
  auto task = Fire(*decoy);
  ASSERT_TRUE(world.engine.StepUntil([&] { return task.IsCompleted(); }, 30));
  task.Result();
  const CharacterList& players = GameServices::Instance().playerList;
  // The decoys are appended to the list, so the units from index before onwards are the new ones.
  ASSERT_EQ(players.size(), before + 3);
  const engine::Vector3 expected[] = {{-10.9f, 0.25f, 0}, {-9.75f, 0.75f, 0}, {-10, 0.5f, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    BaseCharacterController* unit = players[before + i].Get();
    EXPECT_EQ(unit->UnitId(), DecoySkillStrategy::DECOY_UNIT_ID);
    EXPECT_NEAR(unit->transform()->position().x, expected[i].x, 1e-5f);
    EXPECT_NEAR(unit->transform()->position().y, expected[i].y, 1e-5f);
    EXPECT_FLOAT_EQ(unit->MaxHp, 50);  // half of the first line-up unit's 100
  }
}

TEST_F(SkillTest, FreezeIsSpacedInRealTimeAndOnlyTheFirstAnimationStrikes) {
  Field(GameState::Battle);
  BaseCharacterController* enemy = Enemy({2, 0, 0});
  PostCounter posts{std::string(NT::UpdateFreezeBehaviour)};
  // If the waits followed game time, 100 ms at this speed would take 4 frames and not the 6
  // expected below.
  engine::Time::SetTimeScale(1.5f);
  auto freeze = Freeze(2.5f);
  auto task = Fire(*freeze);
  ASSERT_TRUE(world.engine.StepUntil([&] { return task.IsCompleted(); }, 30));
  ASSERT_EQ(freezesTaken.size(), 3u);
  // 100 ms of real time is 6 frames whatever the game's speed.
  EXPECT_EQ(freezesTaken[1] - freezesTaken[0], 6);
  EXPECT_EQ(freezesTaken[2] - freezesTaken[1], 6);
  world.Step(12);
  // Three animations play, but the announcement is posted once. In the same way the damage is 60
  // and not 180, and one freeze effect is shown on the enemy.
  EXPECT_EQ(posts.count, 1);
  ASSERT_EQ(posts.tables.size(), 1u);
  EXPECT_FLOAT_EQ(posts.tables[0].Get<float>(HashTableData::FreezeData), 2.5f);
  EXPECT_TRUE(enemy->IsFreeze());
  EXPECT_FLOAT_EQ(Lost(*enemy), 60);
  EXPECT_EQ(world.Shown("prefab-vfx-effect-freeze"), 1);
}

TEST_F(SkillTest, FreezeAnimationsStandAtTheirPlacesAndSizes) {
  Field(GameState::Battle);
  auto task = Fire(*Freeze());
  ASSERT_TRUE(world.engine.StepUntil([&] { return task.IsCompleted(); }, 30));
  std::vector<engine::Transform*> placed;
  // The third animation comes about 12 frames after the first, which lasts 30, so all three are
  // still active for this search.
  for (auto* presenter : world.engine.scene().FindObjectsOfType<SpineSkillPresenter>())
    placed.push_back(presenter->transform());
  ASSERT_EQ(placed.size(), 3u);
  const std::pair<engine::Vector3, float> expected[] = {
      {{0.18f, -0.22f, 0}, 0.5f}, {{-2.56f, -0.1f, 0}, 0.4f}, {{2.75f, -0.23f, 0}, 0.45f}};
  // Compares by index, so the search has to return the animations in the order in which the skill
  // placed them.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(placed[i]->position(), expected[i].first);
    EXPECT_EQ(placed[i]->localScale, engine::Vector3::one() * expected[i].second);
  }
}

TEST_F(SkillTest, MeteorsAimAtTheFirstEnemyByTheirRollOrFallAtRandom) {
  struct Case {
    const char* name;
    GameState mode;
    bool withEnemy;
    float roll;
    engine::Vector3 landing;  // when random: the scripted point
    bool onEnemy;
  };
  // The hit rate is 0.5. A roll of 0.3 is below it and aims at the enemy; a roll of exactly 0.5 is
  // not and falls at random. In the last case even a roll of 0 has no enemy unit to aim at.
  const Case cases[] = {
      {"dungeon, roll below the hit rate", GameState::Zombie, true, 0.3f, {}, true},
      {"dungeon, roll at the hit rate", GameState::Zombie, true, 0.5f, {-3, 1, 0}, false},
      {"campaign with only the enemy base", GameState::Battle, false, 0.0f, {2, 0.25f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field(c.mode);
    BaseCharacterController* enemy = c.withEnemy ? Enemy({1.5f, 0.25f, 0}) : nullptr;
    // An aimed meteor draws one random number, its roll. One that falls at random draws two more,
    // the x and y of its landing point.
    if (c.onEnemy)
      world.engine.random().ScriptFloats({c.roll});
    else
      world.engine.random().ScriptFloats({c.roll, c.landing.x, c.landing.y});
    auto meteor = Meteor(1, 0.5f, 0.5f);
    Run(*meteor, 60);
    world.Step(12);
    // The animation has ended by now, so the search has to include inactive objects; the pooled
    // object still has the position where it fell.
    auto* presenter = world.engine.scene().FindObjectOfType<SpineSkillPresenter>(true);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->transform()->position(), (c.onEnemy ? engine::Vector3{1.5f, 0.25f, 0} : c.landing));
    EXPECT_FLOAT_EQ(presenter->transform()->localScale.x, 0.4f);
    if (enemy) {
      EXPECT_FLOAT_EQ(Lost(*enemy), c.onEnemy ? 60 : 0);
    }
    if (enemyBase) {
      // In the campaign case the meteor lands at x = 2, where the base stands, and still leaves it
      // unharmed.
      EXPECT_FLOAT_EQ(Lost(*enemyBase), 0);
    }
    ClearField();
  }
}

TEST_F(SkillTest, MeteorsFallOneAfterAnotherInRealTimeAndStrikeStrictlyWithinTheirRange) {
  Field(GameState::Zombie);
  BaseCharacterController* inside = Enemy({0, 0, 0});
  // Exactly 1 away from the meteors' centre with a range of 1, so this enemy is hit only if the
  // comparison lets the border in.
  BaseCharacterController* atRange = Enemy({1, 0, 0});
  engine::Time::SetTimeScale(2);
  // Both meteors aimed at the first enemy.
  world.engine.random().ScriptFloats({0, 0});
  auto meteor = Meteor(2, 1, 1, 250);
  Run(*meteor, 45);
  ASSERT_EQ(meteorsTaken.size(), 2u);
  // 250 ms of real time is 15 frames at 60 per second, although the game runs at double speed.
  EXPECT_EQ(meteorsTaken[1] - meteorsTaken[0], 15);
  world.Step(12);
  // Two meteors of 60 each; both hit the same enemy.
  EXPECT_FLOAT_EQ(Lost(*inside), 120);
  EXPECT_FLOAT_EQ(Lost(*atRange), 0);
}

TEST_F(SkillTest, BuffTellsTheUnitButtonsTheShare) {
  PostCounter posts{std::string(NT::UpdateBuffBehaviour)};
  auto buff = Ready(SkillType::Buff, MakeRow<BuffSkillDataConfigItem>([](auto& r) { r.buffScalePercent = 0.25f; }));
  // One frame is enough, since this skill posts its message without waiting for an animation.
  Run(*buff, 1);
  ASSERT_EQ(posts.tables.size(), 1u);
  EXPECT_TRUE(posts.tables[0].Get<bool>(HashTableData::BuffBehaviour));
  EXPECT_FLOAT_EQ(posts.tables[0].Get<float>(HashTableData::BuffPercent), 0.25f);
}

TEST_F(SkillTest, TheBattlesTokenEndsASkillAtItsNextWait) {
  Field(GameState::Zombie);
  BaseCharacterController* enemy = Enemy({2, 0, 0});
  auto task = Fire(*Freeze());
  // Stops as soon as the first animation is out, so the cancellation falls into the wait before
  // the second one.
  ASSERT_TRUE(world.engine.StepUntil([&] { return freezesTaken.size() == 1; }, 10));
  battle.Cancel();
  world.Step(30);
  EXPECT_TRUE(task.IsCompleted());
  // A cancelled skill ends with an exception, which whoever awaits the task has to expect.
  EXPECT_THROW(task.Result(), engine::OperationCanceled);
  // What was done stays done: the first animation still strikes.
  EXPECT_EQ(freezesTaken.size(), 1u);
  EXPECT_TRUE(enemy->IsFreeze());
}

// Builds on the skill fixture with two equipped skills, the shipped tables of those skills and one
// button more than there are skills.
class BattleSkillSetupTest : public SkillTest {
 protected:
  BattleSkillSetupTest() {
    UserInfo& user = world.User();
    user.activeSkills = {static_cast<int>(SkillType::Meteor), static_cast<int>(SkillType::Freeze)};
    // The second number is the saved level. The row used is one higher, so meteor at 2 reads row 3
    // and freeze at 0 reads row 1.
    user.UnlockSkills.Set(static_cast<int>(SkillType::Meteor), SkillData(0, 2));
    user.UnlockSkills.Set(static_cast<int>(SkillType::Freeze), SkillData(0, 0));
    // Copied after the base fixture has loaded its world, so these two tables must be read when
    // the models are built and not earlier.
    for (const char* table : {MeteorSkillDataConfig::AssetKey, FreezeSkillDataConfig::AssetKey})
      std::filesystem::copy_file(std::filesystem::path(LB_SOURCE_DIR) / "assets" / (std::string(table) + ".json"),
                                 world.assets / (std::string(table) + ".json"));
    for (int i = 0; i < 3; ++i) buttons.push_back(MakeSkillButton(false));
    world.Step();
  }
  void InitModels() {
    auto init = setup.InitSkillModel({});
    // Reading the level rows takes frames, so the models may be looked at only after this wait.
    ASSERT_TRUE(world.engine.StepUntil([&] { return init.IsCompleted(); }, 30));
    init.Result();
  }

  BattleSkillSetup setup;
  std::vector<SkillButton*> buttons;
};

TEST_F(BattleSkillSetupTest, OneModelStrategyAndButtonPerEquippedSkillInListOrder) {
  InitModels();
  ASSERT_EQ(setup.Models().size(), 2u);
  // The rows of the saved level + 1 in the shipped tables.
  auto& meteor = dynamic_cast<MeteorSkillModel&>(*setup.Models()[0]);
  // Row 3 is the saved level 2 plus 1. The expected figures come from the table itself, so the
  // test holds when the shipped numbers change.
  auto row = ConfigDataManager::Instance()->GetSkillDataConfigItem(SkillType::Meteor, 3);
  world.Step();
  const auto& meteorRow = dynamic_cast<const MeteorSkillDataConfigItem&>(*row.Result());
  EXPECT_EQ(meteor.MeteorCount, meteorRow.meteorCount);
  EXPECT_FLOAT_EQ(meteor.MeteorHitRate, meteorRow.meteorHitRate);
  EXPECT_EQ(setup.Models()[1]->skillType, SkillType::Freeze);

  // The steps build on one another: strategies need the finished models, and buttons need both.
  setup.InitSkillStrategy();
  ASSERT_EQ(setup.Strategies().size(), 2u);
  EXPECT_EQ(setup.Strategies()[0]->skillType(), SkillType::Meteor);
  EXPECT_EQ(setup.Strategies()[1]->skillType(), SkillType::Freeze);
  setup.InitSkillButton(buttons);
  EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
  // With two skills the third button has nothing to show and is hidden.
  EXPECT_FALSE(buttons[2]->gameObject()->activeSelf());
  EXPECT_TRUE(buttons[0]->skillButton->interactable);

  // Taken before the cancellation, as a running skill would hold it, to show that tokens already
  // handed out are reached.
  engine::CancellationToken token = setup.Token();
  setup.CancelAllSkill();
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(BattleSkillSetupTest, ASkillWithoutItsLevelRowOrOfNoTypeIsLeftOut) {
  // Level 99 asks for row 100, which the table does not have.
  world.User().UnlockSkills.Set(static_cast<int>(SkillType::Meteor), SkillData(0, 99));
  // One past the last skill type, 8.
  world.User().activeSkills.push_back(9);
  engine::LogCapture log;
  InitModels();
  // Each bad entry is logged and skipped by itself, so the freeze skill between them still gets
  // its model.
  ASSERT_EQ(setup.Models().size(), 1u);
  EXPECT_EQ(setup.Models()[0]->skillType, SkillType::Freeze);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "level row 100"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Skill 9 is no skill type"));
}

}  // namespace
}  // namespace unit_test
