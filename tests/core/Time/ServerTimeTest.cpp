/*
 * Runs the server clock code against local HTTP servers, with frames stepped by hand and the
 * device clock faked. A test scripts the answers, writes an endpoint table that points at its
 * servers, starts a fetch and steps until the task completes. LocationHostedSync queries the
 * listed endpoints and yields the first usable answer, NetworkChecker shares one such fetch
 * between overlapping callers and keeps the difference from the device clock, and TimeManager
 * supplies the game clock that results. The table has to be written before the first fetch of a
 * test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

#include "core/Time/Location/LocationHostedSync.h"
#include "core/Time/NetworkChecker.h"
#include "core/Time/TimeExtension.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "engine/tasks/Tasks.h"
#include "fixtures/AnswerHold.h"
#include "fixtures/LocalHttpServer.h"
#include "fixtures/TempDir.h"
#include "rules/GameData/ConfigDataManager.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kDeviceUnixSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC
constexpr std::int64_t kDeviceMs = kDeviceUnixSeconds * 1000;

// A utility server on an ephemeral port of 127.0.0.1. Each answer is scripted; a held server answers only after
// Release().
class TimeServer {
 public:
  explicit TimeServer(int status = 200, std::string body = "") : status(status), body(std::move(body)) {}
  ~TimeServer() { hold.Release(); }  // a held answer must not keep the server from stopping
  void Hold() { hold.Hold(); }
  void Release() { hold.Release(); }
  void SetBody(std::string text) {
    std::lock_guard lock(mutex);
    body = std::move(text);
  }
  int Requests() {
    std::lock_guard lock(mutex);
    return requests;
  }
  // Looks in the latest request; the HTTP library compares header names without regard to case.
  // The marker tells an absent header from an empty one.
  std::string Header(const std::string& name) {
    std::lock_guard lock(mutex);
    auto it = lastHeaders.find(name);
    return it == lastHeaders.end() ? "<missing>" : it->second;
  }
  // One row of the endpoint table. The port is not fixed in advance, so it is read from the
  // running server.
  std::string Row(int version = 3) const {
    return R"({"apiHost": "127.0.0.1", "apiPort": )" + std::to_string(server.Port()) + R"(, "apiVersion": )" +
           std::to_string(version) + "}";
  }

 private:
  // Runs on a server thread. The request is counted and its headers stored before the wait, so a
  // test can see that a held request has arrived.
  void Answer(const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(mutex);
      ++requests;
      lastHeaders = req.headers;
    }
    // The lock is not held here: Requests() and SetBody() would otherwise block the test thread
    // until the release. The body is read after the wait, so a held request answers with the
    // latest text.
    hold.Wait();
    std::lock_guard lock(mutex);
    res.status = status;
    res.set_content(body, "application/json");
  }

  int status;
  std::string body;
  std::mutex mutex;
  fixtures::AnswerHold hold;
  int requests = 0;
  httplib::Headers lastHeaders;
  // Declared last: it stops (and its handlers end) before the state they use goes.
  fixtures::LocalHttpServer server{[this](httplib::Server& routes) {
    routes.Get("/location/get", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
  }};
};

// Key "3" comes back as the country code and "7" as the time in milliseconds, so both must match
// what ReadAnswer looks for.
std::string AnswerAt(std::int64_t ms) { return R"({"code": 0, "3": "VN", "7": )" + std::to_string(ms) + "}"; }

class ServerTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock makes the created_time header and the hash predictable, and it is also what an
    // answer's time is measured against.
    engine::DeviceClock::Current().SetFake(std::chrono::sys_seconds(std::chrono::seconds(kDeviceUnixSeconds)));
    engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
    // The shared secret is a build setting; the environment overrides the settings file.
    ::setenv("LB_API_UTILS_SECRET_KEY", "s3cret", 1);
    // In seconds of engine time, long enough that fetches through the checker end by their answers
    // and not by the limit.
    NetworkChecker::Instance()->connectionTimeout = 600;
  }
  // The environment belongs to the whole process, so the value would otherwise leak into later
  // tests.
  void TearDown() override { ::unsetenv("LB_API_UTILS_SECRET_KEY"); }
  // The design-table loader keeps the first endpoint table it read: one table per test.
  void Endpoints(const std::vector<std::string>& rows) {
    std::string items;
    // The comma goes before a row and is left out for the first, so an empty list still gives
    // valid JSON with an empty array.
    for (const auto& row : rows) items += (items.empty() ? "" : ",") + row;
    assets.Write("Runtime.Config.ApiUtilsConfig.json", R"({"items": [)" + items + "]}");
  }
  // Frames are cheap; each one also gives the server threads a moment to answer.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 60000) {
    // Engine time moves with the stepped frames and not with the wall clock, so the short sleep is
    // what lets real requests progress. At 60 frames a second the default limit is 1000 engine
    // seconds, beyond the 600-second timeouts, so a fetch that runs into its timeout still
    // completes inside this loop.
    return engine.StepUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(100us);
          return false;
        },
        maxFrames);
  }
  // A failed or cancelled task counts as completed too, so the caller still has to look at
  // Result().
  template <class T>
  bool StepUntilDone(const engine::Task<T>& task) {
    return StepUntil([&] { return task.IsCompleted(); });
  }

  engine::Engine engine;
  fixtures::TempDir assets;
};

TEST_F(ServerTimeTest, RequestCarriesVersionTimeAndHash) {
  ApiUtilsConfigItem config{"127.0.0.1", 8087, 3, "s3cret"};
  auto request = LocationHostedSync::CreateRequest(config);
  EXPECT_EQ(request.url, "http://127.0.0.1:8087/location/get");
  ASSERT_EQ(request.headers.size(), 3u);
  EXPECT_EQ(request.headers[0].name, "api_version");
  EXPECT_EQ(request.headers[0].value, "3");
  EXPECT_EQ(request.headers[1].name, "created_time");
  EXPECT_EQ(request.headers[1].value, "1700000000");
  EXPECT_EQ(request.headers[2].name, "hash");
  // SHA-256 of "1700000003" followed by the secret.
  EXPECT_EQ(request.headers[2].value, "78bfd1dc6544c0bdd5ec2d6970c3a23b8d119169acbd2298b196f1a45b6c61cd");
}

TEST_F(ServerTimeTest, FetchReachesTheServerWithTheSignedHeaders) {
  TimeServer server(200, AnswerAt(kDeviceMs + 90500));
  Endpoints({server.Row()});
  auto fetch = LocationHostedSync::Instance().FetchAsync(600, {});
  ASSERT_TRUE(StepUntilDone(fetch));
  ASSERT_TRUE(fetch.Result().has_value());
  // The answer keeps its full milliseconds; they are cut to whole seconds later, when the delta is
  // taken.
  EXPECT_EQ(fetch.Result()->CurrentTimeInMillisecond, kDeviceMs + 90500);
  EXPECT_EQ(fetch.Result()->CountryCode, "VN");
  EXPECT_EQ(server.Header("api_version"), "3");
  EXPECT_EQ(server.Header("created_time"), "1700000000");
  EXPECT_EQ(server.Header("hash"), "78bfd1dc6544c0bdd5ec2d6970c3a23b8d119169acbd2298b196f1a45b6c61cd");
}

TEST_F(ServerTimeTest, FirstSuccessWins) {
  TimeServer slow(200, AnswerAt(kDeviceMs + 1));
  TimeServer fast(200, AnswerAt(kDeviceMs + 2));
  // Holding the server listed first shows that the order of answers decides, not the order of
  // rows. The times differ by one millisecond, which tells whose answer was taken.
  slow.Hold();
  Endpoints({slow.Row(), fast.Row()});
  auto fetch = LocationHostedSync::Instance().FetchAsync(600, {});
  ASSERT_TRUE(StepUntilDone(fetch));
  ASSERT_TRUE(fetch.Result().has_value());
  EXPECT_EQ(fetch.Result()->CurrentTimeInMillisecond, kDeviceMs + 2);
  slow.Release();
}

TEST_F(ServerTimeTest, FailedAnswersEndTheFetchBeforeTheTimeout) {
  TimeServer error(500, AnswerAt(1));
  TimeServer noTime(200, R"({"code": 0})");  // an answer without its time is a failed request
  TimeServer garbage(200, "not json");
  // The rows fail in four ways: an error status, a missing time, text that does not parse, and a
  // port where no server of this test listens.
  Endpoints({error.Row(), noTime.Row(), garbage.Row(), R"({"apiHost": "127.0.0.1", "apiPort": 1, "apiVersion": 1})"});
  auto fetch = LocationHostedSync::Instance().FetchAsync(600, {});
  ASSERT_TRUE(StepUntilDone(fetch));
  EXPECT_FALSE(fetch.Result().has_value());
  // Ending below the limit shows that the fetch stops once its last request has failed.
  EXPECT_LT(engine::Time::realtimeSinceStartup(), 600.0f);
  EXPECT_EQ(noTime.Requests(), 1);
}

// Only a time within a few years of the device clock is an answer: a server in the year 8999 would carry the game
// clock, and every stamp written from it, there for good.
TEST(ServerTimeAnswerTest, ATimeFarFromTheDeviceClockIsNoAnswer) {
  engine::Engine engine;
  engine::DeviceClock::Current().SetFake(std::chrono::sys_seconds(std::chrono::seconds(kDeviceUnixSeconds)));
  constexpr std::int64_t kMaxDrift = LocationHostedSync::MaxDriftMilliseconds;
  // The limits are inclusive: a drift of exactly kMaxDrift is taken, one millisecond more is not.
  // The two extremes also need a comparison that does not overflow, since the lowest 64-bit value
  // minus the device time does not fit in 64 bits.
  const std::pair<std::int64_t, bool> cases[] = {
      {std::numeric_limits<std::int64_t>::min(), false},
      {-1, false},
      {1, false},
      {kDeviceMs - kMaxDrift - 1, false},
      {kDeviceMs - kMaxDrift, true},
      {kDeviceMs, true},
      {kDeviceMs + kMaxDrift, true},
      {kDeviceMs + kMaxDrift + 1, false},
      {221845305600000, false},  // 8999-12-31
      {253402300800000, false},  // past the calendar
      {std::numeric_limits<std::int64_t>::max(), false},
  };
  for (const auto& [ms, taken] : cases)
    EXPECT_EQ(LocationHostedSync::ReadAnswer({200, AnswerAt(ms), ""}).has_value(), taken) << ms;
}

TEST_F(ServerTimeTest, NoEndpointsEndsAsSoonAsTheTableIsRead) {
  Endpoints({});
  // A single frame is far short of the five seconds allowed, so completion after it shows that an
  // empty table causes no wait.
  auto none = LocationHostedSync::Instance().FetchAsync(5, {});
  engine.Step();  // the table load itself completes on the next frame
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result().has_value());
}

TEST_F(ServerTimeTest, NoSuccessWithinTheTimeout) {
  TimeServer error(500, "");
  TimeServer hung(200, AnswerAt(1));
  // One request has to stay open, or the fetch would end early with the failed one and the time
  // limit would go untested.
  hung.Hold();
  Endpoints({error.Row(), hung.Row()});
  auto fetch = LocationHostedSync::Instance().FetchAsync(1, {});
  ASSERT_TRUE(StepUntilDone(fetch));
  EXPECT_FALSE(fetch.Result().has_value());
  EXPECT_GT(engine::Time::realtimeSinceStartup(), 1.0f);  // it ended at the time limit
  hung.Release();
}

TEST_F(ServerTimeTest, CancellationEndsTheWait) {
  TimeServer hung(200, AnswerAt(1));
  hung.Hold();
  Endpoints({hung.Row()});
  engine::CancellationSource cancel;
  auto fetch = LocationHostedSync::Instance().FetchAsync(600, cancel.Token());
  // Gives the table time to load, so the cancellation meets a fetch that is already under way.
  engine.StepFrames(3);
  cancel.Cancel();
  ASSERT_TRUE(StepUntilDone(fetch));
  EXPECT_THROW(fetch.Result(), engine::OperationCanceled);
  hung.Release();
}

TEST_F(ServerTimeTest, ClockBeforeAndAfterASync) {
  auto& device = engine::DeviceClock::Current();
  // Ticks count from year 1, so the Unix seconds are scaled to ticks and added to those of the
  // Unix epoch.
  const DateTime deviceNow(DateTime::UnixEpochTicks + kDeviceUnixSeconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
  EXPECT_EQ(TimeManager::Now(), deviceNow);
  device.Advance(24h);
  EXPECT_EQ(TimeManager::Now(), deviceNow.AddDays(1));  // before a sync the device clock moves the game clock
  // Put back before the sync, because the delta is measured against the device clock: a day's lead
  // would turn 90 into 90 - 86400.
  device.Advance(-24h);

  TimeServer server(200, AnswerAt(kDeviceMs + 90500));
  Endpoints({server.Row()});
  auto fetch = NetworkChecker::RunCheckConnectionAsync();
  ASSERT_TRUE(StepUntilDone(fetch));
  EXPECT_TRUE(fetch.Result());
  EXPECT_EQ(NetworkChecker::ServerTimeDeltaInSeconds(), 90);
  EXPECT_TRUE(TimeManager::Clock().HasServerTime);
  const DateTime synced = TimeManager::Now();
  device.Advance(24h);
  EXPECT_EQ(TimeManager::Now(), synced);  // after it, only real time moves the clock
  // Sixty frames make one second of engine time. The faked device clock does not move with them,
  // so the advance comes from the engine alone.
  engine.StepFrames(60);
  EXPECT_NEAR((TimeManager::Now() - synced).TotalSeconds(), 1.0, 0.002);
  EXPECT_EQ(TimeManager::NowInSeconds(), TimeConstant::TotalSecond(TimeManager::Now()));
}

TEST_F(ServerTimeTest, DeltaIsCutTowardZero) {
  // Rounding down would give -2 for -1500 and -1 for -999; cutting gives -1 and 0.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{999, 0}, {-1500, -1}, {-999, 0}, {2000, 2}};
  TimeServer server(200, "");
  Endpoints({server.Row()});
  for (auto [offset, delta] : cases) {
    // The previous fetch has completed, so the next call starts its own request and reads the new
    // body instead of joining the old one.
    server.SetBody(AnswerAt(kDeviceMs + offset));
    auto fetch = NetworkChecker::RunCheckConnectionAsync();
    ASSERT_TRUE(StepUntilDone(fetch));
    EXPECT_EQ(NetworkChecker::ServerTimeDeltaInSeconds(), delta) << offset;
  }
}

TEST_F(ServerTimeTest, OverlappingCallersShareOneBatch) {
  TimeServer a(200, AnswerAt(kDeviceMs)), b(200, AnswerAt(kDeviceMs));
  // With both servers held, the first batch cannot finish before the second caller joins it.
  a.Hold();
  b.Hold();
  Endpoints({a.Row(), b.Row()});
  auto first = NetworkChecker::RunCheckConnectionAsync();
  auto second = NetworkChecker::RunCheckConnectionAsync();
  // Both requests have arrived and neither has been answered, so the two callers are still waiting
  // together. A second batch would raise the counts checked after the release to two.
  ASSERT_TRUE(StepUntil([&] { return a.Requests() == 1 && b.Requests() == 1; }));
  a.Release();
  b.Release();
  ASSERT_TRUE(StepUntilDone(first));
  ASSERT_TRUE(StepUntilDone(second));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  EXPECT_EQ(a.Requests(), 1);
  EXPECT_EQ(b.Requests(), 1);

  auto later = NetworkChecker::RunCheckConnectionAsync();  // a call after the end starts a new batch
  ASSERT_TRUE(StepUntilDone(later));
  // The fetch ends with the first good answer, so the other server may not have seen its request
  // yet; the counts are awaited and not read at once.
  EXPECT_TRUE(StepUntil([&] { return a.Requests() == 2 && b.Requests() == 2; }));
}

TEST_F(ServerTimeTest, ACancelledFetchReleasesItsWaiters) {
  TimeServer hung(200, AnswerAt(kDeviceMs));
  hung.Hold();
  Endpoints({hung.Row()});
  engine::CancellationSource cancel;
  // The first caller starts the batch and its token governs it; the second only joins. After the
  // cancellation the owner throws, while the waiter, which was not cancelled itself, gets false.
  auto owner = NetworkChecker::RunCheckConnectionAsync(cancel.Token());
  auto waiter = NetworkChecker::RunCheckConnectionAsync();
  engine.StepFrames(2);
  cancel.Cancel();
  ASSERT_TRUE(StepUntilDone(waiter));
  EXPECT_THROW(owner.Result(), engine::OperationCanceled);
  EXPECT_FALSE(waiter.Result());
  hung.Release();
  // The cancelled batch must be cleared from the shared state, or this call would join it instead
  // of sending a new request.
  auto again = NetworkChecker::RunCheckConnectionAsync();
  ASSERT_TRUE(StepUntilDone(again));
  EXPECT_TRUE(again.Result());
}

TEST_F(ServerTimeTest, WaitForConnectionRetriesUntilCancelled) {
  TimeServer error(500, "");
  Endpoints({error.Row()});
  // In milliseconds, unlike connectionTimeout, which is in seconds.
  NetworkChecker::Instance()->delayToReconnectMillisecond = 500;
  engine::CancellationSource cancel;
  auto wait = NetworkChecker::WaitForConnectionAsync(cancel.Token());
  ASSERT_TRUE(StepUntil([&] { return error.Requests() >= 3; }));
  // Failed attempts leave the task pending; they are followed by a pause and another try.
  EXPECT_FALSE(wait.IsCompleted());
  EXPECT_GE(engine::Time::realtimeSinceStartup(), 1.0f);  // two pauses of 500 ms between three attempts
  cancel.Cancel();
  ASSERT_TRUE(StepUntilDone(wait));
  EXPECT_THROW(wait.Result(), engine::OperationCanceled);
}

TEST_F(ServerTimeTest, CallbackOnSuccessToastOnFailure) {
  auto* toasts = engine::GameObject::Create("toasts")->AddComponent<ToastManager>();
  // Toasts are placed under this anchor, so its child count shows whether one appeared.
  toasts->_textPosition = engine::GameObject::Create("text anchor")->transform();
  TimeServer server(500, "");
  Endpoints({server.Row()});
  int called = 0;
  auto failed = NetworkChecker::RunCheckConnectionWithCallbackAsync([&] { ++called; });
  ASSERT_TRUE(StepUntilDone(failed));
  engine.Step();  // the toast template arrives
  EXPECT_EQ(called, 0);
  ASSERT_EQ(toasts->_textPosition->childCount(), 1);
  EXPECT_EQ(toasts->_textPosition->GetChild(0)->gameObject()->GetComponent<Toast>()->_displayText->text,
            "no_internet");  // no string table in this test's assets: the key is the text

  // The failed request has no influence here: the result follows the reachability the application
  // reports, not the last fetch.
  EXPECT_TRUE(NetworkChecker::HasInternet());
  engine::Application::Current().internetReachability = engine::NetworkReachability::NotReachable;
  EXPECT_FALSE(NetworkChecker::HasInternet());
}

TEST(TimeExtensionTest, Helpers) {
  engine::Engine e;
  // With an offset of two hours, 02:00:01 local is 00:00:01 UTC, so both calls below give 1000.
  // This count starts on 1 January 1970, unlike that of TimeConstant.
  engine::DeviceClock::Current().SetFake(std::chrono::sys_seconds(std::chrono::seconds(0)), std::chrono::hours(2));
  EXPECT_EQ(TimeExtension::TimeInMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc)), 1000);
  EXPECT_EQ(TimeExtension::TimeInMilliseconds(DateTime(1970, 1, 1, 2, 0, 1, DateTimeKind::Local)), 1000);
  // Minutes are not carried into hours: 62 * 60 + 5 is 3725.
  EXPECT_EQ(TimeExtension::ConvertSecondsToMinutesAndSeconds(3725), "62:05");
  EXPECT_EQ(TimeExtension::ConvertSecondsToMinutesAndSeconds(5), "00:05");
  DateTime monday(2024, 3, 4, 10, 0, 0);
  // The result lies after the given day, so asking for Monday on a Monday gives the one a week
  // later. The time of day is kept.
  EXPECT_EQ(TimeExtension::Next(monday, DayOfWeek::Monday), DateTime(2024, 3, 11, 10, 0, 0));
  EXPECT_EQ(TimeExtension::Next(monday, DayOfWeek::Wednesday), DateTime(2024, 3, 6, 10, 0, 0));
  DateTime saturday(2024, 3, 9, 8, 30, 0);
  EXPECT_EQ(TimeExtension::Next(saturday, DayOfWeek::Sunday), DateTime(2024, 3, 10, 8, 30, 0));
  // One day of 86400 seconds after the epoch of 5 January gives the sixth.
  EXPECT_EQ(TimeManager::ConverToDateTime(86400), DateTime(1970, 1, 6, 0, 0, 0, DateTimeKind::Utc));
}

}  // namespace
