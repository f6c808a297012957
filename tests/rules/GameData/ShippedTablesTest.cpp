#include <gtest/gtest.h>

#include <set>

#include "TableFixtures.h"
#include "core/Utilities/Constants/GameConfigUtils.h"

namespace {

class ShippedTablesTest : public tables::ConfigTest {
 protected:
  void SetUp() override {
    UseAssets(tables::ShippedAssets());
    auto init = configs->InitAsync();
    tables::Run(engine, init);
    ASSERT_EQ(tables::FailureOf(init), "");
  }
};

TEST_F(ShippedTablesTest, EveryTableLoadsAndPassesTheChecks) {
  EXPECT_TRUE(configs->GetTimelineConfig());
  EXPECT_TRUE(configs->GetSevenDayLoginConfig());
  EXPECT_TRUE(configs->GetApiUtilsConfigInfo());
  for (auto& [type, name] : engine::EnumNames<SkillType>::values) {
    auto rows = configs->GetSkillDataConfigItems(type);
    ASSERT_TRUE(rows.IsCompleted()) << name << " rows are cached by the start-up";
    EXPECT_EQ(rows.Result()->size(), 20u) << name;
  }
}
}  // namespace
