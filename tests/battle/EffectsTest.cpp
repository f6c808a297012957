/*
 * Checks two effect components: one that plays an animation and goes back to the pool after a set
 * time, and one that mirrors a particle transform. The pool tests register a template named "hit",
 * take copies of it through PoolManager and step the engine until the copy is switched off. The
 * flipper test needs no pool and switches its object on and off by hand.
 */
#include <gtest/gtest.h>

#include "battle/Effect/DestroyObjectInTime.h"
#include "battle/Effect/ParticleFlipper.h"
#include "core/Pool/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ContentLoader::Current().RegisterTemplate("hit", [](engine::GameObject& root) {
      // The time and the animator are set while the template is built, so a copy is complete
      // before its first activation starts the animation and the wait.
      auto* effect = root.AddComponent<DestroyObjectInTime>();
      effect->time = 0.5f;
      effect->animator = root.AddComponent<engine::Animator>();
    });
  }
  // Getting a copy is asynchronous, so the engine is stepped until the task has finished; Result
  // is read only after that.
  engine::GameObject* TakeHit() {
    auto task = PoolManager::Instance()->Get("hit", {}, true);
    engine.StepUntil([&] { return task.IsCompleted(); }, 5);
    return task.Result();
  }
  engine::Engine engine;
};

TEST_F(EffectsTest, AnEffectPlaysAndReturnsAfterItsTimeInGameTime) {
  engine::Time::SetTimeScale(2);
  engine::GameObject* hit = TakeHit();
  auto* animator = hit->GetComponent<engine::Animator>();
  EXPECT_EQ(animator->currentState(), "HitAnimation");
  float realStart = engine::Time::unscaledTime();
  engine.StepUntil([&] { return !hit->activeSelf(); }, 100);
  // Half a second of game time at speed 2: a quarter of a second of real time.
  EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 0.25f, 1.5f / 60);
  // Being returned means more than being inactive: the animator is switched off too, and the
  // object hangs under the pool again.
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(hit->transform()->parent(), PoolManager::Instance()->transform());
}

TEST_F(EffectsTest, AnEffectDisabledEarlyIsNotReturnedByItsOldWait) {
  engine::GameObject* hit = TakeHit();
  engine.StepSeconds(0.3f);
  PoolManager::Instance()->Remove(hit);
  EXPECT_EQ(TakeHit(), hit);
  engine.StepSeconds(0.35f);  // the first wait would have ended by now
  EXPECT_TRUE(hit->activeSelf());
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(hit->activeSelf());
}

TEST_F(EffectsTest, DestroySelfOnlyWhenAsked) {
  engine::GameObject* hit = TakeHit();
  engine::Handle<engine::GameObject> handle(hit);
  hit->GetComponent<DestroyObjectInTime>()->DestroySelf();
  // Destruction takes effect during a step, so the handle is checked after one in both halves;
  // checking earlier would prove nothing.
  engine.Step();
  EXPECT_TRUE(handle);
  hit->GetComponent<DestroyObjectInTime>()->isDestroy = true;
  hit->GetComponent<DestroyObjectInTime>()->DestroySelf();
  engine.Step();
  EXPECT_FALSE(handle);
}

// Only x is mirrored, in both scale and position. Disabling undoes the position but not the scale,
// so a reused effect has to call SetFlip again for its new direction.
TEST(ParticleFlipperTest, MirrorsScaleAndPositionAndRestoresThePositionWhenDisabled) {
  engine::Engine engine;
  engine::GameObject* effect = engine::GameObject::Create("effect");
  effect->SetActive(false);  // configured before it first runs, as a template copy is
  engine::GameObject* particles = engine::GameObject::Create("particles", effect->transform());
  particles->transform()->localPosition = {0.4f, 0.2f, 1};
  auto* flipper = effect->AddComponent<ParticleFlipper>();
  flipper->ParticleSystemTransform = particles->transform();
  effect->SetActive(true);

  flipper->SetFlip(true);
  EXPECT_EQ(particles->transform()->localScale, (engine::Vector3{-1, 1, 1}));
  EXPECT_EQ(particles->transform()->localPosition, (engine::Vector3{-0.4f, 0.2f, 1}));
  effect->SetActive(false);
  EXPECT_EQ(particles->transform()->localPosition, (engine::Vector3{0.4f, 0.2f, 1}));
  EXPECT_EQ(particles->transform()->localScale, (engine::Vector3{-1, 1, 1}));  // stays mirrored until SetFlip
  effect->SetActive(true);
  flipper->SetFlip(false);
  EXPECT_EQ(particles->transform()->localScale, (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(particles->transform()->localPosition, (engine::Vector3{0.4f, 0.2f, 1}));
}

}  // namespace
