#include "app/HostOptions.h"

#include <gtest/gtest.h>

TEST(HostOptionsTest, ParsesEveryOption) {
  auto r = ParseHostOptions({"--data-dir", "d", "--assets", "a", "--config", "c.json", "--seed", "9", "--seconds",
                             "2.5", "--realtime"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->dataDir, "d");
  EXPECT_EQ(r.options->assetsDir, "a");
  EXPECT_EQ(r.options->configFile, "c.json");
  EXPECT_EQ(r.options->seed, 9u);
  EXPECT_FLOAT_EQ(r.options->seconds, 2.5f);
  EXPECT_TRUE(r.options->realtime);
}

TEST(HostOptionsTest, RejectsBadInput) {
  for (auto args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "x"}, {"--seconds", "nan"}, {"--seconds", "-3"},
           {"--data-dir"}, {"--assets", ""}}) {
    auto r = ParseHostOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(HostOptionsTest, ValidatesFolders) {
  HostOptions o;
  o.dataDir = testing::TempDir() + "/lb-host-data";
  EXPECT_EQ(ValidateHostOptions(o), "");
  o.assetsDir = "/nonexistent/assets";
  EXPECT_NE(ValidateHostOptions(o), "");
}
