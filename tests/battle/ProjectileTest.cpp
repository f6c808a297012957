/*
 * Launches projectiles at units in a small battle world and checks where they end, whom they hurt,
 * by how much and when. The fixture registers a pool template for each setup; a test spawns units,
 * calls Launch, steps frames until the projectile goes inactive, and lets the hits settle before
 * it reads hit points. The launches share one shooter and one callback counter, which a test
 * resets itself if it loops. Times are counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkillTestSupport.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/BeamDamageProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/BoomMoveProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/ExplodeProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/ImmediateInstaKillProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/ImmediatelyExplodeProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalInstaKillProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/SpawnUnitProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/StunProjectile.h"
#include "battle/PoolManager/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "rules/Stat/StatHelper.h"

namespace unit_test {
namespace {

using CharacterLogic::Projectile::BeamDamageProjectile;
using CharacterLogic::Projectile::BoomMoveProjectile;
using CharacterLogic::Projectile::ImmediatelyExplodeProjectile;

constexpr int kUnit = 950001;
constexpr int kHero = 950002;
constexpr int kChild = 950003;
constexpr int kChildVisual = 950004;
constexpr int kBare = 950005;  // its object template carries no unit controller
constexpr int kBareVisual = 950006;
// The base of the expected losses: 20 for a direct hit at scale 1 and half of it, 10, for a
// neighbour caught in a blast or beam.
constexpr float kShooterDamage = 20;

// Shooter stats without an object of their own.
struct ShooterStats : IGetStat {
  StatDictionary stats;
  StatDictionary& GetStats() override { return stats; }
};

// Counts the hand-outs of an effect object.
class CountEnables : public engine::Component {
 public:
  // Must be set before the object is first enabled, because OnEnable writes through it without a
  // check.
  int* count = nullptr;

 protected:
  void OnEnable() override { ++*count; }
  bool WantsUpdate() const override { return false; }
};

class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    Json child = StillRow(kChild, 40, 10);
    // The row's own id and the id of its object template differ, so a summon has to go from kChild
    // to kChildVisual to find its object, while the unit still reports kChild.
    child["visualId"] = kChildVisual;
    Json bare = StillRow(kBare, 40, 10);
    bare["visualId"] = kBareVisual;
    world.AddRows(UnitStatConfig::AssetKey, {StillRow(kUnit, 100, 10), StillRow(kHero, 100, 10), child, bare});
    world.AddRows(HeroDataConfig::AssetKey, {{{"unitId", kHero}, {"hpMod", 1.0}, {"damageMod", 1.0}}});
    world.Load();
    world.Register(kUnit, UnitKind::Melee);
    world.Register(kHero, UnitKind::Melee);
    world.Register(kChildVisual, UnitKind::Melee);
    world.User().CurrentUnits.clear();
    world.User().CurrentUnits.Set(kUnit, true);
    world.SetState(GameState::Battle);
    shooter.stats.Set(StatType::Damage, kShooterDamage);
    RegisterKind<NormalProjectile>("normal");
    RegisterKind<NormalInstaKillProjectile>("insta");
    // The effect key may be named before its template is registered further down, because this
    // function runs only when an object is built from the template.
    RegisterKind<ImmediateInstaKillProjectile>("insta-now", [](auto& p) { p.explodeFX = "boom"; });
    RegisterKind<ExplodeProjectile>("explode", [](auto& p) { p.explodeFX = "boom"; });
    RegisterKind<ImmediatelyExplodeProjectile>("explode-now");
    RegisterKind<BoomMoveProjectile>("boom-move", [](BoomMoveProjectile& p) {
      p.particleSystem = p.gameObject()->template AddComponent<engine::ParticleSystem>();
    });
    RegisterKind<BeamDamageProjectile>("beam", [](BeamDamageProjectile& p) {
      p.distance = 3;
      p.range = 0.5f;
      p.particleSystem = p.gameObject()->template AddComponent<engine::ParticleSystem>();
    });
    RegisterKind<StunProjectile>("stun", [](auto& p) { p.stunDuration = 2; });
    RegisterKind<SpawnUnitProjectile>("spawn", [](auto& p) { p.unitSpawnId = kChild; });
    RegisterKind<SpawnUnitProjectile>("spawn-bare", [](auto& p) { p.unitSpawnId = kBare; });
    auto& content = engine::ContentLoader::Current();
    // Builds an object with nothing added, which is how a summon without a unit controller comes
    // about.
    content.RegisterTemplate(std::to_string(kBareVisual), [](engine::GameObject&) {});
    for (auto [key, count] : {std::pair{"boom", &booms}, std::pair{"spark", &sparks}})
      content.RegisterTemplate(key,
                               [count](engine::GameObject& root) { root.AddComponent<CountEnables>()->count = count; });
  }

  template <class Kind>
  void RegisterKind(const std::string& key, std::function<void(Kind&)> configure = {}) {
    // The function is captured by value, since the template is built from after this call has
    // returned.
    engine::ContentLoader::Current().RegisterTemplate(key, [configure](engine::GameObject& root) {
      auto* projectile = root.AddComponent<Kind>();
      // Set before configure runs, so a kind could still choose its own speed.
      projectile->bulletSpeed = 5;
      if (configure) configure(*projectile);
    });
  }

  // Takes a projectile from the pool, places it at the muzzle and launches it, as a shooter does.
  template <class Kind = BaseProjectile>
  Kind* Launch(const std::string& key, BaseCharacterController* target, engine::Vector3 muzzle, float scale = 1,
               bool isBuff = false, std::string fxKey = "") {
    // The pool answers asynchronously, so frames may pass here. They pass before the launch and do
    // not count towards the flight or delay times that the tests measure.
    auto take = PoolManager::Instance()->Get(key, {}, true);
    EXPECT_TRUE(world.engine.StepUntil([&] { return take.IsCompleted(); }, 5));
    engine::GameObject* object = take.Result();
    // The position has to be set before InitProjectile, because the flight, the beam and the
    // summons all start from where the object stands at that moment.
    object->transform()->SetPosition(muzzle);
    auto* projectile = object->GetComponent<Kind>();
    projectile->InitProjectile(
        target, &shooter, fxKey, isBuff, [this] { ++callbacks; }, scale);
    return projectile;
  }
  // Steps until the projectile is back in the pool; false when it never returns.
  bool UntilReturned(BaseProjectile* projectile, int maxFrames = 300) {
    // The pool deactivates what it takes back, so an inactive object means the shot has ended. The
    // default of 300 frames is 5 seconds, ample for the one-second flights used here.
    return world.engine.StepUntil([&] { return !projectile->gameObject()->activeSelf(); }, maxFrames);
  }
  // Lets started hits run through their effect and flash.
  void Settle() { world.Step(12); }
  // Takes every fighter off the field.
  void Clear() {
    // Both sides are emptied, bases included. Entries can be null when their object is already
    // gone, and the lists are cleared so that the next case starts without leftovers.
    for (CharacterList* list : {&GameServices::Instance().playerList, &GameServices::Instance().enemyList}) {
      for (auto& entry : *list)
        if (entry) engine::Destroy(entry->gameObject());
      list->clear();
    }
    world.Step();
  }

  UnitWorld world;
  ShooterStats shooter;
  int callbacks = 0;
  int booms = 0;
  int sparks = 0;
};

// The unit's hit anchor stands 0.5 above its position.
constexpr float kAnchor = 0.5f;

TEST_F(ProjectileTest, FlyingKindsLandWhereTheTargetWasAtLaunchYetHitItWhereItStands) {
  struct Case {
    const char* key;
    float landY;   // the hit anchor, or the ground for the delayed explosion
    float hpLost;  // out of 100
  };
  const Case cases[] = {
      {"normal", kAnchor, kShooterDamage},
      {"insta", kAnchor, 100},
      {"explode", kAnchor, kShooterDamage},
      {"boom-move", 0, kShooterDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    callbacks = 0;
    BaseProjectile* projectile = Launch(c.key, target, {0, kAnchor, 0});
    world.Step();
    target->transform()->SetPosition({3, 2, 0});  // it moves on while the shot flies
    ASSERT_TRUE(UntilReturned(projectile));
    // The landing point is fixed at launch: x stays 5 although the target now stands at x = 3.
    EXPECT_EQ(projectile->transform()->position(), (engine::Vector3{5, c.landY, 0}));
    EXPECT_EQ(callbacks, 1);
    Settle();
    // The direct hit does not depend on distance. The target at (3, 2) is 2.5 away from a blast at
    // (5, 0.5), well outside the splash range of 0.5, and still loses the full amount.
    EXPECT_FLOAT_EQ(target->MaxHp - target->CurrentHp, c.hpLost);
    Clear();
  }
}

TEST_F(ProjectileTest, FlightLastsTheDistanceOverTheSpeed) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  BaseProjectile* projectile = Launch("normal", target, {0, kAnchor, 0});
  // 5 units at 5 a second: one second.
  world.Step(59);
  // After 59 frames the shot has covered about 4.92 of its 5 units. The check after 61 frames
  // leaves one frame of slack on either side of the exact second.
  EXPECT_TRUE(projectile->gameObject()->activeSelf());
  world.Step(2);
  EXPECT_FALSE(projectile->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, NoFlightKindsActAtOnceOverTheTarget) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  BaseProjectile* kill = Launch("insta-now", target, {0, kAnchor, 0});
  // No frame has been stepped since the launch, so the projectile did its work and went back to
  // the pool inside InitProjectile.
  EXPECT_FALSE(kill->gameObject()->activeSelf());
  // This kind stays at the muzzle and sends only its effect to the target, unlike the exploding
  // one below, which moves itself to 0.75 above the target's position.
  EXPECT_EQ(kill->transform()->position(), (engine::Vector3{0, kAnchor, 0}));
  EXPECT_EQ(callbacks, 1);
  Settle();
  EXPECT_FLOAT_EQ(target->CurrentHp, 0);
  EXPECT_EQ(booms, 1);
  // Its explosion at the target's feet.
  EXPECT_EQ(engine::Engine::Current().scene().Find("boom")->transform()->position(), (engine::Vector3{5, 0, 0}));

  BaseCharacterController* other = world.Spawn(kUnit, false, {8, 0, 0});
  BaseProjectile* blast = Launch("explode-now", other, {0, kAnchor, 0});
  EXPECT_FALSE(blast->gameObject()->activeSelf());
  EXPECT_EQ(blast->transform()->position(), (engine::Vector3{8, 0.75f, 0}));
  Settle();
  EXPECT_FLOAT_EQ(other->MaxHp - other->CurrentHp, kShooterDamage);
}

TEST_F(ProjectileTest, SplashHitsTheTargetsSideStrictlyInsideTheRange) {
  // The explosion is at the target's hit anchor, (5, 0.5); neighbours by their centre.
  struct Case {
    const char* name;
    bool isPlayer;
    engine::Vector3 at;
    float hpLost;
  };
  // The coordinates are binary fractions, so the distances carry no rounding and the boundary is
  // tested exactly: from (4.5, 0.5) to (5, 0.5) is 0.5, which is not below the range, while 0.25
  // is. The depth case would be 3 away if z counted.
  const Case cases[] = {
      {"inside", false, {5.25f, 0.5f, 0}, 10},
      {"exactly at the range below", false, {5, 0, 0}, 0},
      {"exactly at the range behind", false, {4.5f, 0.5f, 0}, 0},
      {"depth does not count", false, {5, 0.5f, 3}, 10},
      {"the other side", true, {5, 0.5f, 0}, 0},
  };
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  world.PlaceBase(true, -10, 1000);
  std::vector<BaseCharacterController*> neighbours;
  // Spawned in table order, so neighbours[i] belongs to cases[i] in the checks below.
  for (const Case& c : cases) neighbours.push_back(world.Spawn(kUnit, c.isPlayer, c.at));
  // The side's base is an entry like any other.
  TowerController* base = world.PlaceBase(false, 5, 1000);
  // PlaceBase takes only an x, so the base is moved here to stand 0.25 below the explosion and
  // inside its range.
  base->transform()->SetPosition({5, 0.25f, 0});

  ASSERT_TRUE(UntilReturned(Launch("explode", target, {0, kAnchor, 0})));
  Settle();
  EXPECT_FLOAT_EQ(target->MaxHp - target->CurrentHp, kShooterDamage);
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FLOAT_EQ(neighbours[i]->MaxHp - neighbours[i]->CurrentHp, cases[i].hpLost);
  }
  EXPECT_FLOAT_EQ(base->MaxHp - base->CurrentHp, 10);
}

TEST_F(ProjectileTest, ScaleAndCriticalRoll) {
  struct Case {
    const char* name;
    bool targetIsPlayer;
    float scale;
    float roll;  // the critical roll, drawn only against enemy-side targets
    float hpLost;
    int criticalEffects;
  };
  // With the bonuses below a critical multiplies damage by 2.25: 20 becomes 45, and at scale 0.5
  // it becomes 22.5. The effect shows when the final damage is above the shooter's 20, whatever
  // raised it. So a doubled boss shot shows it without a roll, and a critical at scale 0.4 does
  // not, as 45 * 0.4 = 18.
  const Case cases[] = {
      {"boss shot doubled at a player unit", true, 2, 0, 40, 1},
      {"plain shot at a player unit", true, 1, 0, 20, 0},
      {"critical at an enemy", false, 1, 0.1f, 45, 1},
      {"missed roll at an enemy", false, 1, 0.9f, 20, 0},
      {"scaled below the critical", false, 0.5f, 0.1f, 22.5f, 1},
      {"scale below one hides the critical", false, 0.4f, 0.1f, 18, 0},
  };
  world.User().IAPBonus.Set(StatType::CriticalChance, 0.2f);
  world.User().IAPBonus.Set(StatType::CriticalDamage, 0.5f);
  // The bonuses were changed after the world was loaded, so stats cached earlier must be dropped
  // for them to count.
  StatHelper::ResetCache();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseCharacterController* target = world.Spawn(kUnit, c.targetIsPlayer, {c.targetIsPlayer ? -5.0f : 5.0f, 0, 0});
    // Shown keeps counting across cases, so only the difference tells what this shot added.
    int before = world.Shown("vfx_crit");
    BaseProjectile* projectile = Launch("normal", target, {0, kAnchor, 0}, c.scale);
    // Scripted after the launch, because the roll is drawn when the shot lands. With a chance of
    // 0.2, a roll of 0.1 is critical and 0.9 is not.
    if (!c.targetIsPlayer) world.engine.random().ScriptFloats({c.roll});
    ASSERT_TRUE(UntilReturned(projectile));
    Settle();
    // A value left over would mean that the roll was never drawn.
    EXPECT_FALSE(world.engine.random().HasScript());
    EXPECT_FLOAT_EQ(target->MaxHp - target->CurrentHp, c.hpLost);
    EXPECT_EQ(world.Shown("vfx_crit") - before, c.criticalEffects);
    Clear();
  }
}

TEST_F(ProjectileTest, BuffedShooterScalesTheShotAndEveryLaunchStartsFromTheCreatedScale) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  BaseProjectile* first = Launch("normal", target, {0, kAnchor, 0}, 1, true);
  // The buff multiplies the created scale of 1 by 1.3.
  EXPECT_FLOAT_EQ(first->transform()->localScale.x, 1.3f);
  ASSERT_TRUE(UntilReturned(first));
  BaseProjectile* second = Launch("normal", target, {0, kAnchor, 0});
  // The pool must hand out the same object again, or the scale check below would say nothing about
  // resetting a used one.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->transform()->localScale, engine::Vector3::one());
}

TEST_F(ProjectileTest, HitEffectShowsRaisedOverTheTargetAndAnEmptyKeyShowsNone) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  ASSERT_TRUE(UntilReturned(Launch("normal", target, {0, kAnchor, 0}, 1, false, "spark")));
  world.Step(2);
  EXPECT_EQ(sparks, 1);
  EXPECT_EQ(engine::Engine::Current().scene().Find("spark")->transform()->position(), (engine::Vector3{5, 0.75f, 0}));
  // Explosions show their own effect, never the hit effect.
  ASSERT_TRUE(UntilReturned(Launch("explode", target, {0, kAnchor, 0}, 1, false, "spark")));
  ASSERT_TRUE(UntilReturned(Launch("normal", target, {0, kAnchor, 0})));
  world.Step(2);
  // Still 1 after two more shots: the explosion ignored its hit effect key, and the last shot had
  // an empty one.
  EXPECT_EQ(sparks, 1);
  EXPECT_EQ(booms, 1);
  EXPECT_EQ(engine::Engine::Current().scene().Find("boom")->transform()->position(), (engine::Vector3{5, kAnchor, 0}));
}

TEST_F(ProjectileTest, ATargetThatStartedANewLifeIsNotHit) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  BaseProjectile* projectile = Launch("normal", target, {0, kAnchor, 0});
  world.Step(5);
  // The target dies and the pool hands the same object out again as a new unit.
  target->OnDeadComplete();
  BaseCharacterController* reborn = world.Spawn(kUnit, false, {5, 0, 0});
  // Guards the premise: with a different object the old pointer would not lead to the new unit,
  // and the check on hit points would pass without proving anything.
  ASSERT_EQ(reborn, target);
  ASSERT_TRUE(UntilReturned(projectile));
  Settle();
  EXPECT_FLOAT_EQ(reborn->CurrentHp, reborn->MaxHp);
  // A shot that hits nobody still reports its end once, so a shooter waiting for the callback is
  // not left hanging.
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ProjectileTest, AGoneTargetTakesNothingAndTheShotStillEnds) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {5, 0, 0});
  BaseProjectile* projectile = Launch("normal", target, {0, kAnchor, 0});
  engine::Destroy(target->gameObject());
  ASSERT_TRUE(UntilReturned(projectile));
  // The end point was taken at launch, so the flight can finish without reading the destroyed
  // target.
  EXPECT_EQ(projectile->transform()->position(), (engine::Vector3{5, kAnchor, 0}));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ProjectileTest, BeamGeometry) {
  struct Case {
    const char* name;
    engine::Vector3 origin;
    engine::Vector3 targetPoint;
    bool targetIsPlayer;
    engine::Vector3 point;
    bool inRange;
  };
  // Length 3, half width 0.5.
  const Case cases[] = {
      {"level beam, on the line", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {2, 0.5f, 0}, true},
      {"level beam, at the edge of the width", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {2, 1, 0}, true},
      {"level beam, beyond the width", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {2, 1.25f, 0}, false},
      {"level beam, at its length", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {3, 0.5f, 0}, true},
      {"level beam, past its length", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {3.5f, 0.5f, 0}, false},
      {"shot at an enemy, behind the muzzle", {0, 0.5f, 0}, {4, 0.5f, 0}, false, {-0.25f, 0.5f, 0}, false},
      {"shot at a player, towards -x", {0, 0.5f, 0}, {-4, 0.5f, 0}, true, {-2, 0.5f, 0}, true},
      {"shot at a player, behind the muzzle", {0, 0.5f, 0}, {-4, 0.5f, 0}, true, {0.25f, 0.5f, 0}, false},
      {"slanted beam, along it", {0, 0.5f, 0}, {3, 4.5f, 0}, false, {1.2f, 2.1f, 0}, true},
      {"slanted beam, off its side", {0, 0.5f, 0}, {3, 4.5f, 0}, false, {2, 0.5f, 0}, false},
      {"slanted beam, level point within the width", {0, 0.5f, 0}, {3, 4.5f, 0}, false, {0.4f, 0.5f, 0}, true},
      {"origin on the target, enemy side runs to +x", {2, 0.5f, 0}, {2, 0.5f, 0}, false, {3, 0.5f, 0}, true},
      {"origin on the target, enemy side, behind", {2, 0.5f, 0}, {2, 0.5f, 0}, false, {1, 0.5f, 0}, false},
      {"origin on the target, player side runs to -x", {2, 0.5f, 0}, {2, 0.5f, 0}, true, {1, 0.5f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The beam aims at the hit anchor, so the unit is placed 0.5 lower to bring its anchor onto
    // targetPoint.
    BaseCharacterController* target =
        world.Spawn(kUnit, c.targetIsPlayer, c.targetPoint - engine::Vector3(0, kAnchor, 0));
    auto* beam = Launch<BeamDamageProjectile>("beam", target, c.origin);
    // Asked before any frame passes, while the beam is still out and aimed at this case's target.
    EXPECT_EQ(beam->IsInRange(c.point, c.targetIsPlayer), c.inRange);
    ASSERT_TRUE(UntilReturned(beam));
    Clear();
  }
}

TEST_F(ProjectileTest, BeamDamagesAfterItsDelayAlongItsLineAndLeavesLater) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {4, 0, 0});
  // Side entries are tested at their centre raised by 0.75.
  BaseCharacterController* onLine = world.Spawn(kUnit, false, {2, -0.25f, 0});
  // Raised by 0.75 this one is tested at y = 1.75, which is 1.25 off the line and beyond the half
  // width of 0.5. The unit above comes out at y = 0.5, exactly on it.
  BaseCharacterController* offLine = world.Spawn(kUnit, false, {2, 1, 0});
  auto* beam = Launch<BeamDamageProjectile>("beam", target, {0, kAnchor, 0});
  EXPECT_TRUE(beam->particleSystem->isPlaying());
  world.Step(17);  // 283 ms
  EXPECT_EQ(callbacks, 0);
  world.Step(1);  // 300 ms
  EXPECT_EQ(callbacks, 1);
  world.Step(17);
  EXPECT_TRUE(beam->gameObject()->activeSelf());
  world.Step(1);  // 600 ms
  // Damage and departure are separate steps: the callback comes 18 frames after the launch, and
  // the beam stays visible for another 18.
  EXPECT_FALSE(beam->gameObject()->activeSelf());
  Settle();
  // The target stands at x = 4, past the beam's length of 3, and still takes the full damage:
  // being aimed at is enough, and reach limits only the others.
  EXPECT_FLOAT_EQ(target->MaxHp - target->CurrentHp, kShooterDamage);
  EXPECT_FLOAT_EQ(onLine->MaxHp - onLine->CurrentHp, 10);
  EXPECT_FLOAT_EQ(offLine->MaxHp - offLine->CurrentHp, 0);
}

TEST_F(ProjectileTest, DelayedExplosionDamagesAfterArrivalAndLeavesLater) {
  BaseCharacterController* target = world.Spawn(kUnit, false, {1, 0, 0});
  auto* boom = Launch<BoomMoveProjectile>("boom-move", target, {0, 0, 0});
  // The particles start on arrival, so this finds the moment from which the delays below are
  // counted. The flight itself takes about 12 frames for 1 unit at speed 5.
  ASSERT_TRUE(world.engine.StepUntil([&] { return boom->particleSystem->isPlaying(); }, 60));
  world.Step(35);  // 583 ms after arrival
  EXPECT_EQ(callbacks, 0);
  world.Step(1);
  EXPECT_EQ(callbacks, 1);
  world.Step(11);
  EXPECT_TRUE(boom->gameObject()->activeSelf());
  world.Step(1);
  // The projectile leaves 12 frames, 200 ms, after its damage and 800 ms after its arrival.
  EXPECT_FALSE(boom->gameObject()->activeSelf());
}

TEST_F(ProjectileTest, StunReachesTheWholePlayerSideButItsBase) {
  TowerController* base = world.PlaceBase(true, -10, 1000);
  BaseCharacterController* unit = world.Spawn(kUnit, true, {0, 0, 0});
  BaseCharacterController* hero = world.SpawnHero(kHero, {-1, 0, 0});
  BaseCharacterController* enemy = world.Spawn(kUnit, false, {6, 0, 0});
  // Aimed at an enemy: the player side is stunned all the same, with no critical roll.
  world.User().IAPBonus.Set(StatType::CriticalChance, 1.0f);
  // With a chance of 1 any roll would be critical and raise the loss of 30 expected below to 67.5,
  // so a roll made by mistake could not go unnoticed.
  world.User().IAPBonus.Set(StatType::CriticalDamage, 0.5f);
  StatHelper::ResetCache();
  BaseProjectile* stun = Launch("stun", enemy, {3, 1, 0}, 1.5f);
  EXPECT_FALSE(stun->gameObject()->activeSelf());
  EXPECT_EQ(stun->transform()->position(), (engine::Vector3{6, 0.75f, 0}));
  EXPECT_EQ(callbacks, 1);
  // Read before any frame is stepped, so the stun is applied during the launch itself. The damage,
  // 20 * 1.5 = 30, shows only after the hits have settled.
  EXPECT_FLOAT_EQ(unit->StunDuration, 2);
  EXPECT_FLOAT_EQ(hero->StunDuration, 2);
  EXPECT_FLOAT_EQ(base->StunDuration, 0);
  EXPECT_FLOAT_EQ(enemy->StunDuration, 0);
  Settle();
  EXPECT_FLOAT_EQ(unit->MaxHp - unit->CurrentHp, 30);
  EXPECT_FLOAT_EQ(hero->MaxHp - hero->CurrentHp, 30);
  EXPECT_FLOAT_EQ(base->MaxHp - base->CurrentHp, 0);
  EXPECT_FLOAT_EQ(enemy->MaxHp - enemy->CurrentHp, 0);
  // One effect for the unit and one for the hero; the base gets none.
  EXPECT_EQ(world.Shown("prefab-vfx-effect-stun"), 2);
}

TEST_F(ProjectileTest, StunWithOnlyTheBaseDoesNothingButItsSound) {
  world.PlaceBase(true, -10, 1000);
  BaseCharacterController* enemy = world.Spawn(kUnit, false, {6, 0, 0});
  BaseProjectile* stun = Launch("stun", enemy, {3, 1, 0});
  EXPECT_FALSE(stun->gameObject()->activeSelf());
  Settle();
  EXPECT_EQ(world.Shown("prefab-vfx-effect-stun"), 0);
  // The callback still comes when there is nobody to stun.
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ProjectileTest, SpawnProjectileAddsEnemyUnitsBehindAndAroundIt) {
  world.SetState(GameState::Boss);
  BaseCharacterController* target = world.Spawn(kUnit, true, {0, 0, 0});
  // The values are used in pairs as x and y offsets from the muzzle at (4, 1), not from the
  // target: -1 and -0.875 put the first unit at (3, 0.125). The script must be in place before the
  // launch that starts the drawing.
  engine::Random::Source().ScriptFloats({-1, -0.875f, -0.5f, 1.5f, -0.75f, 0.25f});
  std::size_t before = GameServices::Instance().enemyList.size();
  BaseProjectile* spawner = Launch("spawn", target, {4, 1, 0}, 2);
  EXPECT_FALSE(spawner->gameObject()->activeSelf());
  // The summoned objects load asynchronously, so they join the list some frames after the spawner
  // has gone.
  world.Step(3);
  const CharacterList& enemies = GameServices::Instance().enemyList;
  // The template sets no unitSpawnNumber, so three is the projectile's own default.
  ASSERT_EQ(enemies.size(), before + 3);
  const engine::Vector3 expected[] = {{3, 0.125f, 0}, {3.5f, 2.5f, 0}, {3.25f, 1.25f, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    BaseCharacterController* child = enemies[before + i].Get();
    EXPECT_EQ(child->transform()->position(), expected[i]);
    EXPECT_FALSE(child->IsPlayer());
    EXPECT_EQ(child->UnitId(), kChild);
    // In the boss mode a summoned unit's hit points follow the shot's scale.
    EXPECT_FLOAT_EQ(child->MaxHp, 80);
  }
}

TEST_F(ProjectileTest, SummonsArrivingAfterTheBattleJoinNoSide) {
  world.SetState(GameState::Boss);
  BaseCharacterController* target = world.Spawn(kUnit, true, {0, 0, 0});
  std::size_t before = GameServices::Instance().enemyList.size();
  // Created before the launch so that no post is missed: a summon turned away must not count as a
  // killed enemy either.
  PostCounter kills{std::string(NT::KillEnemyEvent)};
  Launch("spawn", target, {4, 1, 0}, 2);
  world.SetState(GameState::EndGame);  // the battle ends while the summons load
  world.Step(3);
  EXPECT_EQ(GameServices::Instance().enemyList.size(), before);
  EXPECT_EQ(kills.count, 0);
}

TEST_F(ProjectileTest, ASummonedObjectWithoutAControllerJoinsNoList) {
  BaseCharacterController* target = world.Spawn(kUnit, true, {0, 0, 0});
  std::size_t before = GameServices::Instance().enemyList.size();
  Launch("spawn-bare", target, {4, 1, 0});
  world.Step(3);
  EXPECT_EQ(GameServices::Instance().enemyList.size(), before);
  // The object is left to itself where the pool put it.
  engine::GameObject* bare = engine::Engine::Current().scene().Find(std::to_string(kBareVisual));
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
}  // namespace unit_test
