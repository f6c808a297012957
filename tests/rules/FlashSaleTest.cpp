/*
 * Checks when limited-time offers start, end, pop up again or refuse to start. Each test sets the
 * game clock, puts the player's records and loss count into a state and then calls the UserInfo
 * checks. Those checks have effects: a success can write the offer's record in FlashSaleSaveData
 * and change the shared loss count, so the order of calls matters and a second call may answer
 * differently. Times are half-open: an offer of 86,400 s still runs at second 86,399 and has ended
 * at 86,400.
 */
#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "core/Data/RecordHooks.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Constants/NT.h"

using namespace rules_test;

namespace {

// Shipped offer rows: One 501 and Two 502 last 86,400 s, Three 503 172,800 s, the timeline offer 510 86,400 s; the
// rune offers carry the rune's id (30201 Purple, 30301 Gold, 86,400 s); the premium skill offer 702 sells skill 2 for
// 172,800 s.
constexpr int One = 501;
constexpr int Two = 502;
constexpr int Three = 503;
constexpr int TimelineOffer = 510;
constexpr int PurpleRune = 30201;
constexpr int GoldRune = 30301;
constexpr int GreyRune = 30001;
constexpr int PremiumSkill = 702;
constexpr int PremiumSkillId = 2;
// Far enough from 0 that Start - DaySeconds is still a positive time.
constexpr std::int64_t Start = 1000000;

// Offers started by their own check are recorded as shown at once, hence the default; a false mark
// means that a popup is still due.
FlashSaleData Started(std::int64_t at, bool shown = true) {
  return FlashSaleData(at, shown, FlashSalePackType::Unique, false);
}

// The battle tab's checks after a campaign battle, in its order, each whatever the others returned.
std::vector<bool> AfterBattleChecks(UserInfo& u) {
  // A braced list evaluates its elements from left to right, so One gets the first look at the
  // loss count, then Two, then Three.
  return {u.CanRePopupFlashSaleOne(), u.CanTriggerFlashSaleTwo(), u.CanTriggerFlashSaleThree()};
}

// The fight state's previous game state for the time of a test.
class PreviousGameState {
 public:
  explicit PreviousGameState(GameState state) {
    // The hook reads value through this, so a test can change value midway and the rules see it.
    // The object must stay in place while the hook is installed.
    RecordHooks::PreGameState = [this] { return value; };
    value = state;
  }
  // Puts in a hook that does not refer to this object, which is about to end, and leaves Lobby as
  // the answer for later tests.
  ~PreviousGameState() {
    RecordHooks::PreGameState = [] { return GameState::Lobby; };
  }
  GameState value;
};

}  // namespace

TEST(OfferTwo, StartsADayAfterOneUnlessOneWasBought) {
  struct Case {
    bool oneBought;
    std::int64_t after;
    bool starts;
  };
  const Case cases[] = {
      {false, 86399, false},
      {false, 86400, true},
      {false, 10 * DaySeconds, true},  // One need not be running any more
      {true, 10 * DaySeconds, false},
  };
  // A new World for each case keeps records and the loss count from carrying over.
  for (const Case& c : cases) {
    World w;
    w.Load();
    UserInfo& u = w.User();
    SetGameSeconds(Start);
    // The start of One sets the stamp from which Two's day is measured, and it puts the loss count
    // at 3.
    ASSERT_TRUE(u.CanTriggerFlashSaleOne());
    ASSERT_FALSE(u.CanTriggerFlashSaleOne());  // once in the player's life
    EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 3);
    u.FlashSaleSaveData().Find(One)->isPurchased = c.oneBought;
    // Cleared so that the 3 expected below can only come from the start of Two.
    u.userFlashSaleData.LoseBattleCount = 0;
    SetGameSeconds(Start + c.after);
    // Counting begins after One has started, so the posts counted are those around Two's check.
    PostCounter offerEvents{std::string(NT::UpdateFlashSaleEvent)};

    EXPECT_EQ(u.CanTriggerFlashSaleTwo(), c.starts) << c.after;

    EXPECT_EQ(offerEvents.count, c.starts ? 1 : 0) << c.after;  // the battle page's button shows at once

    const FlashSaleData* two = u.FlashSaleSaveData().Find(Two);
    if (c.starts) {
      ASSERT_NE(two, nullptr);
      EXPECT_EQ(*two, Started(Start + c.after));
      EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 3);
    } else {
      EXPECT_EQ(two, nullptr) << c.after;
    }
  }
}

TEST(OfferTwo, IsShownAgainAfterMoreThanSevenLossesOnlyWhileItRuns) {
  struct Case {
    std::int64_t after;  // since Two started
    int losses;
    bool bought;
    bool shown;
    int lossesAfter;
  };
  const Case cases[] = {
      {86399, 8, false, true, 0},  // the last second of the offer
      {86400, 8, false, false, 8},
      {100, 7, false, false, 7},
      {100, 12, true, false, 12},
  };
  for (const Case& c : cases) {
    World w;
    w.Load();
    UserInfo& u = w.User();
    // A bought One blocks the first start of Two, yet the first case still shows Two again: a
    // re-show goes by Two's own record.
    u.FlashSaleSaveData().Set(One, FlashSaleData(Start - DaySeconds, true, FlashSalePackType::Unique, true));
    u.FlashSaleSaveData().Set(Two, FlashSaleData(Start, true, FlashSalePackType::Unique, c.bought));
    u.userFlashSaleData.LoseBattleCount = c.losses;
    SetGameSeconds(Start + c.after);

    // Eight losses pass the limit and seven do not. A refusal leaves the count as it was, for
    // example at 8 when the offer has just ended.
    EXPECT_EQ(u.CanTriggerFlashSaleTwo(), c.shown) << c.after;
    EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, c.lossesAfter) << c.after;
    // A re-show clears the flag, so the popup is due again; a refusal leaves it set.
    EXPECT_EQ(u.FlashSaleSaveData().Find(Two)->isTriggered, !c.shown) << c.after;
  }
}

TEST(OfferReShow, TheFirstRunningOfferOfTheBattleTabReArmsAndTakesTheCount) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.FlashSaleSaveData().Set(One, Started(Start));
  u.FlashSaleSaveData().Set(Two, Started(Start + DaySeconds));
  u.FlashSaleSaveData().Set(Three, Started(Start + DaySeconds));
  SetGameSeconds(Start + DaySeconds + 100);  // One has ended, Two and Three run
  u.userFlashSaleData.LoseBattleCount = 8;

  // Two is checked before Three and resets the 8 losses to 0, so Three finds too few in the same
  // round and keeps its flag.
  EXPECT_EQ(AfterBattleChecks(u), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 0);
  EXPECT_TRUE(u.FlashSaleSaveData().Find(Three)->isTriggered);

  // Three's popup is not shown yet; Two's popup was shown.
  u.FlashSaleSaveData().Find(Two)->isTriggered = true;
  // Eight more losses carry the count from 0 past the limit of seven again.
  for (int loss = 0; loss < 8; ++loss) u.ProcessLoseBattle(false);
  // Three began at Start + 1 day and lasts two days, so it runs until Start + 3 days and is the
  // only one left to take the count.
  SetGameSeconds(Start + 2 * DaySeconds);  // Two has ended as well
  EXPECT_EQ(AfterBattleChecks(u), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 0);
}

TEST(OfferThree, NeedsOneBoughtAndALossInALaterTimelineInThisRun) {
  struct Case {
    bool oneBought;
    int lossTimeline;  // 0: no loss
    bool starts;
  };
  // Each refusal lacks one condition: One not bought, a loss in timeline 1, or no loss at all.
  const Case cases[] = {{true, 2, true}, {false, 2, false}, {true, 1, false}, {true, 0, false}};
  for (const Case& c : cases) {
    World w;
    w.Load();
    UserInfo& u = w.User();
    SetGameSeconds(Start);
    // One is only 10 s old: unlike Two, Three has no day to wait for.
    u.FlashSaleSaveData().Set(One, FlashSaleData(Start - 10, true, FlashSalePackType::Unique, c.oneBought));
    if (c.lossTimeline) {
      u.CurrentTimeLine = c.lossTimeline;
      u.ProcessLoseBattle(false);
    }
    // Read after the loss, which moves the count itself. Starting Three must leave the count
    // alone, whereas One and Two set it to 3.
    const int losses = u.userFlashSaleData.LoseBattleCount;
    PostCounter offerEvents{std::string(NT::UpdateFlashSaleEvent)};

    EXPECT_EQ(u.CanTriggerFlashSaleThree(), c.starts);

    EXPECT_EQ(offerEvents.count, c.starts ? 1 : 0);
    EXPECT_EQ(u.FlashSaleSaveData().Contains(Three), c.starts);
    if (c.starts) {
      EXPECT_EQ(*u.FlashSaleSaveData().Find(Three), Started(Start));
    }
    EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, losses);
  }
}

TEST(TimelineOffer, StartsOnceInEachTimelineFromTheSecondAfterALostBattle) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  PreviousGameState previous{GameState::EndGame};
  SetGameSeconds(Start);
  // The argument says whether the battle was won. These three refusals break one condition each:
  // the timeline, the result and the previous game state.
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(false));  // timeline 1
  u.CurrentTimeLine = 2;
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(true));  // a win
  previous.value = GameState::Lobby;
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(false));  // not right after a battle
  EXPECT_FALSE(u.FlashSaleSaveData().Contains(TimelineOffer));

  previous.value = GameState::EndGame;
  EXPECT_TRUE(u.CanTriggerFlashSaleTimeline(false));
  EXPECT_EQ(*u.FlashSaleSaveData().Find(TimelineOffer), Started(Start));
  // Once started in a timeline, the offer is refused alike while it runs, after it has ended and
  // after a purchase.
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(false));
  SetGameSeconds(Start + 2 * DaySeconds);  // ended
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(false));
  u.FlashSaleSaveData().Find(TimelineOffer)->isPurchased = true;
  EXPECT_FALSE(u.CanTriggerFlashSaleTimeline(false));

  u.isLoseTimeline = true;
  u.TravelTimeline();
  EXPECT_FALSE(u.isLoseTimeline);
  // Travelling keeps the record and its old stamp but clears the shown and purchased marks, which
  // opens the offer for another start.
  EXPECT_EQ(*u.FlashSaleSaveData().Find(TimelineOffer), Started(Start, false));
  SetGameSeconds(Start + 3 * DaySeconds);
  EXPECT_TRUE(u.CanTriggerFlashSaleTimeline(false));
  // The restart must write a new stamp; measured from the old one, three days back, the offer
  // would already be over.
  EXPECT_EQ(*u.FlashSaleSaveData().Find(TimelineOffer), Started(Start + 3 * DaySeconds));
  EXPECT_TRUE(u.FlashSaleSaveData().Find(TimelineOffer)->IsFlashSalePackActive(86400));
}

TEST(RuneOffers, EachPurpleOrGoldRuneGetsOneOfferInItsLife) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  SetGameSeconds(Start);
  u.UpdateRuneFlashSale(GreyRune);
  EXPECT_TRUE(u.FlashSaleSaveData().empty());
  u.UpdateRuneFlashSale(PurpleRune);
  // Drawing the rune only records and lists the offer, still unshown; the popup waits for
  // CanTriggerFlashSalePurple.
  EXPECT_EQ(*u.FlashSaleSaveData().Find(PurpleRune), FlashSaleData(Start, false, FlashSalePackType::Purple, false));
  EXPECT_EQ(u.PurpleRuneFlashSale, std::vector<int>{PurpleRune});
  int runeId = -1;
  EXPECT_TRUE(u.CanTriggerFlashSalePurple(runeId));
  EXPECT_EQ(runeId, PurpleRune);
  EXPECT_FALSE(u.CanTriggerFlashSaleGold(runeId));
  // A refusal overwrites the id with 0, so the purple rune's id from the earlier call cannot be
  // taken for a gold offer.
  EXPECT_EQ(runeId, 0);

  SetGameSeconds(Start + 10);
  u.UpdateRuneFlashSale(GoldRune);
  EXPECT_EQ(u.GoldRuneFlashSale, std::vector<int>{GoldRune});
  u.FlashSaleSaveData().Find(PurpleRune)->isTriggered = true;  // its popup was shown
  EXPECT_FALSE(u.CanTriggerFlashSalePurple(runeId));

  // A day later the purple offer has ended; drawing the rune again starts nothing new.
  SetGameSeconds(Start + DaySeconds);
  u.UpdateRuneFlashSale(PurpleRune);
  // The record that already exists blocks a restart even after the offer's end, so the stamp stays
  // at Start.
  EXPECT_EQ(u.FlashSaleSaveData().Find(PurpleRune)->triggerStamp, Start);
  // Both lists are wrong before the session starts: one holds an ended offer, the other misses a
  // running one. The outcome shows that StartNewSession rebuilds them from the saved records and
  // the clock.
  u.PurpleRuneFlashSale = {PurpleRune};
  u.GoldRuneFlashSale.clear();
  u.StartNewSession();
  EXPECT_TRUE(u.PurpleRuneFlashSale.empty());
  EXPECT_EQ(u.GoldRuneFlashSale, std::vector<int>{GoldRune});  // until Start + 10 + 86,400
}

TEST(PremiumOffers, TheSkillOfferStartsOnceForASkillNotOwnedAndTheHeroOfferNever) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  SetGameSeconds(Start);
  // An entry in UnlockSkills counts as owned even with both values at 0.
  u.UnlockSkills.Set(PremiumSkillId, SkillData(0, 0));
  EXPECT_FALSE(u.CanTriggerFlashSalePremiumSkill());
  EXPECT_FALSE(u.FlashSaleSaveData().Contains(PremiumSkill));
  EXPECT_FALSE(u.CheckFlashSalePremiumActive(PremiumSkill));

  u.UnlockSkills.Remove(PremiumSkillId);
  EXPECT_TRUE(u.CanTriggerFlashSalePremiumSkill());
  EXPECT_EQ(*u.FlashSaleSaveData().Find(PremiumSkill), Started(Start));
  EXPECT_FALSE(u.CanTriggerFlashSalePremiumSkill());
  SetGameSeconds(Start + 172799);
  EXPECT_TRUE(u.CheckFlashSalePremiumActive(PremiumSkill));
  // Owning the skill hides the offer although one second of its time is left.
  u.UnlockSkills.Set(PremiumSkillId, SkillData(1, 0));  // the skill was bought
  EXPECT_FALSE(u.CheckFlashSalePremiumActive(PremiumSkill));
  // Taken away again so that the next refusal can only come from the time.
  u.UnlockSkills.Remove(PremiumSkillId);
  SetGameSeconds(Start + 172800);
  EXPECT_FALSE(u.CheckFlashSalePremiumActive(PremiumSkill));

  EXPECT_FALSE(u.CheckFlashSalePremiumActive(GameConfigUtils::FLASH_SALE_PREMIUM_HERO));  // never started
}
