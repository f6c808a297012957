/*
 * Checks the simulated analytics and remote config services without any screen. Analytics events
 * are logged and then compared in memory and in the file. Config values pass through three stages,
 * defaults, a fetch and an activation, and the fetch needs an engine step to finish. Files live in
 * a temporary folder for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tasks/Tasks.h"
#include "fixtures/TempDir.h"
#include "sdk/backend/Analytics.h"
#include "sdk/backend/RemoteConfig.h"

namespace {
using sdk::AnalyticsParameter;

TEST(SimAnalyticsTest, EventsGoToMemoryAndOneJsonLineEachWhileCollectionIsOn) {
  fixtures::TempDir dir;
  // The "sub" folder is not made here, so the file can only be written if the service creates it.
  sdk::SimAnalytics analytics(dir / "sub" / sdk::SimAnalytics::FileName);
  analytics.LogEvent("session_start_2", {});
  // An event logged while collection is off is lost for good: it appears neither in memory nor in
  // the file after collection is back on.
  analytics.SetAnalyticsCollectionEnabled(false);
  analytics.LogEvent("dropped", {});
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("earn_resource",
                     {{"item_name", std::string("Coin")}, {"value", std::int64_t{-5}}, {"revenue", 0.25}});
  ASSERT_EQ(analytics.Events().size(), 2u);
  EXPECT_EQ(analytics.Events()[1].parameters[1], (AnalyticsParameter{"value", std::int64_t{-5}}));
  // Parameters keep the order they were given in, and numbers are written without quotes.
  EXPECT_EQ(dir.Read("sub/analytics.jsonl"),
            "{\"event\":\"session_start_2\",\"parameters\":{}}\n"
            "{\"event\":\"earn_resource\",\"parameters\":{\"item_name\":\"Coin\",\"value\":-5,\"revenue\":0.25}}\n");
}

TEST(SimAnalyticsTest, ALongRunWithAFileKeepsOnlyTheRecentEventsInMemoryAndAllInTheFile) {
  fixtures::TempDir dir;
  sdk::SimAnalytics analytics(dir / sdk::SimAnalytics::FileName);
  // Five times the kept amount, enough to force the memory to be trimmed more than once.
  const std::size_t logged = 5 * sdk::SimAnalytics::kKeptWithFile;
  for (std::size_t i = 0; i < logged; ++i) analytics.LogEvent("e" + std::to_string(i), {});
  EXPECT_GE(analytics.Events().size(), sdk::SimAnalytics::kKeptWithFile);
  // The upper bound leaves room for trimming in batches: the list may grow past the kept amount
  // but must stay below twice that.
  EXPECT_LT(analytics.Events().size(), 2 * sdk::SimAnalytics::kKeptWithFile);
  EXPECT_EQ(analytics.Events().back().name, "e" + std::to_string(logged - 1));
  const std::string lines = dir.Read(sdk::SimAnalytics::FileName);
  EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')), logged);

  // Without a file the memory is the sole record, so nothing may be trimmed.
  sdk::SimAnalytics inMemory;
  for (std::size_t i = 0; i < logged; ++i) inMemory.LogEvent("e", {});
  EXPECT_EQ(inMemory.Events().size(), logged);
}

TEST(SimRemoteConfigTest, DefaultsUntilAFetchedOverrideIsActivated) {
  // Fetches finish on a step of this engine, so it has to exist before the first one starts.
  engine::Engine engine;
  fixtures::TempDir dir;
  dir.Write("RemoteConfig.json", R"({"interstitial": {"enable": true}, "game_lowest_version": "1.2.0"})");
  sdk::SimRemoteConfig config(dir / "RemoteConfig.json");
  config.SetDefaults({{"game_lowest_version", "0.0.0"}, {"gift_code_enabled", "true"}});
  EXPECT_EQ(config.GetValue("game_lowest_version"), "0.0.0");
  // A key with neither a default nor an override gives an empty string, not an error.
  EXPECT_EQ(config.GetValue("unknown"), "");

  // Makes the next fetch fail once; the second fetch below succeeds without a reset.
  config.failingFetches = 1;
  auto failed = config.FetchAsync();
  EXPECT_FALSE(failed.IsCompleted());  // a round trip takes a frame
  engine.Step();
  EXPECT_THROW(failed.Result(), std::runtime_error);

  auto fetch = config.FetchAsync();
  engine.Step();
  ASSERT_NO_THROW(fetch.Result());
  EXPECT_EQ(config.GetValue("game_lowest_version"), "0.0.0");  // fetched, not yet active
  EXPECT_TRUE(config.ActivateAsync().Result());
  EXPECT_EQ(config.GetValue("game_lowest_version"), "1.2.0");
  // An override that is an object comes back as compact JSON text, here without the file's spaces,
  // and it needs no default.
  EXPECT_EQ(config.GetValue("interstitial"), R"({"enable":true})");
  // A key missing from the override keeps its default after the activation.
  EXPECT_EQ(config.GetValue("gift_code_enabled"), "true");
}

TEST(SimRemoteConfigTest, MalformedOverrideFileIsReportedOnceAndIgnored) {
  engine::Engine engine;
  engine::LogCapture log;
  fixtures::TempDir dir;
  // The array is left unclosed, so parsing fails.
  dir.Write("RemoteConfig.json", "[1, 2");
  sdk::SimRemoteConfig config(dir / "RemoteConfig.json");
  config.SetDefaults({{"k", "d"}});
  // The second round shows that the error is logged once and not per fetch. Neither the fetch nor
  // the activation throws, and the default stays in place.
  for (int i = 0; i < 2; ++i) {
    auto fetch = config.FetchAsync();
    engine.Step();
    fetch.Result();
    config.ActivateAsync().Result();
  }
  EXPECT_EQ(config.GetValue("k"), "d");
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
