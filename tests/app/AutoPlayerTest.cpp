/*
 * Runs the auto-player and its battle watch inside a complete host session with a temporary data
 * directory and a fixed clock start. A test writes the player's state directly, lets Play run a
 * number of battles, and checks the reported records or the state left behind. Play hands each
 * finished battle to a callback and, when it gets stuck, returns false with a description in
 * failure. Tests over several starting states build a new session for each case, so nothing
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "app/HostSession.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "engine/ui/Button.h"
#include "fixtures/TempDir.h"
#include "rules/Equipment/EquipmentEngageData.h"
#include "startup/RootScene.h"

namespace {

HostOptions OptionsIn(const fixtures::TempDir& dir) {
  HostOptions options;
  options.dataDir = (dir / "data").string();
  return options;
}

// Starts the session before each test body, so the bodies can use Player::CurrentUser() at once.
class AutoPlayerTest : public testing::Test {
 protected:
  AutoPlayerTest() {
    std::string failure;
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    // A failed start is therefore reported, but the test body still runs.
    EXPECT_TRUE(session.StartUp(failure)) << failure;
  }
  // Declared before session, which needs the path: members are built in this order and destroyed
  // in reverse, so the directory outlives the session using it.
  fixtures::TempDir dir;
  HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
};

TEST_F(AutoPlayerTest, ABattleIsReportedOnceTheGameIsBackInTheLobby) {
  UserInfo& user = Player::CurrentUser();
  user.CurrentTimeLine = 1;
  // The player's age (1) and the enemy's (2) differ on purpose, so a record that mixed them up
  // would fail below.
  user.CurPlayerAgeIndex = 1;
  user.curEnemyAgeIndex = 2;
  user.SetResource(ResourceID::Coin, 100);
  auto& fight = GameServices::Instance();
  BattleWatch watch;
  fight.SetGameState(GameState::Battle);
  EXPECT_FALSE(watch.Observe());
  EXPECT_TRUE(watch.InBattle());
  // Ninety steps make the 1.5 seconds expected below, at sixty steps a second.
  for (int i = 0; i < 90; ++i) session.Step();
  fight.isWin = true;
  fight.SetGameState(GameState::EndGame);
  EXPECT_FALSE(watch.Observe());
  // This further second passes after the end of the fight and must not count: the duration stays
  // near 1.5, not 2.5.
  for (int i = 0; i < 60; ++i) session.Step();
  // The coins change only after the fight has ended, so the expected 40 shows that they are read
  // on the return to the lobby. The 100 in the player's purse must not appear.
  user.SetResource(ResourceID::CoinInGame, 40);
  EXPECT_FALSE(watch.Observe()) << "the coins may still be doubled";
  fight.SetGameState(GameState::Lobby);
  auto record = watch.Observe();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->kind, "campaign");
  EXPECT_TRUE(record->won);
  // The record's age is that of the enemy; the player's own is in playerAge.
  EXPECT_EQ(record->age, 2);
  EXPECT_EQ(record->timeline, 1);
  EXPECT_EQ(record->playerAge, 1);
  EXPECT_NEAR(record->seconds, 1.5f, 0.02f);
  EXPECT_EQ(record->coins, 40);
  EXPECT_FALSE(watch.InBattle());
  // Still in the lobby, a second look yields nothing, so one battle cannot be reported twice.
  EXPECT_FALSE(watch.Observe());
}

TEST_F(AutoPlayerTest, ClosesWhatOpensAndReportsTheScreenItIsStuckOn) {
  session.root().Register("OfferPopup", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<engine::Controller>();
    // The popup gets a close button and nothing else, so closing it is all the player can do with
    // it.
    popup->closeButton = engine::GameObject::Create("CloseButton", root.transform())->AddComponent<engine::Button>();
    return popup;
  });
  session.root().ShowPopup("OfferPopup");
  // A battle screen with nothing on it: the battle started from the battle page never ends.
  session.root().Register("BattleScene",
                          [](engine::GameObject& root) { return root.AddComponent<engine::Controller>(); });
  AutoPlayer player(session);
  std::string failure;
  int battles = 0;
  EXPECT_FALSE(player.Play(
      1, [&](BattleRecord) { ++battles; }, failure));
  EXPECT_EQ(battles, 0);
  // The failure must come from the battle screen alone: the popup opened beforehand has to be gone
  // by now.
  EXPECT_FALSE(session.root().TopPopup());
  // The screen it is stuck on is printed.
  EXPECT_EQ(failure.rfind("no battle ended in 1800 game seconds, on this screen:\n== ", 0), 0u) << failure;
}

// With 5000 coins the player can pay the 3000 for evolving, and the rest goes with the reset,
// which leaves one unit and food level 1. With 2000 it cannot evolve: the units take 400 + 1200 =
// 1600, and 400 remain for food levels.
TEST(AutoPlayerHomeTest, EvolvesBeforeItSpendsTheCoinsOnUnitsAndUpgrades) {
  struct Case {
    std::int64_t coins;
    int ageFought;  // the player's own age in the battle after the visit home
    bool unitsBought, upgraded;
  };
  // Evolving (3000 coins) starts the coins and levels over; 2000 coins buy both locked units (400, 1200) and food
  // levels with the rest.
  for (const Case& c : {Case{5000, 2, false, false}, Case{2000, 1, true, true}}) {
    fixtures::TempDir dir;
    HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
    std::string failure;
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    UserInfo& user = Player::CurrentUser();
    user.SetResource(ResourceID::Coin, c.coins);
    if (user.luckyWheelData) user.luckyWheelData->freeSpinNumber = 0;  // its prize would add coins
    AutoPlayer player(session);
    std::vector<BattleRecord> records;
    ASSERT_TRUE(player.Play(
        1, [&](BattleRecord r) { records.push_back(r); }, failure))
        << failure;
    // The single record describes the battle after the visit home, so its playerAge shows whether
    // the player evolved before fighting.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].playerAge, c.ageFought) << c.coins;
    int unlocked = 0;
    for (auto& [unit, isUnlocked] : user.CurrentUnits) unlocked += isUnlocked ? 1 : 0;
    // One unit is unlocked from the start, so buying both locked ones gives 3.
    EXPECT_EQ(unlocked, c.unitsBought ? 3 : 1) << c.coins;
    EXPECT_EQ(user.CurFoodLevel > 1, c.upgraded) << c.coins;
  }
}

TEST_F(AutoPlayerTest, EntersTheDungeonsInTurnWithKeysBetweenCampaignBattles) {
  UserInfo& user = Player::CurrentUser();
  user.CurrentTimeLine = 15;  // every dungeon card is unlocked
  for (ResourceID key : {ResourceID::ZombieKey, ResourceID::LegendKey, ResourceID::BossKey}) user.SetResource(key, 5);
  AutoPlayer player(session);
  std::vector<std::string> kinds;
  std::string failure;
  // The event runs from the third timeline: the side trips take turns between it and the dungeons.
  ASSERT_TRUE(player.Play(
      12, [&](BattleRecord r) { kinds.push_back(r.kind); }, failure))
      << failure;
  // Campaign battles alternate with side trips, so twelve battles hold six trips. Half of them go
  // to the event, which leaves three for the dungeons, one of each kind.
  std::vector<std::string> dungeons;
  for (const std::string& kind : kinds)
    if (kind != "campaign" && kind != "monster") dungeons.push_back(kind);
  // Only the dungeons are compared, but the message prints the whole sequence, which shows where a
  // turn went wrong.
  EXPECT_EQ(dungeons, (std::vector<std::string>{"zombie", "legend", "boss"})) << testing::PrintToString(kinds);
}

TEST_F(AutoPlayerTest, WithoutKeysItLeavesTheDungeonsToTheAdEntries) {
  // Timeline 2 is below the opening of the event, so with no keys there is no side trip left and
  // all three battles are campaign ones.
  Player::CurrentUser().CurrentTimeLine = 2;
  AutoPlayer player(session);
  std::vector<std::string> kinds;
  std::string failure;
  ASSERT_TRUE(player.Play(
      3, [&](BattleRecord r) { kinds.push_back(r.kind); }, failure))
      << failure;
  EXPECT_EQ(kinds, (std::vector<std::string>{"campaign", "campaign", "campaign"}));
}

TEST_F(AutoPlayerTest, PlaysOneEventBattleBetweenCampaignBattles) {
  Player::CurrentUser().CurrentTimeLine = 3;  // the event opens at the third timeline
  AutoPlayer player(session);
  std::vector<std::string> kinds;
  std::string failure;
  ASSERT_TRUE(player.Play(
      4, [&](BattleRecord r) { kinds.push_back(r.kind); }, failure))
      << failure;
  // This player has no dungeon keys either, so the event takes both side trips.
  EXPECT_EQ(kinds, (std::vector<std::string>{"campaign", "monster", "campaign", "monster"}));
}

TEST_F(AutoPlayerTest, TakesTheDailyRewardsBeforeTheNextBattle) {
  UserInfo& user = Player::CurrentUser();
  user.BattleCount = 4;  // both home buttons show once the fifth battle is over
  user.ProcessData();
  // These checks make sure that there is something to take; otherwise the expectations at the end
  // could hold without the player doing anything.
  ASSERT_TRUE(user.luckyWheelData);
  ASSERT_GT(user.luckyWheelData->freeSpinNumber, 0);
  ASSERT_TRUE(user.SeventDayLoginHasNotify());
  // Kept from before the play, because claiming the reward moves the day on by one.
  const int day = user.SeventDayLoginGetDay();
  AutoPlayer player(session);
  std::string failure;
  // Two battles are needed: the first raises the count from 4 to 5, and the visit home before the
  // second finds the buttons.
  ASSERT_TRUE(player.Play(
      2, [](BattleRecord) {}, failure))
      << failure;
  EXPECT_EQ(user.luckyWheelData->freeSpinNumber, 0);
  EXPECT_FALSE(user.SeventDayLoginHasNotify());
  EXPECT_EQ(user.SeventDayLoginGetDay(), day + 1);
}

TEST(AutoPlayerHomeTest, OpensTheDailyRewardsOnlyWhileTheyHoldSomethingToTake) {
  struct Case {
    Persona persona;
    int adSpins;
    bool wheelOpened;
  };
  // The day's free spin and login claim are taken; an ad spin is left, for those who watch ads.
  for (const Case& c : {Case{Persona::Free, 1, false}, Case{Persona::Ads, 1, true}, Case{Persona::Ads, 0, false}}) {
    fixtures::TempDir dir;
    HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
    std::string failure;
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    UserInfo& user = Player::CurrentUser();
    user.BattleCount = 4;  // both home buttons show
    user.ProcessData();
    ASSERT_TRUE(user.luckyWheelData);
    user.luckyWheelData->freeSpinNumber = 0;
    user.luckyWheelData->adsSpinNumber = c.adSpins;
    // Claimed in advance, so the login popup has nothing to offer and must stay unopened in all
    // three cases.
    user.SeventDayLoginReceiveReward();
    AutoPlayer player(session, {0, c.persona});
    ASSERT_TRUE(player.Play(
        2, [](BattleRecord) {}, failure))
        << failure;
    // A popup's controller is made at its first open.
    EXPECT_EQ(session.root().Find("LuckyWheelPopup") != nullptr, c.wheelOpened) << c.adSpins;
    // The ads persona uses its one spin and ends at 0. The free persona leaves the spin at 1, and
    // in the last case there was none to use.
    EXPECT_EQ(user.luckyWheelData->adsSpinNumber, c.wheelOpened ? 0 : c.adSpins);
    EXPECT_EQ(session.root().Find("SevenDayLoginPopup"), nullptr);
  }
}

TEST(AutoPlayerHomeTest, FillsTheSkillSlotsTheTimelineOpensWithoutSwappingTheEquippedOut) {
  struct Case {
    int timeline;
    std::vector<int> equipped;  // after two visits home
  };
  const int freeze = static_cast<int>(SkillType::Freeze), meteor = static_cast<int>(SkillType::Meteor);
  // One slot up to timeline 5, where equipping the other skill would replace the one worn; three from timeline 9.
  for (const Case& c : {Case{5, {freeze}}, Case{9, {freeze, meteor}}}) {
    fixtures::TempDir dir;
    HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
    std::string failure;
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    UserInfo& user = Player::CurrentUser();
    user.CurrentTimeLine = c.timeline;
    user.UnlockSkills.Set(freeze, SkillData(0, 0));
    user.UnlockSkills.Set(meteor, SkillData(0, 0));
    // Both skills are unlocked but only this one is worn, so the other has to be added by the
    // player itself.
    user.activeSkills = {freeze};
    AutoPlayer player(session);
    ASSERT_TRUE(player.Play(
        2, [](BattleRecord) {}, failure))
        << failure;
    // At timeline 5 the only slot is taken and keeps its skill. At timeline 9 the second skill is
    // added behind the first, and the third slot stays empty because no other skill is unlocked.
    EXPECT_EQ(user.activeSkills, c.equipped) << c.timeline;
  }
}

TEST(AutoPlayerHomeTest, LooksForAHeroToPutInBattleOnlyWhenOneIsFreeToFight) {
  constexpr int hero = 3000001;
  for (HeroStatus status : {HeroStatus::Available, HeroStatus::Mission}) {
    fixtures::TempDir dir;
    HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
    std::string failure;
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    // The two rounds differ only in this status, so it alone decides whether the hero's page gets
    // opened.
    Player::CurrentUser().heroData.Set(hero, HeroData(status));
    AutoPlayer player(session);
    ASSERT_TRUE(player.Play(
        1, [](BattleRecord) {}, failure))
        << failure;
    // A hero's page, where the button that puts it in battle is, is made at its first open: a hero away on a
    // mission has no such button, so its page is not opened.
    EXPECT_EQ(session.root().Find("HeroEngagementPopup") != nullptr, status == HeroStatus::Available);
  }
}

TEST_F(AutoPlayerTest, WearsTheBestFreeItemInEachSlotAndLevelsUpAnItemHoldingItsFragments) {
  constexpr int GreyWeapon = 10101, BlueWeapon = 11101, GoldWeapon = 13101, GreyArmor = 10201;
  UserInfo& user = Player::CurrentUser();
  for (int id : {GreyWeapon, BlueWeapon, GoldWeapon, GreyArmor}) user.AddEqm(id, 0);
  user.AddEqm(GreyArmor, 1);  // the fragment of its first level
  // The play starts with the weakest weapon in the main slot, the best one in the sub slot and the
  // armor owned but not worn.
  user.AssignEquipmentToHero({EqmSlotType::MainWeapon, GreyWeapon});
  user.AssignEquipmentToHero({EqmSlotType::SubWeapon, GoldWeapon});
  AutoPlayer player(session);
  std::string failure;
  ASSERT_TRUE(player.Play(
      1, [](BattleRecord) {}, failure))
      << failure;
  // Gold ranks highest but is not free, so blue is the best choice left for this slot.
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::MainWeapon), BlueWeapon) << "the gold one is worn in the other slot";
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::SubWeapon), GoldWeapon);
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::Armor), GreyArmor);
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::Helmet), 0) << "no helmet owned";
  // The armor holds the one fragment its first level needs and rises to 1; the grey weapon has
  // none and stays at 0.
  EXPECT_EQ(user.OwnedEquipments().Find(GreyArmor)->level, 1);
  EXPECT_EQ(user.OwnedEquipments().Find(GreyWeapon)->level, 0);
}

TEST_F(AutoPlayerTest, ANewPlayerReachesTheSecondAgeOfTheFirstTimelineWithinThirtyBattles) {
  AutoPlayer player(session);
  std::string failure;
  int battles = 0;
  bool reached = false;
  // Battles are played one per call so that the loop can stop at the first success. The same
  // player object is kept, so whatever it remembers carries over between calls.
  while (!reached && battles < 30) {
    ASSERT_TRUE(player.Play(
        1,
        [&](BattleRecord r) {
          ++battles;
          // The timeline is checked too, so that the second age of a later timeline does not count
          // as success.
          reached = r.timeline == 1 && r.playerAge == 2;
        },
        failure))
        << failure;
  }
  EXPECT_TRUE(reached) << "after " << battles << " battles";
}

}  // namespace
