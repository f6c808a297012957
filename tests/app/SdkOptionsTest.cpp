/*
 * Parses command lines for the simulated ads, store and sign-in services, and checks the options
 * that result or the error that names the bad one.
 */
#include <gtest/gtest.h>

#include "app/HostOptions.h"

TEST(SdkOptionsTest, ScriptTheSimulatedServices) {
  auto defaults = ParseHostOptions({});
  ASSERT_TRUE(defaults.options);
  EXPECT_TRUE(defaults.options->sdk.adsReady);
  EXPECT_TRUE(defaults.options->sdk.storeReady);
  EXPECT_FALSE(defaults.options->sdk.signInFails);

  // The seed in the middle shows that service options mix with others without disturbing them.
  auto r = ParseHostOptions({"--ads-ready", "no", "--seed", "3", "--store-ready", "no", "--sign-in", "fail"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_FALSE(r.options->sdk.adsReady);
  EXPECT_FALSE(r.options->sdk.storeReady);
  EXPECT_TRUE(r.options->sdk.signInFails);
  EXPECT_EQ(r.options->seed, 3u);
}

TEST(SdkOptionsTest, RejectsOtherValues) {
  // Covers a missing value as well as a wrong word: "ok" suits --sign-in but not --store-ready.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--ads-ready"}, {"--ads-ready", "maybe"}, {"--store-ready", "ok"}, {"--sign-in", "yes"}, {"--sign-in"}}) {
    auto r = ParseHostOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_NE(r.error.find(args[0]), std::string::npos);
  }
  EXPECT_NE(std::string(HostUsage()).find("--sign-in ok|fail"), std::string::npos);
}
