/*
 * Checks when the dungeon tab's red dot is lit, from the three mode checks up to the combined
 * badge. A mode counts when it has a key or an ad entry left and the player's timeline is high
 * enough: 2 for zombie, 7 for legend and 15 for boss. UpdateDungeonNotify then joins the three
 * results into one badge value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RulesWorld.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/GameData/DungeonHelper.h"

namespace {

using rules_test::World;

constexpr int Zombie = 4101;
constexpr int Legend = 4102;
constexpr int Boss = 4103;

TEST(DungeonNotify, ADungeonLightsTheRedDotWithEntriesLeftOnceItsTimelineIsPassed) {
  struct Case {
    std::string name;
    int timeline;
    std::function<void(UserInfo&)> entries;
    bool zombie, legend, boss;
  };
  // These helpers return functions that run later, so the arguments are captured by value;
  // references would dangle once the helper returned.
  auto keys = [](ResourceID id, int n) { return [id, n](UserInfo& u) { u.SetResource(id, n); }; };
  auto ads = [](int mode, int n) {
    return [mode, n](UserInfo& u) { u.DungeonAdsSaveData.Set(mode, DungeonAdsData(n)); };
  };
  const std::vector<Case> cases = {
      {"zombie keys at timeline 1", 1, keys(ResourceID::ZombieKey, 1), false, false, false},
      {"zombie keys at timeline 2", 2, keys(ResourceID::ZombieKey, 1), true, false, false},
      {"a zombie ad entry only", 2, ads(Zombie, 1), true, false, false},
      {"legend keys at timeline 6", 6, keys(ResourceID::LegendKey, 1), false, false, false},
      {"legend keys at timeline 7", 7, keys(ResourceID::LegendKey, 1), false, true, false},
      {"a legend ad entry at timeline 7", 7, ads(Legend, 1), false, true, false},
      {"boss keys at timeline 14", 14, keys(ResourceID::BossKey, 2), false, false, false},
      {"a boss ad entry at timeline 15", 15, ads(Boss, 1), false, false, true},
      {"nothing left at timeline 15", 15, [](UserInfo&) {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Load();
    UserInfo& u = w.User();
    // Keys and ad entries are emptied first, so that only what the case adds can light the dot.
    for (ResourceID key : {ResourceID::ZombieKey, ResourceID::LegendKey, ResourceID::BossKey}) u.SetResource(key, 0);
    u.DungeonAdsSaveData.clear();
    u.CurrentTimeLine = c.timeline;
    c.entries(u);
    EXPECT_EQ(DungeonHelper::CanDungeonZombieNotify(), c.zombie);
    EXPECT_EQ(DungeonHelper::CanDungeonLegendNotify(), c.legend);
    EXPECT_EQ(DungeonHelper::CanDungeonBossNotify(), c.boss);

    // With the tab marked as opened, the badge follows the entries: 1 if at least one mode
    // notifies, otherwise 0.
    u.ClickedTab = {static_cast<int>(BadgeType::Dungeon)};
    DungeonHelper::UpdateDungeonNotify();
    EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Dungeon), c.zombie || c.legend || c.boss);
    u.ClickedTab.clear();  // a page never opened keeps its dot on, whatever the entries
    DungeonHelper::UpdateDungeonNotify();
    EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Dungeon), 1);
  }
}

}  // namespace
