/*
 * Checks how a melee unit's view animates, scales, flashes, freezes and dissolves, using real
 * spawns in a UnitWorld. Each test spawns a unit in Battle, changes its controller or view, steps
 * frames and reads the skeleton, material and transforms. Going to Lobby and back to Battle
 * returns units to the pool, and the next spawn hands out the same object, which is how leftovers
 * of an earlier life are looked for. Frame counts assume 60 frames per second.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace unit_test {
namespace {

constexpr int kLongSwing = 916001;  // 1 s attack animation
constexpr int kPlain = 916002;      // a material without "_Black"

class UnitViewTest : public ::testing::Test {
 protected:
  // The order matters: AddRows edits the table files that Load reads, and the templates must be
  // registered before a test spawns from them.
  UnitViewTest() {
    world.AddRows(UnitStatConfig::AssetKey, {UnitRow(kLongSwing, 100, 10), UnitRow(kPlain, 100, 10)});
    world.Load();
    world.Register(kLongSwing, UnitKind::Melee, {.attackSeconds = 1, .hitAt = 0.5f});
    world.Register(kPlain, UnitKind::Melee, {.canFlash = false});
    world.User().CurrentUnits.Set(kLongSwing, true);
    world.SetState(GameState::Battle);
  }

  MeleeController* Unit(int unitId = kLongSwing, bool isBuff = false) {
    // `unitId` must be registered as UnitKind::Melee, as both ids here are; for another kind the
    // cast gives null.
    auto* unit = dynamic_cast<MeleeController*>(world.Spawn(unitId, true, {0, 0, 0}, isBuff, 0));
    // Clears any stun present after the spawn, so time scale checks see only the holds a test sets
    // itself.
    unit->StunDuration = 0;
    return unit;
  }
  static engine::SkeletonAnimation& Skeleton(MeleeController* unit) { return *unit->meleeView->skeletonAnimation; }
  static engine::Color Black(MeleeController* unit) {
    return unit->meleeView->modelRenderer->material->GetColor(BaseCharacterView::BlackProperty);
  }

  UnitWorld world;
};

TEST_F(UnitViewTest, AttackAnimationsAreSpedUpToFitTheIntervalButNeverSlowed) {
  struct Case {
    float interval, timeScale;
  };
  MeleeController* unit = Unit();
  // The animation lasts 1 s, so an interval of 0.5 s needs speed 1 / 0.5 = 2 and 0.25 s needs 4.
  // An interval of 2 s would give 0.5, but the speed is held at 1.
  for (const Case& c : {Case{0.5f, 2}, Case{2, 1}, Case{1, 1}, Case{0.25f, 4}}) {
    SCOPED_TRACE(c.interval);
    // Idle comes between the cases because replaying the current animation keeps its old time
    // scale.
    unit->meleeView->PlayAnimOnIdle();
    unit->meleeView->PlayAnimOnAttack(c.interval);
    EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, c.timeScale);
    EXPECT_EQ(Skeleton(unit).AnimationName(), "attack");
  }
  engine::LogCapture log;
  unit->meleeView->animAtk = "missing";
  unit->meleeView->PlayAnimOnAttack(0.5f);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can not found missing"));
}

TEST_F(UnitViewTest, PlayingTheCurrentAnimationAgainNeitherRestartsNorRescalesIt) {
  MeleeController* unit = Unit();
  world.Step(20);
  engine::TrackEntry* run = Skeleton(unit).animationState()->GetCurrent(0);
  ASSERT_EQ(run->AnimationName(), "run");
  float time = run->TrackTime();
  // A value that playing "run" would not choose itself, so any rescaling would show.
  Skeleton(unit).timeScale = 0.5f;
  unit->meleeView->PlayAnimOnRun();
  EXPECT_EQ(Skeleton(unit).animationState()->GetCurrent(0), run);
  EXPECT_FLOAT_EQ(run->TrackTime(), time);
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 0.5f);
}

TEST_F(UnitViewTest, ABuffedUnitIsDrawnLargerAndTheSameObjectUnbuffedIsBackToSize) {
  MeleeController* buffed = Unit(kLongSwing, true);
  engine::Transform* model = buffed->meleeView->modelRenderer->transform();
  EXPECT_EQ(model->localScale, engine::Vector3::one() * 1.3f);
  EXPECT_FLOAT_EQ(buffed->meleeView->anchorHub->localPosition.y, 1.5f * 1.3f);
  EXPECT_EQ(buffed->meleeView->modelRenderer->sortingOrder, 4);
  // Leaving the battle puts the unit back in the pool; the pointer check below proves that the
  // same object is reused.
  world.SetState(GameState::Lobby);
  world.SetState(GameState::Battle);
  MeleeController* again = Unit(kLongSwing, false);
  ASSERT_EQ(again, buffed);
  EXPECT_EQ(model->localScale, engine::Vector3::one());
  EXPECT_FLOAT_EQ(again->meleeView->anchorHub->localPosition.y, 1.5f);
}

TEST_F(UnitViewTest, FreezeAndStunHoldTheAnimationAndItResumesAtItsOwnSpeed) {
  MeleeController* unit = Unit();
  unit->meleeView->PlayAnimOnAttack(0.625f);  // 1.6 times
  unit->FreezeDuration = 0.5f;
  world.Step();
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 0);
  unit->StunDuration = 1;  // overlapping: the stun outlasts the freeze
  // About 0.67 s later the 0.5 s freeze is over but the 1 s stun is not. The next 30 frames bring
  // the total to about 1.17 s, past both.
  world.Step(40);
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 0);
  world.Step(30);
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 1.6f);

  unit->StunDuration = 0.2f;  // and the other way round
  world.Step();
  // The freeze lasts about 6 frames and ends inside the 12 frame stun, so after 20 frames neither
  // holds.
  unit->FreezeDuration = 0.1f;
  world.Step(20);
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 1.6f);
}

TEST_F(UnitViewTest, ADeadUnitAnimatesAtNormalSpeedEvenIfItDiedFrozen) {
  MeleeController* unit = Unit();
  unit->FreezeDuration = 5;
  world.Step();
  ASSERT_FLOAT_EQ(Skeleton(unit).timeScale, 0);
  // Dies with almost all of the 5 s freeze left, so the normal speed cannot come from the freeze
  // running out.
  unit->CurrentHp = 0;
  world.Step();
  EXPECT_EQ(Skeleton(unit).AnimationName(), "dead");
  EXPECT_FLOAT_EQ(Skeleton(unit).timeScale, 1);
}

TEST_F(UnitViewTest, TheDeadLookGreysAndDissolvesAndReportsOnlyAfterTheDissolve) {
  MeleeController* unit = Unit();
  BaseCharacterView* view = unit->meleeView;
  engine::Transform* shadow = view->shadow;
  ASSERT_NE(shadow, nullptr);  // found by its name
  bool complete = false;
  unit->CurrentHp = 0;
  world.Step();
  view->DeadCompleteEvent = [&] { complete = true; };  // the test listens in place of the unit
  EXPECT_TRUE(view->customMaterials->enabled());
  EXPECT_FALSE(shadow->gameObject()->activeSelf());
  auto dissolve = [&] { return view->meshRenderer->material->GetFloat(BaseCharacterView::DissolveProperty); };
  float start = engine::Time::time();
  world.Step(28);  // within the 0.5 s dead animation
  EXPECT_FLOAT_EQ(dissolve(), 0);
  ASSERT_TRUE(world.engine.StepUntil([&] { return complete; }, 200));
  // The dead animation takes 0.5 s, which leaves about 2 s for the dissolve; the tolerance is two
  // and a half frames.
  EXPECT_NEAR(engine::Time::time() - start, 2.5f, 2.5f / 60);
  EXPECT_FLOAT_EQ(dissolve(), 1);

  view->InitView(false, false);  // a new life: whole and normally coloured
  EXPECT_FLOAT_EQ(dissolve(), 0);
  EXPECT_FALSE(view->customMaterials->enabled());
  EXPECT_TRUE(shadow->gameObject()->activeSelf());
}

TEST_F(UnitViewTest, AViewBackInThePoolKeepsNothingOfItsLastLife) {
  MeleeController* unit = Unit();
  unit->CurrentHp = 0;
  // 40 frames are about 0.67 s, past the 0.5 s dead animation, so the pool takes the view back in
  // mid-dissolve.
  world.Step(40);  // dissolving
  world.SetState(GameState::Lobby);
  EXPECT_FALSE(unit->meleeView->DeadCompleteEvent);
  EXPECT_FALSE(unit->meleeView->AttackTriggerEvent);
  world.SetState(GameState::Battle);
  MeleeController* again = Unit();
  ASSERT_EQ(again, unit);
  // 200 frames are about 3.3 s, longer than the whole 2.5 s death sequence.
  world.Step(200);  // the old dissolve would have ended this life by now
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(again->meleeView->meshRenderer->material->GetFloat(BaseCharacterView::DissolveProperty), 0);
}

TEST_F(UnitViewTest, AHitFlashesWhiteForOneHundredMillisecondsWhereTheMaterialAllowsIt) {
  MeleeController* unit = Unit();
  auto flash = unit->meleeView->ShowFlash();
  EXPECT_EQ(Black(unit), engine::Color::white());
  // 100 ms are 6 frames: still white after five, black again after the sixth.
  world.Step(5);
  EXPECT_EQ(Black(unit), engine::Color::white());
  world.Step(1);
  EXPECT_TRUE(flash.IsCompleted());
  EXPECT_EQ(Black(unit), engine::Color::black());

  MeleeController* plain = Unit(kPlain);
  // Without the property the flash is complete on return, and setting a colour must not add the
  // property to the material.
  EXPECT_TRUE(plain->meleeView->ShowFlash().IsCompleted());
  plain->meleeView->SetMaterialColor(engine::Color::white());
  EXPECT_FALSE(plain->meleeView->modelRenderer->material->HasProperty(BaseCharacterView::BlackProperty));
}

}  // namespace
}  // namespace unit_test
