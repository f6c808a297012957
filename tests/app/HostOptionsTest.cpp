#include <gtest/gtest.h>

#include <filesystem>

#include "app/HostOptions.h"

TEST(HostOptionsTest, ValidatesFolders) {
  HostOptions o;
  o.dataDir = testing::TempDir() + "/lb-host-data";
  EXPECT_EQ(ValidateHostOptions(o), "");
  o.assetsDir = "/nonexistent/assets";
  EXPECT_NE(ValidateHostOptions(o), "");
  o.assetsDir.clear();
  o.dataDir = testing::TempDir() + "/lb-host-unused";
  EXPECT_EQ(ValidateHostOptions(o, false), "");
  EXPECT_FALSE(std::filesystem::exists(o.dataDir)) << "a run without a data folder makes none";
}
