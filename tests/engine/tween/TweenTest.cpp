/*
 * Covers single tweens: where they start and end, how easing, delay and time scale shape the way,
 * and what ends them early. Tests create a tween through a free function, chain its settings, and
 * then step the engine, which is what moves it. Lambdas record values or count calls in test
 * locals, which they hold by reference. Exact comparisons are used where a tween has ended, since
 * its last write must be the target itself and not a rounded interpolation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  Transform* NewTransform() { return GameObject::Create("t")->transform(); }
  void Seconds(float s) { engine.StepSeconds(s, kFrame); }
};

// One second outlasts the longest duration here, 0.9 s, so every tween has finished when the
// values are read. Three tweens share t without disturbing one another because each writes a
// different property.
TEST_F(TweenTest, TransformTweensLandExactlyOnTheirTargets) {
  Transform* t = NewTransform();
  t->localPosition = {1, 2, 3};
  t->localEulerZ = 10;
  Transform* u = NewTransform();
  TweenScale(t, Vector3(0.75f, 0.75f, 0), 0.3f);
  TweenLocalMoveY(t, -4.25f, 0.2f);
  TweenLocalRotateZBy(t, 35, 0.7f);
  TweenMove(u, {7.1f, -3.3f, 0}, 0.4f);
  Transform* wheel = NewTransform();
  TweenLocalRotateZ(wheel, -(17.5f + 1080), 0.9f).SetEase(Ease::OutCirc);
  Seconds(1);
  EXPECT_EQ(t->localScale, Vector3(0.75f, 0.75f, 0));
  EXPECT_EQ(t->localPosition, Vector3(1, -4.25f, 3)) << "local y only";
  // The relative turn adds to the angle the object had: 10 + 35.
  EXPECT_EQ(t->localEulerZ, 45);
  EXPECT_EQ(u->position(), Vector3(7.1f, -3.3f, 0));
  EXPECT_EQ(wheel->localEulerZ, -1097.5f) << "absolute angles beyond a full turn are not wrapped";
}

// Both sides move the unit in the same 30 frames: the tween takes x to 2 in 0.5 s, and the walk
// adds 30 times 0.1 to a y of 1, giving 4. A tween that wrote the whole position back would undo
// the walking.
TEST_F(TweenTest, MoveXLeavesTheOtherAxesToTheirOwner) {
  Transform* unit = NewTransform();
  unit->SetPosition({0, 1, 0});
  TweenMoveX(unit, 2, 0.5f).SetEase(Ease::Linear);
  for (int i = 0; i < 30; ++i) {
    unit->Translate({0, 0.1f, 0});  // the unit's own walking on another axis
    engine.Step(kFrame);
  }
  EXPECT_FLOAT_EQ(unit->position().x, 2);
  EXPECT_NEAR(unit->position().y, 4, 1e-4);
}

TEST_F(TweenTest, JumpArcsAboveThePathAndLands) {
  Transform* ship = NewTransform();
  ship->localPosition = {0, 0, 0};
  // The arguments after the target are the arc height, the number of hops and the duration. At
  // half time the straight path is at 100 and the single arc at its top, 2 higher.
  TweenLocalJump(ship, {0, 200, 0}, 2, 1, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(ship->localPosition.y, 100 + 2, 1e-2) << "half way up the path plus the top of the arc";
  Seconds(0.5f);
  EXPECT_EQ(ship->localPosition, Vector3(0, 200, 0));

  Transform* drop = NewTransform();
  // Two hops in 1 s take 0.5 s each, so the first peak is at 0.25 s with x a quarter of the way to
  // 4, and the ground is touched again at 0.5 s.
  TweenJump(drop, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_NEAR(drop->position().y, 3, 1e-2) << "the top of the first of two hops";
  EXPECT_NEAR(drop->position().x, 1, 1e-3);
  Seconds(0.25f);
  EXPECT_NEAR(drop->position().y, 0, 1e-2) << "between the hops";
  Seconds(0.5f);
  EXPECT_EQ(drop->position(), Vector3(4, 0, 0));
}

// Pairs an ease with its eased fraction at half time.
struct EaseCase {
  Ease ease;
  float half;
};

TEST_F(TweenTest, EasesAtTheirMidPoints) {
  // The halves follow from the curves at 0.5: in-quart is 0.5 to the fourth, 0.0625, out-circ is
  // the square root of 1 - 0.25, and in-sine is 1 - cos(45 degrees). Out-back exceeds 1 because it
  // overshoots before settling.
  const std::vector<EaseCase> cases = {
      {Ease::Linear, 0.5f},     {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},  {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InQuart, 0.0625f}, {Ease::OutCirc, 0.8660254f}, {Ease::OutBack, 1.0876975f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5) << static_cast<int>(c.ease);
    EXPECT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1);
  }
  // Through a running tween, and the default ease of a tween that sets none.
  std::vector<float> seen(cases.size() + 1);
  // The index is captured by value because the loop variable is gone by the time the tweens are
  // stepped; each tween writes its own slot.
  for (std::size_t i = 0; i < cases.size(); ++i)
    TweenFloat(0, 10, 1, [&seen, i](float v) { seen[i] = v; }).SetEase(cases[i].ease);
  // The extra last slot belongs to a tween without SetEase, which exposes the default.
  TweenFloat(0, 10, 1, [&seen](float v) { seen.back() = v; });
  // Thirty frames are half of the 1 s duration, so each slot should hold ten times its ease's half
  // value.
  engine.StepFrames(30, kFrame);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(seen[i], cases[i].half * 10, 1e-3);
  EXPECT_NEAR(seen.back(), 7.5f, 1e-3) << "default ease is out-quad";
}

// The tween lies between 0.1 and 0.3 s. At 0.2 s it is half way, and 0.5 proves that it began from
// the 0 set during the delay; starting from the 0.5 present at creation would give 0.75.
TEST_F(TweenTest, StartsNextFrameFromTheValueAtItsStart) {
  Transform* popup = NewTransform();
  popup->localScale = {0.5f, 0.5f, 0.5f};
  int completed = 0;
  Tween t = TweenScale(popup, 1, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  EXPECT_EQ(popup->localScale.x, 0.5f) << "nothing moves before a frame runs";
  Seconds(0.05f);
  popup->localScale = {0, 0, 0};  // changed during the delay: the tween starts from here
  Seconds(0.15f);
  EXPECT_NEAR(popup->localScale.x, 0.5f, 1e-3);
  EXPECT_TRUE(t.IsActive());
  Seconds(0.1f);
  EXPECT_EQ(popup->localScale, Vector3::one());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  // A further second would expose a completion that fires again after the end.
  Seconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ValueTweensStepEveryFrameAndEndOnTheTarget) {
  std::vector<float> floats;
  TweenFloat(1, 0.25f, 0.5f, [&](float v) { floats.push_back(v); });
  std::vector<std::int64_t> up, down;
  TweenInt64(0, 100, 1, [&](std::int64_t v) { up.push_back(v); }).SetEase(Ease::Linear);
  TweenInt64(100, 0, 1, [&](std::int64_t v) { down.push_back(v); }).SetEase(Ease::Linear);
  Seconds(1);
  // Half a second is 30 frames with one call each, the last carrying the target. Creating the
  // tween makes no call of its own.
  EXPECT_EQ(floats.size(), 30u);
  EXPECT_EQ(floats.back(), 0.25f);
  ASSERT_EQ(up.size(), 60u);
  EXPECT_EQ(up[29], 50);
  // Frame 59 of 60 has covered 98.33 of the 100, and the fraction is dropped from the distance
  // covered.
  EXPECT_EQ(up[58], 98) << "cut toward the start value";
  EXPECT_EQ(up.back(), 100);
  // The same 98.33 is cut to 98 and taken from 100, leaving 2. Cutting the value itself, 1.67,
  // would give 1.
  EXPECT_EQ(down[58], 2);
  EXPECT_EQ(down.back(), 0);
  std::int64_t big = 0;
  // The distance between these ends is 2^64 - 2, more than a signed 64-bit integer can hold, so
  // the interpolation must not form it in that type. At 0.8 s the out-back curve is above 1, which
  // pushes the result past the upper end.
  TweenInt64(INT64_MIN + 1, INT64_MAX, 1, [&](std::int64_t v) { big = v; }).SetEase(Ease::OutBack);
  Seconds(0.8f);
  EXPECT_EQ(big, INT64_MAX) << "overshoot beyond the 64-bit range is held at its edge";
}

TEST_F(TweenTest, ScaledAndRealTimeAtTimeScale) {
  float scaled = 0, real = 0;
  TweenFloat(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  TweenFloat(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUnscaledTime();
  // Seconds counts real time, so the scaled tween gets 0.5 s from the first step, nothing at scale
  // 0, and the remaining 0.5 s from 0.25 s at scale 2.
  Time::SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(scaled, 0.5f, 1e-3);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(scaled, 0.5f, 1e-3) << "time scale 0 stops scaled tweens";
  Time::SetTimeScale(2);
  Seconds(0.25f);
  EXPECT_EQ(scaled, 1);
}

// The position and update count are sampled just before the kill and compared exactly a second
// later. A kill therefore leaves the object where it was instead of finishing the move, and even a
// later Complete does not bring the completion callback.
TEST_F(TweenTest, KillStopsWithoutCallbacks) {
  Transform* t = NewTransform();
  int updates = 0, completes = 0;
  Tween tween = TweenLocalMoveY(t, 10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  Seconds(0.5f);
  float at = t->localPosition.y;
  int updatesAtKill = updates;
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  Seconds(1);
  EXPECT_EQ(t->localPosition.y, at);
  EXPECT_EQ(updates, updatesAtKill);
  EXPECT_EQ(completes, 0);
  tween.Complete();  // a finished tween ignores further control
  EXPECT_EQ(completes, 0);
  // A default-constructed handle refers to no tween, and its controls must be harmless calls that
  // do nothing.
  Tween empty;
  empty.Kill();
  empty.Complete();
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsCallbacksOnce) {
  Transform* t = NewTransform();
  std::vector<std::string> calls;
  // The 5 s delay is still running when Complete is called, so completing has to skip the delay as
  // well as the duration. It writes the final scale and then runs one update followed by the
  // completion.
  Tween tween = TweenScale(t, 2, 1).SetDelay(5).OnUpdate([&] { calls.push_back("update"); }).OnComplete([&] {
    calls.push_back("complete");
  });
  engine.Step(kFrame);
  tween.Complete();
  EXPECT_EQ(t->localScale, Vector3(2, 2, 2));
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete"}));
  EXPECT_FALSE(tween.IsActive());
  // Covers the original 5 s of delay plus 1 s of duration, when a tween still alive would report
  // again.
  Seconds(6);
  EXPECT_EQ(calls.size(), 2u);
}

// A paused tween stays active, so IsActive and IsPlaying differ here. Its progress is kept: 0.25 s
// before the pause and 0.75 s after it make up the full duration, and the second spent paused
// counts for nothing.
TEST_F(TweenTest, PauseHoldsATweenUntilPlay) {
  float v = 0;
  Tween t = TweenFloat(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
  Seconds(0.25f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Seconds(1);
  EXPECT_NEAR(v, 0.25f, 1e-3);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  Seconds(0.75f);
  EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, TweensDieWithTheirObject) {
  auto* go = GameObject::Create("bar");
  int calls = 0;
  Tween move = TweenLocalMoveY(go->transform(), 5, 1).OnComplete([&] { ++calls; });
  // The move is tied to the object through its transform, but a value tween has no target of its
  // own and follows an object's life only through SetLink.
  Tween value = TweenFloat(0, 1, 1, [&](float) { ++calls; }).SetLink(go);
  Seconds(0.1f);
  // Destroy takes effect at the end of a frame, so the value tween may still be stepped once; the
  // count is taken before that and one extra call is allowed.
  int before = calls;
  Destroy(go);
  engine.Step(kFrame);  // the object goes at the end of this frame
  Seconds(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_LE(calls, before + 1) << "at most the frame in which the destroy was still pending";
  // A zero count shows that the manager has dropped both tweens and not merely stopped moving
  // them.
  EXPECT_EQ(engine.Service<TweenManager>().ActiveCount(), 0u);
  Tween orphan = TweenScale(nullptr, 1, 1).OnComplete([&] { ++calls; });
  engine.Step(kFrame);
  EXPECT_FALSE(orphan.IsActive()) << "a tween without a target ends on its first frame, silently";
  EXPECT_LE(calls, before + 1);
}

TEST_F(TweenTest, ACallbackChainingATweenStartsItNextFrame) {
  float alpha = 0;
  std::vector<float> seen;
  TweenFloat(0, 1, 0.5f, [&](float a) { alpha = a; }).SetEase(Ease::Linear).OnComplete([&] {
    // The start value is read when the callback runs, at alpha 1. The new tween is not stepped in
    // the frame that created it, so seen stays empty until the next step and then gets exactly 15
    // values in 0.25 s.
    TweenFloat(alpha, 0, 0.25f, [&](float a) {
      alpha = a;
      seen.push_back(a);
    }).SetEase(Ease::Linear);
  });
  Seconds(0.5f);
  EXPECT_EQ(alpha, 1);
  EXPECT_TRUE(seen.empty());
  Seconds(0.25f);
  EXPECT_EQ(seen.size(), 15u);
  EXPECT_EQ(alpha, 0);
}

}  // namespace
