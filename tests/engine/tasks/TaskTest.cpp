/*
 * Checks the life of a task from its eager start to its end. A coroutine runs inside the call
 * until its first real suspension, then continues as the engine steps frames, and its result or
 * exception passes through each awaiting coroutine. Tasks that are dropped or forgotten still run
 * on, unless the engine is destroyed first, and a failure nobody observed ends up in the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "TaskHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using tasks_test::FailAfter;
using tasks_test::ValueAfter;

namespace {

// A miss waits a frame; a hit returns before any suspension.
class CachedLoader {
 public:
  int loads = 0;
  // The key is taken by value because it is used again after the suspension, when a caller's
  // temporary string would be gone.
  Task<int> Load(std::string key) {
    if (auto it = cache.find(key); it != cache.end()) co_return it->second;
    co_await NextFrame();
    ++loads;
    co_return cache[key] = static_cast<int>(key.size());
  }

 private:
  std::map<std::string, int> cache;
};

// Placed as a local in a coroutine, it shows through the flag whether that coroutine's frame was
// really destroyed.
struct SetOnDestroy {
  bool* flag;
  ~SetOnDestroy() { *flag = true; }
};

}  // namespace

TEST(Task, EagerTaskCompletesInlineOnCacheHit) {
  Engine engine;
  CachedLoader loader;
  Task<int> miss = loader.Load("abc");
  EXPECT_FALSE(miss.IsCompleted());
  engine.Step();
  ASSERT_TRUE(miss.IsCompleted());
  EXPECT_EQ(miss.Result(), 3);

  // The hit and the coroutine awaiting it both finish inside the call, with no frame stepped.
  bool ranPastAwait = false;
  auto caller = [&]() -> Task<int> {
    int value = co_await loader.Load("abc");
    ranPastAwait = true;
    co_return value * 2;
  };
  Task<int> hit = caller();
  EXPECT_TRUE(ranPastAwait);
  ASSERT_TRUE(hit.IsCompleted());
  // The cached 3 doubled. The load count of 1 below confirms that the second call never reached
  // the waiting branch.
  EXPECT_EQ(hit.Result(), 6);
  EXPECT_EQ(loader.loads, 1);
}

TEST(Task, ResultsAndExceptionsPropagateThroughAwaits) {
  Engine engine;
  // The awaits run one after the other, taking 2 + 0 frames whichever operand is evaluated first,
  // so 42 is ready after the two frames stepped below.
  auto sum = []() -> Task<int> { co_return co_await ValueAfter(2, 40) + co_await ValueAfter(0, 2); };
  auto recover = []() -> Task<std::string> {
    try {
      co_await FailAfter(1, "boom");
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return "not thrown";
  };
  auto rethrow = []() -> Task<void> { co_await FailAfter(1, "deep"); };
  auto moveOnly = []() -> Task<std::unique_ptr<int>> {
    co_await NextFrame();
    co_return std::make_unique<int>(7);
  };
  // The awaited unique_ptr is a temporary that lives to the end of the full expression, so the int
  // is copied out before it is freed.
  auto unwrap = [&]() -> Task<int> { co_return *co_await moveOnly(); };

  Task<int> total = sum();
  Task<std::string> recovered = recover();
  Task<void> failed = rethrow();
  Task<int> unwrapped = unwrap();
  EXPECT_THROW(total.Result(), std::logic_error);  // not completed yet
  engine.StepFrames(2);

  EXPECT_EQ(total.Result(), 42);
  EXPECT_EQ(recovered.Result(), "caught boom");
  // EXPECT_THROW checks just the type, so the inner handler compares the message and then
  // rethrows.
  EXPECT_THROW(
      {
        try {
          failed.Result();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "deep");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(unwrapped.Result(), 7);

  // A default-constructed task has no coroutine behind it. Awaiting it fails with a logic_error,
  // which is stored in the awaiting task and thrown by Result.
  auto awaitEmpty = []() -> Task<void> { co_await Task<void>{}; };
  EXPECT_THROW(awaitEmpty().Result(), std::logic_error);
}

TEST(Task, DroppedTaskRunsOnToTheEnd) {
  Engine engine;
  int finished = 0;
  auto body = [&]() -> Task<void> {
    co_await NextFrame();
    co_await DelayFrames(2);
    ++finished;
  };
  body().Forget();
  { Task<void> dropped = body(); }
  // One frame for NextFrame and two for DelayFrames: three steps are exactly enough for both the
  // forgotten and the dropped task.
  engine.StepFrames(3);
  EXPECT_EQ(finished, 2);
}

TEST(Task, EngineDestroysCoroutinesStillSuspendedWithoutResumingThem) {
  bool localsDestroyed = false;
  bool resumed = false;
  CompletionSource<int> never;
  // Declared outside the engine's scope so that the handle can still be queried once the engine
  // has destroyed the coroutine.
  Task<void> outlivesEngine;
  {
    Engine engine;
    auto delayed = [&]() -> Task<void> {
      SetOnDestroy guard{&localsDestroyed};
      co_await Delay(10000);
      resumed = true;
    };
    auto waiting = [&]() -> Task<void> {
      co_await never.task();
      resumed = true;
    };
    delayed().Forget();
    outlivesEngine = waiting();
    engine.Step();
  }
  EXPECT_TRUE(localsDestroyed);
  EXPECT_FALSE(outlivesEngine.IsCompleted());
  // The waiter is gone: completing the source afterwards must not resume a destroyed coroutine.
  EXPECT_TRUE(never.TrySetResult(1));
  EXPECT_FALSE(resumed);
}

TEST(Task, ForgetOfFailingTaskLogsAndDoesNotThrow) {
  Engine engine;
  LogCapture log;
  int othersRan = 0;
  auto failLater = []() -> Task<void> {
    co_await NextFrame();
    throw std::runtime_error("lost connection");
  };
  auto failNow = []() -> Task<void> {
    throw std::logic_error("bad table");
    // Unreachable, but without a coroutine keyword the lambda would be an ordinary function and
    // throw straight at its caller.
    co_return;
  };
  auto other = [&]() -> Task<void> {
    co_await NextFrame();
    ++othersRan;
  };

  failLater().Forget();
  other().Forget();
  EXPECT_EQ(log.Count(LogType::Exception), 0);
  EXPECT_NO_THROW(engine.Step());
  EXPECT_TRUE(log.Contains(LogType::Exception, "unobserved task exception: lost connection"));
  EXPECT_EQ(othersRan, 1);

  EXPECT_NO_THROW(failNow().Forget());  // failed inline: logged as soon as nobody holds it
  EXPECT_TRUE(log.Contains(LogType::Exception, "unobserved task exception: bad table"));

  // Observed failures and cancellations are not logged.
  {
    Task<void> observed = failNow();
    EXPECT_THROW(observed.Result(), std::logic_error);
  }
  CancellationSource cancel;
  cancel.Cancel();
  Delay(100, DelayType::Scaled, cancel.Token()).Forget();
  // The two logged are "lost connection" and the forgotten "bad table"; the failure read through
  // Result and the cancelled delay add none.
  EXPECT_EQ(log.Count(LogType::Exception), 2);
}
