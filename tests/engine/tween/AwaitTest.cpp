/*
 * Checks that a coroutine awaiting a tween resumes when the tween completes, gets
 * OperationCanceled when it is killed, and does not wait if the tween is finished or empty. The
 * helper coroutine turns each ending into a log line, with the frame number for a completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Task<void> WaitFor(Tween tween, std::vector<std::string>* log) {
  try {
    co_await tween.AwaitCompletion();
    log->push_back("completed at " + std::to_string(Time::frameCount()));
  } catch (const OperationCanceled&) {
    log->push_back("canceled");
  }
}

TEST(TweenAwaitTest, ResumesWhenTheTweenCompletes) {
  Engine engine;
  std::vector<std::string> log;
  Tween t = TweenFloat(0, 1, 0.5f, nullptr);
  WaitFor(t, &log).Forget();
  // 29 frames of 1/60 s come to about 0.483 s, just short of the 0.5 s duration; the 30th reaches
  // it.
  engine.StepFrames(29, kFrame);
  EXPECT_TRUE(log.empty());
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"completed at 30"}));
}

TEST(TweenAwaitTest, KillEndsTheWaitAsCanceled) {
  Engine engine;
  std::vector<std::string> log;
  Sequence s = Sequence::Create();
  s.AppendInterval(1);
  WaitFor(s, &log).Forget();
  engine.Step(kFrame);
  s.Kill();
  // No frame is stepped after Kill, so the waiter must have been resumed inside that call.
  EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
}

TEST(TweenAwaitTest, AFinishedOrEmptyTweenCompletesAtOnce) {
  Engine engine;
  std::vector<std::string> log;
  Tween t = TweenFloat(0, 1, 0.5f, nullptr);
  t.Complete();
  WaitFor(t, &log).Forget();
  WaitFor(Tween(), &log).Forget();
  // Both lines carry frame 0 because the engine was never stepped.
  EXPECT_EQ(log, (std::vector<std::string>{"completed at 0", "completed at 0"}));
}

}  // namespace
