#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// A member coroutine tied to its owner's destroy token, as game code writes them.
class Spinner : public Component {
 public:
  int turns = 0;
  Task<void> Spin() {
    try {
      co_await Delay(500, DelayType::Scaled, GetCancellationTokenOnDestroy());
    } catch (const OperationCanceled&) {
      journal.push_back("canceled in frame " + std::to_string(Time::frameCount()));
      throw;
    }
    ++turns;  // touches the object: must never run once it is destroyed
    journal.push_back("spun in frame " + std::to_string(Time::frameCount()));
  }
};

class CancellationTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Engine engine;
  LogCapture log;
};

}  // namespace

TEST_F(CancellationTest, DestroyResumesWithOperationCanceledOnTheScheduler) {
  GameObject* go = GameObject::Create("spinner");
  Task<void> task = go->AddComponent<Spinner>()->Spin();
  engine.StepFrames(3);
  DestroyImmediate(go);
  EXPECT_TRUE(journal.empty());  // not resumed inside the destroy call
  EXPECT_FALSE(task.IsCompleted());
  engine.Step();
  EXPECT_EQ(journal, std::vector<std::string>{"canceled in frame 4"});
  EXPECT_THROW(task.Result(), OperationCanceled);
  engine.StepFrames(60);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(CancellationTest, DeferredDestroyCancelsFromTheNextFrame) {
  GameObject* go = GameObject::Create("spinner");
  go->AddComponent<Spinner>()->Spin().Forget();
  engine.AddHook(Engine::Stage::Frame, [&] {
    if (Time::frameCount() == 5) Destroy(go);
  });
  engine.StepFrames(40);
  EXPECT_EQ(journal, std::vector<std::string>{"canceled in frame 6"});
  EXPECT_EQ(log.Count(LogType::Exception), 0);  // a cancelled, forgotten task ends quietly
}

TEST_F(CancellationTest, DestroyedBeforeTheTasksStageOfTheDueFrameStillCancels) {
  // 500 ms at 1/60 s falls due in frame 30; the object goes earlier in that same frame.
  GameObject* go = GameObject::Create("spinner");
  Task<void> task = go->AddComponent<Spinner>()->Spin();
  engine.AddHook(Engine::Stage::Frame, [&] {
    if (Time::frameCount() == 30) DestroyImmediate(go);
  });
  engine.StepFrames(31);
  EXPECT_EQ(journal, std::vector<std::string>{"canceled in frame 30"});

  GameObject* other = GameObject::Create("spinner");
  Task<void> unharmed = other->AddComponent<Spinner>()->Spin();
  engine.StepFrames(30);
  EXPECT_EQ(journal.back(), "spun in frame 61");
  EXPECT_NO_THROW(unharmed.Result());
}

TEST_F(CancellationTest, EveryAwaitableHonoursItsToken) {
  CompletionSource<int> reply;
  const std::vector<std::pair<const char*, std::function<Task<void>(CancellationToken)>>> waits = {
      {"Delay scaled", [](CancellationToken t) { return Delay(1000, DelayType::Scaled, t); }},
      {"Delay real", [](CancellationToken t) { return Delay(1000, DelayType::Real, t); }},
      {"DelayFrames", [](CancellationToken t) { return DelayFrames(10, t); }},
      {"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
      {"Yield", [](CancellationToken t) { return Yield(t); }},
      {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
      {"WithCancellation", [&](CancellationToken t) -> Task<void> { co_await WithCancellation(reply.task(), t); }},
  };
  for (const auto& [name, wait] : waits) {
    CancellationSource already;
    already.Cancel();
    Task<void> atOnce = wait(already.Token());
    ASSERT_TRUE(atOnce.IsCompleted()) << name;
    EXPECT_THROW(atOnce.Result(), OperationCanceled) << name;

    CancellationSource later;
    Task<void> task = wait(later.Token());
    later.Cancel();
    EXPECT_FALSE(task.IsCompleted()) << name;  // resumed by the scheduler, not by Cancel()
    engine.Step();
    ASSERT_TRUE(task.IsCompleted()) << name;
    EXPECT_THROW(task.Result(), OperationCanceled) << name;
  }
  EXPECT_TRUE(reply.TrySetResult(1));  // the source still completes; the cancelled awaits drop its result
}

TEST_F(CancellationTest, WithCancellationPassesTheOutcomeThroughUntilCancelled) {
  CompletionSource<int> reply;
  CancellationSource cancel;
  Task<int> value = WithCancellation(reply.task(), cancel.Token());
  reply.TrySetResult(7);
  ASSERT_TRUE(value.IsCompleted());  // completes inline with the source
  EXPECT_EQ(value.Result(), 7);

  CompletionSource<int> failing;
  Task<int> failed = WithCancellation(failing.task(), cancel.Token());
  failing.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_THROW(failed.Result(), std::runtime_error);

  cancel.Cancel();  // after both finished: changes nothing
  engine.Step();
  EXPECT_EQ(value.Result(), 7);
}

// A link made on long-lived tokens (a screen's, the game's) and let go leaves nothing registered on them: the game
// makes one per pooled object, request and page, all session long. A link still held is still cancelled.
TEST(CancellationLinkTest, LinksLetGoLeaveNothingOnTheirParents) {
  CancellationSource screen, game;
  const auto inUse = [] { return static_cast<long long>(mallinfo2().uordblks); };
  for (int i = 0; i < 1000; ++i) CancellationSource::CreateLinked(screen.Token(), game.Token());
  const long long before = inUse();
  for (int i = 0; i < 100000; ++i) CancellationSource::CreateLinked(screen.Token(), game.Token());
  EXPECT_LT(inUse() - before, 64 * 1024) << "bytes still held after 100,000 links were let go";
  CancellationSource held = CancellationSource::CreateLinked(screen.Token(), {});
  screen.Cancel();
  EXPECT_TRUE(held.IsCancellationRequested());
  EXPECT_FALSE(game.IsCancellationRequested());
}
