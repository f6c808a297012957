#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

using namespace engine;

namespace {

// Records the frame in which `wait` resumed its coroutine (-1 while it has not).
Task<void> StampFrame(std::function<Task<void>()> wait, int* frame) {
  co_await wait();
  *frame = Time::frameCount();
}

}  // namespace

// At 1.5, 40 frames of 1/60 s make one scaled second; the real second takes 60 frames at any scale.
TEST(Delay, ScaledAgainstRealDelaysAtTimeScales) {
  struct Case {
    float scale;
    int ms;
    int scaledFrame;  // -1: never resumes
    int realFrame;
  };
  for (const Case& c : {Case{1.5f, 1000, 40, 60}, Case{1.0f, 1000, 60, 60}, Case{0.0f, 100, -1, 6}}) {
    Engine engine;
    Time::SetTimeScale(c.scale);
    int scaledFrame = -1;
    int realFrame = -1;
    StampFrame([&] { return Delay(c.ms, DelayType::Scaled); }, &scaledFrame).Forget();
    StampFrame([&] { return Delay(c.ms, DelayType::Real); }, &realFrame).Forget();
    engine.StepFrames(100);
    EXPECT_EQ(scaledFrame, c.scaledFrame) << "time scale " << c.scale;
    EXPECT_EQ(realFrame, c.realFrame) << "time scale " << c.scale;
  }
}

// Each wait begins inside a frame hook of frame 1 (before that frame's Tasks stage).
TEST(Delay, WaitsResumeOnTheirDocumentedFrame) {
  struct Case {
    const char* name;
    std::function<Task<void>()> wait;
    int frame;
    bool inlineDone = false;
  };
  const std::vector<Case> cases = {
      {"Yield", [] { return Yield(); }, 1},
      {"DelayFrames(0)", [] { return DelayFrames(0); }, 1, true},
      {"NextFrame", [] { return NextFrame(); }, 2},
      {"DelayFrames(3)", [] { return DelayFrames(3); }, 4},
      {"Delay(0)", [] { return Delay(0); }, 2},
      {"Delay(50): frames 2..4 sum to 50 ms", [] { return Delay(50); }, 4},
      {"Delay(51)", [] { return Delay(51); }, 5},
      {"Yield while the Tasks stage runs: next frame",
       []() -> Task<void> {
         co_await NextFrame();
         co_await Yield();
       },
       3},
  };
  for (const Case& c : cases) {
    Engine engine;
    int resumed = -1;
    bool doneInHook = false;
    engine.AddHook(Engine::Stage::Frame, [&] {
      if (Time::frameCount() != 1) return;
      Task<void> task = StampFrame(c.wait, &resumed);
      doneInHook = task.IsCompleted();
    });
    engine.StepFrames(6);
    EXPECT_EQ(resumed, c.frame) << c.name;
    EXPECT_EQ(doneInHook, c.inlineDone) << c.name;
  }
}

TEST(Delay, WaitUntilChecksAtOnceThenEachTasksStage) {
  Engine engine;
  bool open = true;
  Task<void> inlineWait = WaitUntil([&] { return open; });
  EXPECT_TRUE(inlineWait.IsCompleted());

  open = false;
  int resumed = -1;
  StampFrame([&] { return WaitUntil([&] { return open; }); }, &resumed).Forget();
  // Frame hooks run before the Tasks stage, so a condition set there is seen in the same frame.
  engine.AddHook(Engine::Stage::Frame, [&] { open = Time::frameCount() >= 3; });
  engine.StepFrames(2);
  EXPECT_EQ(resumed, -1);
  engine.Step();
  EXPECT_EQ(resumed, 3);

  int checks = 0;
  Task<void> broken = WaitUntil([&]() -> bool {
    if (++checks == 2) throw std::runtime_error("bad predicate");
    return false;
  });
  engine.Step();
  EXPECT_THROW(broken.Result(), std::runtime_error);
  engine.Step();
  EXPECT_EQ(checks, 2);
}
