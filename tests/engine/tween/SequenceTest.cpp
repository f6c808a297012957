/*
 * Drives sequences through a real engine in fixed frames and compares animated values, callback
 * times and a string log with a timeline worked out by hand. The fixture holds the engine and the
 * log, and its helpers step time and build a linear 0 to 1 tween whose value equals the elapsed
 * fraction. A typical test builds a sequence, steps to a chosen moment and reads the state there.
 * Values in mid-flight are compared with a tolerance, while finished ones are compared exactly.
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

// At this step, 0.25 s is 15 frames and 0.5 s is 30, so the times used below fall on or very near
// frame boundaries.
constexpr float kFrame = 1.0f / 60.0f;

class SequenceTest : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<std::string> log;
  void Seconds(float s) { engine.StepSeconds(s, kFrame); }
  // A linear tween from 0 to 1 that writes into v.
  Tween Ramp(float& v, float duration) {
    // The tween keeps a reference to v, so v must outlive every step that can still run it. Linear
    // is set explicitly because an unset ease would bend the value and break the readings taken
    // half way.
    return TweenFloat(0, 1, duration, [&v](float x) { v = x; }).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackFollowOneTimeline) {
  float a = 0, b = 0, c = 0;
  float callbackAt = -1;
  Sequence s = Sequence::Create();
  // The joined tween shares the start of a, so it adds no length: a fills 0 to 1 s, the interval
  // lasts until 1.25 s, the callback sits there, and c runs from 1.25 to 1.75 s.
  s.Append(Ramp(a, 1)).Join(Ramp(b, 0.5f)).AppendInterval(0.25f).AppendCallback([&] { callbackAt = Time::time(); });
  s.Append(Ramp(c, 0.5f));
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);

  Seconds(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_EQ(b, 1) << "joined: runs with the first";
  Seconds(0.75f);
  EXPECT_EQ(a, 1);
  EXPECT_NEAR(c, 0, 1e-3) << "starts after the interval";
  EXPECT_NEAR(callbackAt, 1.25f, 1e-3);
  Seconds(0.25f);
  EXPECT_NEAR(c, 0.5f, 1e-3);
  EXPECT_TRUE(log.empty());
  Seconds(0.25f);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(s.IsActive());
}

// The entries fill 0 to 0.5, 0.5 to 0.75, 0.75 to 1 and 1 to 2 s. Each has to read its start value
// when its turn comes; a start taken at creation would make the jumps leave from y 2500.
TEST_F(SequenceTest, LaterEntriesStartFromWhereEarlierOnesEnded) {
  auto* ship = GameObject::Create("ship")->transform();
  ship->localPosition = {0, 2500, 0};
  Sequence s = Sequence::Create();
  s.Append(TweenLocalMoveY(ship, 0, 0.5f).SetEase(Ease::InQuart));
  s.Append(TweenLocalJump(ship, {0, 200, 0}, 2, 1, 0.25f));
  s.Append(TweenLocalJump(ship, {0, 0, 0}, 2, 1, 0.25f));
  s.Append(TweenLocalRotateZBy(ship, 35, 1).SetEase(Ease::InSine));
  s.Join(TweenScale(ship, Vector3(0.75f, 0.75f, 0), 1));
  Seconds(0.75f);
  EXPECT_NEAR(ship->localPosition.y, 200, 1e-2) << "the first jump has landed, the second begins";
  Seconds(1.25f);
  EXPECT_EQ(ship->localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(ship->localEulerZ, 35);
  EXPECT_EQ(ship->localScale, Vector3(0.75f, 0.75f, 0));
}

TEST_F(SequenceTest, CompleteRunsEveryRemainingEntryInOrder) {
  auto* big = GameObject::Create("big")->transform();
  auto* small = GameObject::Create("small")->transform();
  Sequence spin = Sequence::Create();
  spin.Append(TweenLocalRotateZ(big, -(40 + 1080), 7).SetEase(Ease::OutCirc));
  spin.Join(
      TweenLocalRotateZ(small, 100 + 1800, 9).SetEase(Ease::OutCirc).OnComplete([&] { log.push_back("finish"); }));
  // The joined spin lasts 9 s against 7 s, and the callback is placed after the longer one. That
  // is why "finish" precedes "callback" in the log.
  spin.AppendCallback([&] { log.push_back("callback"); });
  spin.OnComplete([&] { log.push_back("sequence"); });
  Seconds(1);
  EXPECT_TRUE(spin.IsPlaying());
  spin.Complete();
  EXPECT_EQ(big->localEulerZ, -1120);
  EXPECT_EQ(small->localEulerZ, 1900);
  EXPECT_EQ(log, (std::vector<std::string>{"finish", "callback", "sequence"}));
  // Steps past the 9 s the entries would have needed, so a second run of any callback would show
  // up in the log size.
  Seconds(10);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, KillStopsTheSequenceAndItsEntriesSilently) {
  float a = 0;
  Tween inner = Ramp(a, 1).OnComplete([&] { log.push_back("inner"); });
  Sequence s = Sequence::Create();
  s.Append(inner).AppendCallback([&] { log.push_back("callback"); });
  s.OnComplete([&] { log.push_back("sequence"); });
  Seconds(0.5f);
  s.Kill();
  EXPECT_FALSE(s.IsActive());
  // The handle taken before the append still refers to the entry, so it shows that the kill
  // reached inside the sequence.
  EXPECT_FALSE(inner.IsActive());
  Seconds(1);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_TRUE(log.empty());
  s.Append(Ramp(a, 1));  // appending to a dead sequence changes nothing
  EXPECT_EQ(engine.Service<TweenManager>().ActiveCount(), 1u) << "the orphan tween runs on its own";
}

TEST_F(SequenceTest, EntriesAppearOneAfterAnotherThenTheCompletionRuns) {
  std::vector<Transform*> items;
  Sequence s = Sequence::Create();
  for (int i = 0; i < 3; ++i) {
    Transform* item = GameObject::Create("item")->transform();
    item->localScale = Vector3::zero();
    s.Append(TweenScale(item, 1, 0.2f).SetEase(Ease::InOutSine));
    items.push_back(item);
  }
  s.OnComplete([&] { log.push_back("show close"); });
  // With 0.2 s per item, 0.3 s is the end of the first and the middle of the second, where the
  // in-out ease gives 0.5. The third must not have been touched yet.
  Seconds(0.3f);
  EXPECT_EQ(items[0]->localScale, Vector3::one());
  EXPECT_NEAR(items[1]->localScale.x, 0.5f, 1e-3);
  EXPECT_EQ(items[2]->localScale, Vector3::zero());
  Seconds(0.3f);
  EXPECT_EQ(items[2]->localScale, Vector3::one());
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
  int done = 0;
  Sequence s = Sequence::Create();
  s.OnComplete([&] { ++done; });
  engine.Step(kFrame);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RunsOnItsOwnClockAndDelay) {
  float a = 0;
  Sequence s = Sequence::Create();
  // Of the 1 s stepped below, 0.5 s goes to the delay and 0.5 s to the ramp, all with the time
  // scale at 0. Once the sequence returns to scaled time it freezes, although the entry asked for
  // unscaled time.
  s.Append(Ramp(a, 1).SetUnscaledTime());  // the entry's own time setting is the sequence's to decide
  s.SetUnscaledTime().SetDelay(0.5f);
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  s.SetUnscaledTime(false);
  Seconds(1);
  EXPECT_NEAR(a, 0.5f, 1e-3);
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
  float a = 0;
  Sequence s = Sequence::Create();
  // The callback sits at time 0, ahead of the ramp, and ends the sequence while it is being
  // stepped. The step must then stop: a stays exactly 0 and the completion does not run.
  s.AppendCallback([&] { s.Kill(); }).Append(Ramp(a, 0.5f));
  s.OnComplete([&] { log.push_back("sequence"); });
  Seconds(1);
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
