/*
 * Checks how long skill animations and status effects stay on the field and that they return to
 * the pool exactly once. The fixture registers small templates for the presenters: a skill
 * animation with a timed strike, one without a skeleton, a freeze effect and a one-shot effect.
 * Take draws an object from the pool, Cast also hands it an impact callback, and InPool tells
 * whether it has been given back. Leaving comes from the animation's end, an effect's time, the
 * loss of its unit or the end of the battle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SkillTestSupport.h"
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"
#include "battle/Skill/SkillAnimation/SpineEffectPresenter.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"

namespace unit_test {
namespace {

constexpr int kUnit = 970001;
constexpr const char* kAnimation = "skill-animation";
constexpr const char* kFreezeEffect = "prefab-vfx-effect-freeze";

class SkillPresenterTest : public ::testing::Test {
 protected:
  // The freeze effect template is this test's own, with its presenter.
  SkillPresenterTest() : world({kFreezeEffect}) {
    world.AddRows(UnitStatConfig::AssetKey, {StillRow(kUnit, 100, 10)});
    world.Load();
    world.Register(kUnit, UnitKind::Melee);
    world.SetState(GameState::Battle);
    // The strike event sits at 0.2 s of a 0.5 s animation: 12 and 30 frames at 60 frames per
    // second, which the step limits below leave room for.
    RegisterSkillAnimation(kAnimation, 0.2f, 0.5f);
    auto& content = engine::ContentLoader::Current();
    content.RegisterTemplate(kFreezeEffect,
                             [](engine::GameObject& root) { root.AddComponent<ParticleSkillPresenter>(); });
    // With no skeleton assigned there is no animation whose end could send this object back.
    content.RegisterTemplate("bare-animation",
                             [](engine::GameObject& root) { root.AddComponent<SpineSkillPresenter>(); });
    content.RegisterTemplate("one-shot", [](engine::GameObject& root) {
      auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
      skeleton->SetSkeletonData(std::make_shared<engine::SkeletonData>(
          std::vector<engine::SkeletonAnimationData>{{"burst", 0.5f, {}}}, "one-shot"));
      auto* presenter = root.AddComponent<SpineEffectPresenter>();
      presenter->skeletonAnimation = skeleton;
      presenter->animEffect = "burst";
    });
  }

  engine::GameObject* Take(const std::string& key) {
    auto take = PoolManager::Instance()->Get(key, {}, true);
    // The hand-out is asynchronous even when the pool holds a copy, so the engine has to step
    // before Result may be read.
    EXPECT_TRUE(world.engine.StepUntil([&] { return take.IsCompleted(); }, 5));
    return take.Result();
  }
  // A skill animation as a skill takes it: the impact callback set right after the hand-out.
  SpineSkillPresenter* Cast(int* impacts) {
    engine::GameObject* object = Take(kAnimation);
    // The callback keeps a pointer to the caller's counter, so that counter must outlive the cast.
    SpineSkillPresenter::SetStartDamagingEvent(object, [impacts] { ++*impacts; });
    return object->GetComponent<SpineSkillPresenter>();
  }
  // Being inactive is not enough: the object must also hang under the pool manager, which shows
  // that it was really given back.
  bool InPool(const engine::Component* c) const {
    return !c->gameObject()->activeSelf() && c->transform()->parent() == PoolManager::Instance()->transform();
  }

  UnitWorld world;
};

TEST_F(SkillPresenterTest, SkillAnimationShowsAFrameLaterStrikesAtItsEventAndLeavesAtItsEnd) {
  int impacts = 0;
  SpineSkillPresenter* cast = Cast(&impacts);
  EXPECT_FALSE(cast->mainView->activeSelf());
  world.Step();
  EXPECT_TRUE(cast->mainView->activeSelf());
  ASSERT_TRUE(world.engine.StepUntil([&] { return impacts > 0; }, 20));
  // At the event, 0.2 s into the animation.
  EXPECT_NEAR(cast->skeletonAnimation->animationState()->GetCurrent(0)->TrackTime(), 0.2f, 1.0f / 60);
  EXPECT_EQ(impacts, 1);
  ASSERT_TRUE(world.engine.StepUntil([&] { return InPool(cast); }, 30));
  // The animation has run to its end by now, so a second strike would have been counted.
  EXPECT_EQ(impacts, 1);
}

TEST_F(SkillPresenterTest, TheEndOfTheBattleRemovesEveryAnimationAtOnceAndNoImpactFollows) {
  int impacts = 0;
  SpineSkillPresenter* first = Cast(&impacts);
  SpineSkillPresenter* second = Cast(&impacts);
  // Five frames are about 0.08 s, well before the strike at 0.2 s, so both impacts are still
  // pending when the battle ends.
  world.Step(5);
  world.SetState(GameState::EndGame);
  // Checked without a step in between: the state change itself returns the animations.
  EXPECT_TRUE(InPool(first));
  EXPECT_TRUE(InPool(second));
  world.Step(60);
  EXPECT_EQ(impacts, 0);
}

TEST_F(SkillPresenterTest, ACompletedAnimationIsInThePoolOnceAlsoAfterTheBattleEnds) {
  int impacts = 0;
  SpineSkillPresenter* cast = Cast(&impacts);
  ASSERT_TRUE(world.engine.StepUntil([&] { return InPool(cast); }, 60));
  // The animation already went back by itself; the end of the battle must not return it a second
  // time.
  world.SetState(GameState::EndGame);
  world.SetState(GameState::Battle);
  // Queued once: the second hand-out is a new copy.
  engine::GameObject* again = Take(kAnimation);
  engine::GameObject* next = Take(kAnimation);
  EXPECT_EQ(again, cast->gameObject());
  // Had the object been queued twice, both hand-outs would give the same one.
  EXPECT_NE(next, again);
}

TEST_F(SkillPresenterTest, AReusedAnimationNeverFiresTheCallbackOfAnEarlierCast) {
  int earlier = 0;
  SpineSkillPresenter* cast = Cast(&earlier);
  // Ends the battle before the strike, so the first cast returns with its callback not yet fired.
  world.SetState(GameState::EndGame);
  world.SetState(GameState::Battle);
  // Taken again by a skill that hands it no callback (the freeze's second and third animations).
  engine::GameObject* again = Take(kAnimation);
  ASSERT_EQ(again, cast->gameObject());
  EXPECT_FALSE(cast->StartDamagingEvent);
  // Lets the reused animation play through its strike event, where a leftover callback would raise
  // the counter.
  ASSERT_TRUE(world.engine.StepUntil([&] { return InPool(cast); }, 60));
  EXPECT_EQ(earlier, 0);
}

TEST_F(SkillPresenterTest, AnAnimationWithoutASkeletonLeavesOnlyAtTheEndOfTheBattle) {
  engine::GameObject* bare = Take("bare-animation");
  // Two seconds, four times the length of the normal skill animation.
  world.Step(120);
  EXPECT_TRUE(bare->activeSelf());
  world.SetState(GameState::EndGame);
  EXPECT_TRUE(InPool(bare->GetComponent<SpineSkillPresenter>()));
}

TEST_F(SkillPresenterTest, AStatusEffectLeavesWhenItsTimeRunsOutItsUnitFallsOrTheBattleEnds) {
  struct Case {
    const char* name;
    float duration;
    std::function<void(BaseCharacterController&)> meanwhile;
    int framesToLeave;  // counted from the first frame after the hand-out
  };
  // The time is game time: at speed 2 a frame counts 1/30 s, so after 29 frames 0.97 s of the 0.99
  // s have passed, and the 30th frame ends it.
  const Case cases[] = {
      {"no time at all", 0, {}, 1},
      {"about a second of game time at speed 2", 0.99f, [](BaseCharacterController&) { engine::Time::SetTimeScale(2); },
       30},
      {"its unit has no hit points left", 10, [](BaseCharacterController& unit) { unit.CurrentHp = 0; }, 1},
      {"the battle ends", 10,
       [](BaseCharacterController&) { GameServices::Instance().SetGameState(GameState::EndGame); }, 1},
      {"its unit is gone", 10, [](BaseCharacterController& unit) { engine::DestroyImmediate(unit.gameObject()); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have ended the battle or changed the speed, so both are set back before
    // the next unit is spawned.
    world.SetState(GameState::Battle);
    engine::Time::SetTimeScale(1);
    BaseCharacterController* unit = world.Spawn(kUnit, true, {0, 0, 0});
    auto* effect = Take(kFreezeEffect)->GetComponent<ParticleSkillPresenter>();
    effect->InitModel(unit, c.duration);
    if (c.meanwhile) c.meanwhile(*unit);
    // Stops one frame short of the expected end, to catch an effect that leaves too early. For a
    // value of 1 this steps no frames and the check below is skipped.
    world.Step(c.framesToLeave - 1);
    if (c.framesToLeave > 1) {
      EXPECT_TRUE(effect->gameObject()->activeSelf());
    }
    world.Step();
    EXPECT_TRUE(InPool(effect));
    // Drops the entries of this case's unit, one of which is destroyed on purpose, before the next
    // case spawns its own.
    GameServices::Instance().playerList.clear();
  }
}

TEST_F(SkillPresenterTest, AFrozenUnitCarriesItsEffectForTheFreezeTime) {
  BaseCharacterController* unit = world.Spawn(kUnit, false, {2, 0.5f, 0});
  unit->OnTriggerFreeze(1.49f, 0, {});
  ParticleSkillPresenter* effect = nullptr;
  // The effect comes from the pool some frames after the freeze begins, so the condition searches
  // the scene and keeps what it finds.
  ASSERT_TRUE(world.engine.StepUntil(
      [&] { return (effect = world.engine.scene().FindObjectOfType<ParticleSkillPresenter>()) != nullptr; }, 5));
  EXPECT_EQ(effect->transform()->position(), (engine::Vector3{2, 0.5f, 0}));
  // Counted from the frame after the hand-out: 89 frames leave 1/150 s.
  world.Step(89);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  world.Step();
  EXPECT_TRUE(InPool(effect));
}

TEST_F(SkillPresenterTest, AOneShotEffectPlaysItsAnimationAndLeavesCleared) {
  engine::GameObject* object = Take("one-shot");
  auto* skeleton = object->GetComponent<engine::SkeletonAnimation>();
  EXPECT_EQ(skeleton->AnimationName(), "burst");
  // The track loops, so it would go on for ever by itself; the presenter has to take the object
  // away after one pass of 0.5 s.
  EXPECT_TRUE(skeleton->animationState()->GetCurrent(0)->loop());
  ASSERT_TRUE(world.engine.StepUntil([&] { return !object->activeSelf(); }, 40));
  // The track is cleared and the pose reset on leaving, so the next user does not start from the
  // last frame of this one.
  EXPECT_EQ(skeleton->AnimationName(), "");
  EXPECT_TRUE(skeleton->skeleton().IsSetupPose());
  // The next use starts the animation again and leaves again.
  EXPECT_EQ(Take("one-shot"), object);
  EXPECT_EQ(skeleton->AnimationName(), "burst");
  EXPECT_TRUE(world.engine.StepUntil([&] { return !object->activeSelf(); }, 40));
}

}  // namespace
}  // namespace unit_test
