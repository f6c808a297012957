/*
 * Checks how tasks are completed from outside and in groups. A CompletionSource takes one outcome
 * and resumes its waiter inside the call that sets it, so a worker thread has to post that call to
 * the main thread. WhenAll waits for all of its tasks and then reports by their given order, not
 * by the order in which they finished.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TaskHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using tasks_test::FailAfter;
using tasks_test::ValueAfter;

TEST(CompletionSource, FirstOutcomeWinsAndResumesTheWaiterInline) {
  Engine engine;
  CompletionSource<std::string> reply;
  std::vector<std::string> seen;
  // The captures live in the lambda object and not in the coroutine frame, so the lambda needs a
  // name and must outlive the suspended coroutine.
  auto wait = [&]() -> Task<void> { seen.push_back(co_await reply.task()); };
  Task<void> waiting = wait();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(reply.TrySetResult("ok"));
  EXPECT_EQ(seen, std::vector<std::string>{"ok"});  // inside the TrySetResult call
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_FALSE(reply.TrySetResult("again"));
  EXPECT_FALSE(reply.TrySetCanceled());
  EXPECT_EQ(reply.task().Result(), "ok");

  CompletionSource<> closed;
  EXPECT_TRUE(closed.TrySetCanceled());
  EXPECT_THROW(closed.task().Result(), OperationCanceled);
  CompletionSource<int> failed;
  EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("declined"))));
  EXPECT_FALSE(failed.TrySetResult(1));
  EXPECT_THROW(failed.task().Result(), std::runtime_error);
  // A null exception is rejected with a throw even though this source already has its outcome; it
  // does not just return false like a late result.
  EXPECT_THROW(failed.TrySetException(nullptr), std::invalid_argument);
}

TEST(CompletionSource, WorkerThreadCompletesThroughTheMainThreadQueue) {
  Engine engine;
  CompletionSource<std::string> reply;
  std::string body;
  std::thread::id resumedOn;
  auto wait = [&]() -> Task<void> {
    body = co_await reply.task();
    resumedOn = std::this_thread::get_id();
  };
  Task<void> waiting = wait();
  // The source is captured by value, and completing the copy still wakes the waiter on the
  // original, so copies share one outcome.
  std::thread worker([&engine, reply] {
    std::string received = "pong";
    engine.PostToMainThread([reply, received]() mutable { reply.TrySetResult(received); });
  });
  // Joining first guarantees that the post has been made, so the next check shows that posting
  // alone completes nothing.
  worker.join();
  EXPECT_FALSE(waiting.IsCompleted());  // only the main loop completes it
  engine.Step();
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(body, "pong");
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(WhenAll, CompletesWithTheLastTaskAndKeepsTheGivenOrder) {
  Engine engine;
  // The tasks finish in reverse, in frames 3 and 1 and at once, yet the values must come out as
  // 30, 10, 0.
  Task<std::vector<int>> values = WhenAll(std::vector{ValueAfter(3, 30), ValueAfter(1, 10), ValueAfter(0, 0)});
  Task<void> waits = WhenAll(std::vector{Delay(100), NextFrame(), DelayFrames(2)});
  engine.StepFrames(2);
  EXPECT_FALSE(values.IsCompleted());
  engine.Step();
  EXPECT_EQ(values.Result(), (std::vector<int>{30, 10, 0}));
  engine.StepFrames(2);
  EXPECT_FALSE(waits.IsCompleted());
  engine.Step();  // Delay(100) is the last, in frame 6
  EXPECT_TRUE(waits.IsCompleted());
  EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompleted());
}

TEST(WhenAll, WaitsForEveryTaskThenRethrowsTheFirstFailureInOrder) {
  Engine engine;
  LogCapture log;
  // "second" fails in frame 2, a frame before "first", but the rethrow goes by position and must
  // pick "first".
  Task<std::vector<int>> all = WhenAll(std::vector{ValueAfter(1, 1), FailAfter(3, "first"), FailAfter(2, "second")});
  engine.StepFrames(2);
  EXPECT_FALSE(all.IsCompleted());
  engine.Step();
  ASSERT_TRUE(all.IsCompleted());
  try {
    (void)all.Result();
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }
  EXPECT_EQ(log.Count(LogType::Exception), 0);  // the second failure was observed by WhenAll
}
