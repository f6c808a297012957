/*
 * Takes copies of a template from a pool, gives them back and checks which copy comes out next.
 * The fixture owns the engine, registers a small template and steps frames until the asynchronous
 * load is done. Giving a copy back switches it off and puts it under the pool's root, and taking
 * it again detaches it; the copy's name ties it to its pool. The later tests use components that
 * return a copy on their own and measure the time until it goes inactive.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Pool/AutoReturnPool.h"
#include "core/Pool/PoolManager.h"
#include "core/Pool/ReturnPoolAfterDuration.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Counts the copies the pool makes.
struct Marker : engine::Component {
  // Counts constructions, so handing out a returned copy leaves it unchanged. It is static and
  // outlives a test, hence the reset in SetUp.
  static inline int made = 0;
  Marker() { ++made; }
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::made = 0;
    content.RegisterTemplate("fx", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
  }

  // A copy of `key`, once its load has completed.
  engine::GameObject* Take(const std::string& key, bool isActive = true) {
    auto task = PoolManager::Instance()->Get(key, {}, isActive);
    engine.StepUntil([&] { return task.IsCompleted(); }, 5);
    return task.Result();
  }
  engine::Transform* PoolRoot() { return PoolManager::Instance()->transform(); }

  // Members are built in this order, so the engine exists when the loader is looked up for
  // `content`.
  engine::Engine engine;
  engine::ContentLoader& content = engine::ContentLoader::Current();
};

TEST_F(PoolTest, TheFirstGetMakesOneCopyNamedAfterTheKeyDetachedAndActive) {
  engine::GameObject* copy = Take("fx");
  EXPECT_EQ(Marker::made, 1);
  EXPECT_EQ(copy->name, "fx");
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_FALSE(Take("fx", false)->activeSelf());  // a second one before any return: one more copy, as asked
  EXPECT_EQ(Marker::made, 2);
}

TEST_F(PoolTest, ReturnedCopiesComeBackOldestFirst) {
  engine::GameObject* a = Take("fx");
  engine::GameObject* b = Take("fx");
  // Given back in the reverse of the order they were taken: a queue yields b and then a, while a
  // stack would yield a first.
  PoolManager::Instance()->Remove(b);
  PoolManager::Instance()->Remove(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), PoolRoot());
  EXPECT_EQ(Take("fx"), b);
  engine::GameObject* again = Take("fx");
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->parent(), nullptr);
  EXPECT_EQ(Marker::made, 2);
}

TEST_F(PoolTest, ACopyGivenBackTwiceIsHandedOutOnce) {
  engine::GameObject* a = Take("fx");
  PoolManager::Instance()->Remove(a);
  // The second call must not queue the copy again, or both takes below would get `a` and two
  // owners would share one object.
  PoolManager::Instance()->Remove(a);
  EXPECT_EQ(Take("fx"), a);
  EXPECT_NE(Take("fx"), a);
}

TEST_F(PoolTest, ARenamedCopyIsOnlyDeactivated) {
  engine::GameObject* a = Take("fx");
  // The name is how Remove finds the pool. With no pool of that name, the copy is switched off but
  // neither moved under the root nor offered again.
  a->name = "renamed";
  PoolManager::Instance()->Remove(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_NE(Take("fx"), a);
}

TEST_F(PoolTest, AFailedOrCancelledLoadStoresNoPool) {
  auto missing = PoolManager::Instance()->Get("missing", {}, true);
  engine.StepFrames(2);
  EXPECT_THROW(missing.Result(), engine::ContentError);

  engine::CancellationSource cancel;
  auto cancelled = PoolManager::Instance()->Get("fx", cancel.Token(), true);
  // Cancelled before a frame has run, while the load is still pending, so no copy gets made.
  cancel.Cancel();
  engine.StepFrames(2);
  EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);
  EXPECT_EQ(Marker::made, 0);
  Take("fx");  // loads again
  EXPECT_EQ(Marker::made, 1);
}

// Steps until the copy has gone back to its pool; the game time it took.
float SecondsUntilReturned(engine::Engine& engine, engine::GameObject* copy) {
  // Game time follows the time scale, so the result is in scaled seconds. Going inactive stands
  // for the return, and the wait gives up after 1000 frames.
  float start = engine::Time::time();
  engine.StepUntil([&] { return !copy->activeSelf(); }, 1000);
  return engine::Time::time() - start;
}

struct ParticleCase {
  std::vector<std::pair<float, float>> systems;  // lifetime, speed
  float seconds;
};

class ParticleTimeTest : public PoolTest, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(ParticleTimeTest, ReturnsWhenTheLongestLivedParticlesAreGone) {
  const ParticleCase& c = GetParam();
  content.RegisterTemplate("particles", [c](engine::GameObject& root) {
    auto* back = root.AddComponent<AutoReturnPool>();
    // The delay then comes from the child systems: the largest lifetime divided by speed. For {2,
    // 0.5} and {5, 5} that is the larger of 4 and 1, so 4 seconds.
    back->isReturnByParticleTime = true;
    for (auto [lifetime, speed] : c.systems) {
      auto* system = engine::GameObject::Create("system", root.transform())->AddComponent<engine::ParticleSystem>();
      system->startLifetimeMax = lifetime;
      system->simulationSpeed = speed;
    }
  });
  engine::GameObject* copy = Take("particles");
  EXPECT_NEAR(SecondsUntilReturned(engine, copy), c.seconds, 1.5f / 60);
  EXPECT_EQ(copy->transform()->parent(), PoolRoot());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleTimeTest,
                         ::testing::Values(ParticleCase{{{2, 1}, {3, 1}}, 3},  // the longer one counts
                                           ParticleCase{{{2, 2}}, 1},          // speed 2 halves the time
                                           // compared after the speed: a fast long-lived system listed later
                                           // does not cut short a slow one
                                           ParticleCase{{{2, 0.5f}, {5, 5}}, 4}));

TEST_F(PoolTest, ReturnPoolAfterDurationDefaultsToOneSecondOfGameTime) {
  content.RegisterTemplate("timed", [](engine::GameObject& root) { root.AddComponent<ReturnPoolAfterDuration>(); });
  // At scale 2 a game second passes in half a real second, which tells a delay in game time from
  // one in real time. A frame now covers 2/60 of a game second, so the first tolerance is wider
  // than the second.
  engine::Time::SetTimeScale(2);
  engine::GameObject* copy = Take("timed");
  float realStart = engine::Time::unscaledTime();
  EXPECT_NEAR(SecondsUntilReturned(engine, copy), 1, 2.5f / 60);
  EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 0.5f, 1.5f / 60);
}

TEST_F(PoolTest, AnEarlyReturnDropsThePendingTimedReturn) {
  content.RegisterTemplate(
      "timed", [](engine::GameObject& root) { root.AddComponent<AutoReturnPool>()->returnDelayTime = 0.5f; });
  engine::GameObject* copy = Take("timed");
  engine.StepSeconds(0.25f);
  PoolManager::Instance()->Remove(copy);
  EXPECT_EQ(Take("timed"), copy);  // the next owner gets its full half second
  // The first timer had 0.25 s left when the copy went back, so it would have fired by now had it
  // survived. The new one fires at 0.5 s, between this step and the one to 0.55 s.
  engine.StepSeconds(0.35f);
  EXPECT_TRUE(copy->activeSelf());
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
