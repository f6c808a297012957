/*
 * Checks that InitNewPlayer() fills an empty line-up from the first age of the design tables,
 * keeps a line-up that exists and leaves the rest of the record alone. The last point is tested by
 * comparing the device JSON before and after the call, minus the line-up's own member.
 */
#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "rules/GameData/DesignTableOf.h"

using namespace rules_test;

namespace {

using LineUpEntries = std::vector<std::pair<int, bool>>;

// Just the first unit of a side starts with the flag set.
LineUpEntries LineUpOf(const DetailAge& side) {
  return {{side.firstUnit, true}, {side.secondUnit, false}, {side.thirdUnit, false}};
}

}  // namespace

TEST(NewPlayer, TheMainRecordGetsTheFirstAgesLineUpOfItsTimelineAndNothingElse) {
  for (int timeline : {1, 2}) {
    World w;
    w.Load();
    UserInfo& u = w.User();
    u.CurrentTimeLine = timeline;
    // Member "2" holds the line-up in the main record; the event record keeps its own under "1".
    const Json untouched = DeviceJsonWithout(u, {"2"});

    u.InitNewPlayer();

    const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(timeline, 1);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(Entries(u.CurrentUnits), LineUpOf(age->playerUnit)) << timeline;
    // Quests, the wheel, store and dungeon entries and talents come later, from the daily reset and the screens.
    EXPECT_EQ(DeviceJsonWithout(u, {"2"}), untouched) << timeline;
  }
}

TEST(NewPlayer, TheEventRecordGetsTheFirstEventAgesLineUp) {
  World w;
  w.Load();
  UserInfoEvent& e = w.Event();
  const Json untouched = DeviceJsonWithout(e, {"1"});
  e.InitNewPlayer();
  EXPECT_EQ(Entries(e.CurrentUnits), LineUpOf(DesignTableOf<MonsterTimelineConfig>().items.front().playerUnit));
  EXPECT_EQ(DeviceJsonWithout(e, {"1"}), untouched);
}

TEST(NewPlayer, ALineUpAlreadyThereIsKept) {
  World w;
  w.Load();
  // Two entries with the flag on the second differ from a table line-up, so an overwrite would
  // show.
  const LineUpEntries kept{{7, false}, {5, true}};
  w.User().CurrentUnits = {{7, false}, {5, true}};
  w.Event().CurrentUnits = {{7, false}, {5, true}};
  w.User().InitNewPlayer();
  w.Event().InitNewPlayer();
  EXPECT_EQ(Entries(w.User().CurrentUnits), kept);
  EXPECT_EQ(Entries(w.Event().CurrentUnits), kept);
}
