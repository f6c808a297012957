#include <gtest/gtest.h>

#include "app/HostOptions.h"

TEST(HostOptionsTest, ValidatesFolders) {
  HostOptions o;
  o.dataDir = testing::TempDir() + "/lb-host-data";
  EXPECT_EQ(ValidateHostOptions(o), "");
  o.assetsDir = "/nonexistent/assets";
  EXPECT_NE(ValidateHostOptions(o), "");
}
