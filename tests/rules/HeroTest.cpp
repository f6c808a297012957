/*
 * Tests the hero and mission rules of a user record: drawing a new hero, choosing the battle hero,
 * storing missions in slots, and the dots that call for attention. Each case builds a World, loads
 * it, puts the user into a state and then reads back the result. The dots are recomputed only by
 * the explicit update calls, so the state must be complete before them. Table-driven cases use a
 * new World each time, because ownership, resources and opened tabs would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "RulesWorld.h"
#include "engine/core/Debug.h"
#include "rules/GameData/DesignTableOf.h"

using namespace rules_test;

namespace {

// The hero that the draw leaves out even when it is the only one missing.
constexpr int Premium = 3000010;

// The ids come from the loaded design table, so the callers load a World first.
std::vector<int> HeroIds() { return DesignTableOf<HeroDataConfig>().GetHeroIds(); }

MissionPlayer Mission(MissionStatus status) {
  MissionPlayer mission;
  mission.status = status;
  mission.heroIds = {3000002};
  return mission;
}

}  // namespace

TEST(HeroDraw, NothingIsDrawnOrPaidWhenOnlyThePremiumHeroIsMissing) {
  World w;
  w.Load();
  for (int id : HeroIds())
    if (id != Premium) w.User().AddHero(id);
  // Well above the 300 that a draw costs, so the refusal cannot come from the price.
  w.User().SetResource(ResourceID::Essence, 1000);
  EXPECT_EQ(w.User().RandomNewHero(), 0);
  EXPECT_EQ(w.User().GetResource(ResourceID::Essence), 1000);
}

TEST(HeroDraw, TheDrawPicksAmongTheMissingHeroesByTheScriptedIndex) {
  const std::vector<int> ids = {3000001, 3000002, 3000003, 3000004, 3000005, 3000006, 3000007, 3000008, 3000009};
  // A new World for each index restores both the two missing heroes and the essence that the draw
  // used up.
  for (int index : {0, 1}) {
    World w;
    w.Load();
    // Owned: all but 3000003 and 3000008 (and the premium hero, which the draw never gives).
    for (int id : ids)
      if (id != 3000003 && id != 3000008) w.User().AddHero(id);
    w.User().SetResource(ResourceID::Essence, 300);
    // The index counts only the missing heroes, in table order: 0 is 3000003 and 1 is 3000008.
    w.engine.random().ScriptInts({index});
    int drawn = w.User().RandomNewHero();
    EXPECT_EQ(drawn, index == 0 ? 3000003 : 3000008);
    EXPECT_EQ(w.User().GetResource(ResourceID::Essence), 0);
    EXPECT_EQ(w.User().GetHeroStatus(drawn), HeroStatus::Available);
    EXPECT_TRUE(w.User().AcquiredHero(drawn));
  }
}

TEST(HeroDraw, TheGateNeedsThreeHundredEssenceAndFewerThanNineHeroes) {
  struct Case {
    std::int64_t essence;
    int heroes;
    bool canDraw;
  };
  // Each refused case breaks one condition only: nine heroes with enough essence, or one essence
  // too few with two heroes. The accepted case sits exactly on both limits.
  for (const Case& c : {Case{300, 8, true}, Case{300, 9, false}, Case{299, 2, false}}) {
    World w;
    w.Load();
    for (int i = 0; i < c.heroes; ++i) w.User().AddHero(HeroIds()[static_cast<std::size_t>(i)]);
    w.User().SetResource(ResourceID::Essence, c.essence);
    EXPECT_EQ(w.User().CanGachaHero(), c.canDraw) << c.essence << " " << c.heroes;
  }
}

TEST(HeroBattle, APremiumHeroBecomesTheBattleHeroOnlyAsTheFirstHero) {
  World w;
  w.Load();
  w.User().AddHeroPremium(Premium);
  EXPECT_EQ(w.User().GetBattleHeroId(), Premium);
  // The same call on a second hero adds it as Available, because the battle place is already
  // taken.
  w.User().AddHeroPremium(3000002);
  EXPECT_EQ(w.User().GetHeroStatus(3000002), HeroStatus::Available);
  EXPECT_EQ(w.User().GetBattleHeroId(), Premium);
}

TEST(HeroBattle, EquippingAHeroFreesTheOldBattleHeroAndLeavesMissionsAlone) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.SetHeroStatus(1, HeroStatus::Battle);
  u.SetHeroStatus(2, HeroStatus::Mission);
  u.SetHeroStatus(3, HeroStatus::Available);
  u.EquipHeroToBattle(3);
  EXPECT_EQ(u.GetHeroStatus(1), HeroStatus::Available);
  EXPECT_EQ(u.GetHeroStatus(2), HeroStatus::Mission);
  EXPECT_EQ(u.GetHeroStatus(3), HeroStatus::Battle);
  EXPECT_EQ(u.GetBattleHeroId(), 3);

  // Hero 3 still loses its place, although 42 cannot take it. Unlike SetHeroStatus, this call does
  // not add an unknown hero.
  u.EquipHeroToBattle(42);  // not owned: nobody fights
  EXPECT_EQ(u.GetBattleHeroId(), 0);
  EXPECT_FALSE(u.AcquiredHero(42));

  u.EquipHeroToBattle(1);
  u.RemoveHeroFromBattle(1);
  EXPECT_EQ(u.GetHeroStatus(1), HeroStatus::Available);
  // Removing a hero that is not owned must not create an entry for it.
  u.RemoveHeroFromBattle(42);
  EXPECT_FALSE(u.AcquiredHero(42));
}

TEST(HeroBattle, StatusesOfHeroesNotOwnedAndKeptRules) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  // A hero that is not owned also reports Available, so the status cannot prove ownership;
  // AcquiredHero does that.
  EXPECT_EQ(u.GetHeroStatus(3000004), HeroStatus::Available);
  u.AddHero(3000004);
  u.SetHeroStatus(3000004, HeroStatus::Mission);
  u.AddHero(3000004);  // an owned hero stays as it is
  EXPECT_EQ(u.GetHeroStatus(3000004), HeroStatus::Mission);
  u.SetHeroStatus(3000005, HeroStatus::Mission);  // adds a hero that was not owned
  EXPECT_TRUE(u.AcquiredHero(3000005));
}

TEST(Missions, SlotsAreReplacedAndAMissingSlotIsLeftAlone) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.AddMission(0, Mission(MissionStatus::Available));
  // The second mission in slot 0 replaces the first, which is why the size below stays 1.
  u.AddMission(0, Mission(MissionStatus::DidActive));
  u.UpdateStatusMission(0, MissionStatus::Fail);
  u.SetStartTimeMission(0, MissionPlayer::NoStartTime);
  EXPECT_EQ(u.MissionsPlayer.size(), 1u);
  EXPECT_EQ(u.MissionsPlayer.at(0).status, MissionStatus::Fail);
  EXPECT_EQ(u.MissionsPlayer.at(0).startTime, MissionPlayer::NoStartTime);

  // The capture starts after the valid updates, so the two errors belong to the two calls on slot
  // 3, one each.
  engine::LogCapture log;
  u.UpdateStatusMission(3, MissionStatus::CanClaim);
  u.SetStartTimeMission(3, 100);
  EXPECT_FALSE(u.MissionsPlayer.Contains(3));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("no mission in slot 3"));
}

TEST(Missions, TheMissionDotNeedsTimelineSixteenAClaimOrFailAndNoVisit) {
  struct Case {
    const char* name;
    int timeline;
    MissionStatus status;
    bool visited;
    bool dot;
  };
  const Case cases[] = {
      {"timeline 15", 15, MissionStatus::CanClaim, false, false},
      {"claimable", 16, MissionStatus::CanClaim, false, true},
      {"failed", 16, MissionStatus::Fail, false, true},
      {"running", 16, MissionStatus::DidActive, false, false},
      {"tab opened this visit", 16, MissionStatus::CanClaim, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Load();
    w.User().CurrentTimeLine = c.timeline;
    // A claimed mission in another slot must neither raise the dot nor hide the mission in slot 2.
    w.User().AddMission(1, Mission(MissionStatus::Claimed));
    w.User().AddMission(2, Mission(c.status));
    // The visit has to be recorded before the update, which reads it when it sets the badge.
    if (c.visited) w.User().AddClickedTabSession(BadgeType::Mission);
    w.User().UpdateMissionNotify();
    EXPECT_EQ(w.Badge(BadgeType::Mission), c.dot ? 1 : 0);
  }
}

TEST(HeroBadges, TheHeroDotFromTimelineFifteen) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    bool dot;
  };
  // Without 14 in ClickedTab the dot shows for that reason alone. The cases about draws, items and
  // missions therefore add it first, so that only their own cause can raise the dot.
  const Case cases[] = {
      {"timeline 14", [](World& w) { w.User().CurrentTimeLine = 14; }, false},
      {"tab never opened", [](World&) {}, true},
      {"opened before, nothing to do", [](World& w) { w.User().ClickedTab.push_back(14); }, false},
      {"opened this visit", [](World& w) { w.User().AddClickedTabSession(BadgeType::Hero); }, false},
      {"a draw affordable",
       [](World& w) {
         w.User().ClickedTab.push_back(14);
         w.User().SetResource(ResourceID::Essence, 300);
       },
       true},
      {"an item can level up",
       [](World& w) {
         w.User().ClickedTab.push_back(14);
         w.User().OwnedEquipments().Set(DesignTableOf<EquipmentDataConfig>().items[0].id, EqmData(1, 0, false));
       },
       true},
      {"an item can level up but its tab was opened",
       [](World& w) {
         w.User().ClickedTab.push_back(14);
         const EqmInfo& item = DesignTableOf<EquipmentDataConfig>().items[0];
         w.User().OwnedEquipments().Set(item.id, EqmData(1, 0, false));
         // The first item of the table may be a weapon or armor, so the tab to mark as opened is
         // chosen from its type.
         w.User().AddClickedTabSession(item.eqmType == EqmType::Weapon ? BadgeType::Weapon : BadgeType::Armor);
       },
       false},
      {"a claimable mission at timeline 15 does not count",
       [](World& w) {
         w.User().ClickedTab.push_back(14);
         w.User().AddMission(0, Mission(MissionStatus::CanClaim));
       },
       false},
      {"a claimable mission at timeline 16",
       [](World& w) {
         // Missions count from timeline 16, so this case raises the 15 that the loop sets. The
         // case before it has the same mission and stays without a dot.
         w.User().CurrentTimeLine = 16;
         w.User().ClickedTab.push_back(14);
         w.User().AddMission(0, Mission(MissionStatus::CanClaim));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Load();
    w.User().CurrentTimeLine = 15;
    // Runs after the default timeline is set, so a case can replace it, and before the update that
    // reads the state.
    c.change(w);
    w.User().UpdateHeroNotify();
    EXPECT_EQ(w.Badge(BadgeType::Hero), c.dot ? 1 : 0);
    if (c.dot) {
      EXPECT_EQ(w.Badge(BadgeType::Gacha), 1);  // the hero dot refreshes the gacha dot
    }
  }
}
