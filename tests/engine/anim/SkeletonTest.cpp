/*
 * Runs animated figures through simulated frames and checks which event and completion callbacks
 * fire, in what order and at what time. The engine advances each figure's AnimationState by the
 * scaled frame time, and the state calls its listeners and poses the skeleton. The fixture's
 * listeners write every callback with a time stamp into one log, so a whole run can be compared as
 * a list of strings. Listeners may also start or clear animations in the middle of an update, and
 * two tests pin down what happens then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Sixty frames a second put the times used here on whole frames: 0.25 s is frame 15, 0.5 s is
// frame 30 and 0.75 s is frame 45.
constexpr float kFrame = 1.0f / 60.0f;

// Only attack and dead carry events, so appear and idle show up in the log through their
// completions alone.
std::shared_ptr<const SkeletonData> UnitSkeleton() {
  return std::make_shared<const SkeletonData>(std::vector<SkeletonAnimationData>{
      {"attack", 1.0f, {{"hit", 0.5f}}},
      {"appear", 0.5f, {}},
      {"idle", 2.0f, {}},
      {"dead", 0.75f, {{"fall", 0.25f}}},
  });
}

class SkeletonTest : public ::testing::Test {
 protected:
  Engine engine;
  std::vector<std::string> log;

  // A figure whose listeners write "<event>@<scaled time>" and "complete <animation>@<scaled time>".
  SkeletonAnimation* Figure() {
    auto* figure = GameObject::Create("unit")->AddComponent<SkeletonAnimation>();
    // The data has to be set first, since the lines below dereference animationState() and a
    // figure without data may have none.
    figure->SetSkeletonData(UnitSkeleton());
    figure->animationState()->onEvent.AddListener(
        [this](TrackEntry&, const SkeletonEvent& e) { log.push_back(e.name + "@" + Stamp()); });
    figure->animationState()->onComplete.AddListener(
        [this](TrackEntry& entry) { log.push_back("complete " + entry.AnimationName() + "@" + Stamp()); });
    return figure;
  }
  // Hundredths of a second of scaled game time. Adding 0.5 rounds to the nearest whole number, so
  // a clock summed up to 0.4999 still gives 50.
  static std::string Stamp() { return std::to_string(static_cast<int>(Time::time() * 100 + 0.5f)); }
};

// timeScale is the figure's own factor, separate from the game-wide Time::SetTimeScale.
struct ScaleCase {
  float timeScale;
  std::vector<std::string> expected;  // over two seconds of frames
};

TEST_F(SkeletonTest, EventsAndLoopCompletionsFollowTheTimeScale) {
  // At scale 2 the one-second attack takes 0.5 s and its hit comes after 0.25 s, so two seconds
  // hold four loops. At scale 0 nothing fires, yet the animation remains the current one.
  const std::vector<ScaleCase> cases = {
      {1, {"hit@50", "complete attack@100", "hit@150", "complete attack@200"}},
      {2,
       {"hit@25", "complete attack@50", "hit@75", "complete attack@100", "hit@125", "complete attack@150", "hit@175",
        "complete attack@200"}},
      {0, {}},
  };
  for (const auto& c : cases) {
    Engine fresh;  // clocks from zero for each case
    log.clear();
    SkeletonAnimation* figure = Figure();
    figure->timeScale = c.timeScale;
    figure->animationState()->SetAnimation(0, "attack", true);
    fresh.StepSeconds(2, kFrame);
    EXPECT_EQ(log, c.expected) << "time scale " << c.timeScale;
    EXPECT_EQ(figure->AnimationName(), "attack");
  }
}

TEST_F(SkeletonTest, GameTimeScaleAndFreezeHoldTheClock) {
  SkeletonAnimation* figure = Figure();
  figure->animationState()->SetAnimation(0, "attack", true);
  Time::SetTimeScale(0.5f);
  engine.StepSeconds(1, kFrame);  // half a second of game time
  EXPECT_EQ(log, (std::vector<std::string>{"hit@50"}));
  Time::SetTimeScale(1);
  figure->timeScale = 0;  // frozen
  engine.StepSeconds(3, kFrame);
  EXPECT_EQ(log.size(), 1u);
  figure->timeScale = 1;
  engine.StepSeconds(0.5f, kFrame);
  // The game clock stands at 0.5 s after the slow second and at 3.5 s after the freeze, while the
  // track waits at 0.5. The last half second brings the track to 1.0 and the clock to 4.0, hence
  // the stamp 400.
  EXPECT_EQ(log, (std::vector<std::string>{"hit@50", "complete attack@400"}));
}

TEST_F(SkeletonTest, AOneShotCompletesOnceAndStaysCurrent) {
  SkeletonAnimation* figure = Figure();
  figure->animationState()->SetAnimation(0, "dead", false);
  engine.StepSeconds(3, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"fall@25", "complete dead@75"}));
  EXPECT_EQ(figure->AnimationName(), "dead");
  // Three seconds have passed, but the pose time stops at the animation's length of 0.75.
  EXPECT_EQ(figure->skeleton().poseTime(), 0.75f) << "holds its last pose";
}

TEST_F(SkeletonTest, AListenerStartingTheNextAnimationTakesOverTheTrack) {
  SkeletonAnimation* figure = Figure();
  figure->animationState()->onComplete.AddListener([figure](TrackEntry& entry) {
    // The name check matters because this listener also hears idle complete, and would then start
    // idle over again.
    if (entry.AnimationName() == "appear") figure->animationState()->SetAnimation(0, "idle", true);
  });
  figure->animationState()->SetAnimation(0, "appear", false);
  engine.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(figure->AnimationName(), "idle");
  // The new entry gets no share of the frame that started it. Its two seconds count from 0.5 s, so
  // idle completes at 250.
  EXPECT_EQ(figure->animationState()->GetCurrent(0)->TrackTime(), 0) << "starts moving on the next frame";
  engine.StepSeconds(2, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"complete appear@50", "complete idle@250"}));
}

TEST_F(SkeletonTest, AListenerClearingTheStateStopsFurtherCallbacks) {
  SkeletonAnimation* figure = Figure();
  // Added after the fixture's listener, which has logged the hit by then. Clearing the track also
  // drops the completion due at 100 and all later loops.
  figure->animationState()->onEvent.AddListener([figure](TrackEntry&, const SkeletonEvent&) {
    figure->animationState()->ClearTracks();
    figure->skeleton().SetToSetupPose();
  });
  figure->animationState()->SetAnimation(0, "attack", true);
  engine.StepSeconds(3, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"hit@50"}));
  EXPECT_EQ(figure->AnimationName(), "");
  EXPECT_TRUE(figure->skeleton().IsSetupPose());
}

TEST_F(SkeletonTest, ALongStepCatchesUpEveryLoopInOrder) {
  // A state can be driven without a figure or frames; only Update moves it.
  AnimationState state(UnitSkeleton());
  std::vector<std::string> seen;
  state.onEvent.AddListener([&](TrackEntry&, const SkeletonEvent& e) { seen.push_back(e.name); });
  state.onComplete.AddListener([&](TrackEntry& entry) { seen.push_back("complete " + entry.AnimationName()); });
  state.SetAnimation(0, "attack", true);
  // The step crosses 0.5, 1.0, 1.5, 2.0 and 2.5. The last hit lies exactly on the end of the step
  // and still counts.
  state.Update(2.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"hit", "complete attack", "hit", "complete attack", "hit"}));
}

TEST_F(SkeletonTest, ZeroStepApplyAndSetUpPose) {
  SkeletonAnimation* figure = Figure();
  figure->animationState()->SetAnimation(0, "attack", true);
  // Stops before the hit at 0.5, so the log must still be empty further down.
  engine.StepSeconds(0.25f, kFrame);
  AnimationState& state = *figure->animationState();
  state.ClearTracks();
  EXPECT_EQ(figure->AnimationName(), "");
  state.SetAnimation(0, "appear", false);
  // A zero step followed by Apply shows the first pose of the new animation at once, without
  // waiting for a frame.
  state.Update(0);
  state.Apply(figure->skeleton());
  EXPECT_EQ(figure->skeleton().poseAnimation(), "appear");
  EXPECT_EQ(figure->skeleton().poseTime(), 0);
  // Resets only the pose. The track goes on, and appear completes half a second later, at 0.25 +
  // 0.5 = 0.75 s.
  figure->skeleton().SetToSetupPose();
  EXPECT_TRUE(figure->skeleton().IsSetupPose());
  EXPECT_TRUE(log.empty());
  engine.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"complete appear@75"}));
}

TEST_F(SkeletonTest, UnknownAnimationsAreReportedAndChangeNothing) {
  SkeletonAnimation* figure = Figure();
  figure->animationState()->SetAnimation(0, "idle", true);
  LogCapture capture;
  // The refusal is a null entry and a logged error, and idle keeps playing. The capture has to
  // exist before this call to see the error.
  EXPECT_EQ(figure->animationState()->SetAnimation(0, "skill", true), nullptr);
  EXPECT_TRUE(capture.Contains(LogType::Error, "skill"));
  EXPECT_EQ(figure->AnimationName(), "idle");
  EXPECT_EQ(figure->skeletonData()->AnimationDuration("skill"), std::nullopt);
  EXPECT_EQ(figure->skeletonData()->AnimationDuration("attack"), 1.0f);
}

TEST_F(SkeletonTest, UiFigureWithoutDataHasNoState) {
  auto* hero = GameObject::Create("hero")->AddComponent<SkeletonGraphic>();
  // Callers have to check for null until data is set, while AnimationName() copes by returning an
  // empty name.
  EXPECT_EQ(hero->animationState(), nullptr);
  EXPECT_EQ(hero->AnimationName(), "");
  hero->SetSkeletonData(UnitSkeleton());
  int completes = 0;
  hero->animationState()->onComplete.AddListener([&](TrackEntry&) { ++completes; });
  hero->animationState()->SetAnimation(0, "appear", false);
  // The engine's frames advance UI figures just as they do the others.
  engine.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonTest, OnlyActiveEnabledFiguresAdvance) {
  SkeletonAnimation* hidden = Figure();
  SkeletonAnimation* disabled = Figure();
  hidden->animationState()->SetAnimation(0, "attack", true);
  disabled->animationState()->SetAnimation(0, "attack", true);
  hidden->gameObject()->SetActive(false);
  disabled->SetEnabled(false);
  engine.StepSeconds(2, kFrame);
  EXPECT_TRUE(log.empty());
  // Read before the object is destroyed below; no time was gathered while it was inactive.
  EXPECT_EQ(hidden->animationState()->GetCurrent(0)->TrackTime(), 0);
  Destroy(hidden->gameObject());
  engine.StepSeconds(1, kFrame);  // a destroyed figure drops out of the clock without harm
  disabled->SetEnabled(true);
  engine.StepSeconds(0.5f, kFrame);
  // The disabled figure begins at track time 0 when it is enabled at 3.0 s, so its hit comes at
  // 3.5 s and no missed time is caught up.
  EXPECT_EQ(log, (std::vector<std::string>{"hit@350"}));
}

}  // namespace
