/*
 * Checks the seven-day login reward from the date rules in the user record up to the calendar's
 * rows, its home-screen button and the rune reveal. Tests seed a player through Start or
 * StartGame, jump the clock with ResumeAfter or let it run with Pass, and then read labels,
 * sprites and the record. SevenDayLoginCount ties the parts together: a claim raises it, and it
 * decides which row comes next, which are taken and when the button goes away. Days count from 1
 * in Row and on screen, but from 0 in the popup's list and the reward table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/SceneName.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Reward/RuneRewardPopup.h"
#include "popups/SevenDayLogin/SevenDayLoginButton.h"
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/RuneDataConfig.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The calendar on the real home screen; the game clock starts at 2024-03-01 00:00 UTC.
class SevenDayLoginTest : public fixtures::ScreenTest {
 protected:
  // A player who fought enough battles, `claimed` rewards taken, the last one `daysAgo` game days back.
  void Start(int claimed = 0, int daysAgo = 1) {
    // Five battles are enough for the button to show. With no claims the stamp keeps its
    // new-record value; with the defaults claimed = 1 and daysAgo = 1 it lies on the previous
    // date, so day 2 can be claimed at once.
    StartGame([claimed, daysAgo](UserInfo& user) {
      user.BattleCount = 5;
      user.SevenDayLoginCount = claimed;
      if (claimed > 0) user.TimeSevenDayLoginReceived = TimeManager::Now().AddDays(-daysAgo);
    });
  }
  // The true argument includes inactive objects, because tests also ask about the button while it
  // is hidden from the player.
  SevenDayLoginButton* Button() const { return Home()->root()->GetComponentInChildren<SevenDayLoginButton>(true); }
  SevenDayLoginPopup* Calendar() const {
    return root->Find<SevenDayLoginPopup>(std::string(SceneName::SevenDayLoginPopup));
  }
  bool CalendarOpen() const { return root->IsPopupOpen(std::string(SceneName::SevenDayLoginPopup)); }
  // The day must be 1 to 7: Row(7) reads dayItems[6], while day 0 would turn into a huge index in
  // the cast.
  SevenDayLoginItem* Row(int day) const { return Calendar()->dayItems[static_cast<std::size_t>(day - 1)].Get(); }
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  void OpenCalendar() {
    ASSERT_TRUE(Tap(Button()->sevenDayLoginButton.Get()));
    Frame();
    ASSERT_TRUE(CalendarOpen());
  }
  // One frame, the clock moving with it, so countdowns of game seconds stay on the clock's seconds.
  void Frame() { Pass(Seconds(engine::Engine::kDefaultDelta)); }
  static engine::Sprite Sprite(std::string_view name) { return IconHelper::GetButtonSprite(std::string(name)); }
};

TEST_F(SevenDayLoginTest, ADayIsClaimableOncePerGameDateWithMissedDaysSkippedOver) {
  Start();
  UserInfo& user = User();
  EXPECT_TRUE(user.SeventDayLoginHasNotify());  // a new record's stamp is the game epoch
  EXPECT_EQ(user.SeventDayLoginGetDay(), 1);

  // The claim comes one minute before midnight, so the next claim two minutes later proves that a
  // change of date is what counts, not 24 hours since the last one.
  ResumeAfter(hours(23) + minutes(59));
  user.SeventDayLoginReceiveReward();
  EXPECT_FALSE(user.SeventDayLoginHasNotify());
  // One minute is left of the first day and six whole days follow: 60 + 518400 = 518460 seconds,
  // give or take one.
  EXPECT_NEAR(user.SeventDayLoginGetTimeLeft(), 60 + 6 * 86400, 1);  // to the end of the seventh day from the first
  ResumeAfter(minutes(2));                                           // 00:01 of the next date
  EXPECT_TRUE(user.SeventDayLoginHasNotify());
  EXPECT_EQ(user.SeventDayLoginGetDay(), 2);
  user.SeventDayLoginReceiveReward();

  // The clock goes from 2 March 00:01 to 6 March 00:01. The next reward is still day 3, because
  // the day follows the number of claims made and not the dates gone by.
  ResumeAfter(hours(24 * 4));  // three dates without a claim
  EXPECT_TRUE(user.SeventDayLoginHasNotify());
  EXPECT_EQ(user.SeventDayLoginGetDay(), 3);
}

TEST_F(SevenDayLoginTest, AfterAClaimTheRowsShowTakenDaysTomorrowsCountdownAndLockedDays) {
  Start(1);
  EXPECT_TRUE(Button()->IsShownToPlayer());
  EXPECT_TRUE(Button()->goLight->activeSelf());
  EXPECT_FALSE(Button()->goTime->activeSelf());
  // At 20:00 four hours remain until midnight, which the row shows as "04h 00m" and the button as
  // "04:00:00" once day 2 is claimed.
  ResumeAfter(hours(20));
  OpenCalendar();
  EXPECT_EQ(Row(1)->txtBtClaim->text, "Claimed");
  EXPECT_EQ(Row(2)->txtBtClaim->text, "Claim");
  EXPECT_EQ(Row(2)->imgButton->sprite, Sprite(ButtonName::YELLOW_BUTTON));
  EXPECT_EQ(Row(2)->txtDay->text, "Day 2");
  EXPECT_EQ(Row(2)->txtQuantity->text, "2");

  // Read before the tap, so the check measures the gain and not the total the player happens to
  // own.
  const std::int64_t keys = User().GetResource(ResourceID::ZombieKey);
  ASSERT_TRUE(Tap(Row(2)->btClaim.Get()));  // day 2: two zombie keys
  Frame();
  EXPECT_EQ(User().GetResource(ResourceID::ZombieKey), keys + 2);
  EXPECT_EQ(User().SevenDayLoginCount, 2);
  EXPECT_EQ(Row(1)->txtBtClaim->text, "Claimed");
  EXPECT_EQ(Row(2)->txtBtClaim->text, "Claimed");
  EXPECT_EQ(Row(2)->imgButton->sprite, Sprite(ButtonName::GREY_BUTTON));
  EXPECT_EQ(Row(3)->txtBtClaim->text, "04h 00m");
  EXPECT_EQ(Row(3)->imgButton->sprite, Sprite(ButtonName::GREY_BUTTON));
  for (int day = 4; day <= 7; ++day) EXPECT_EQ(Row(day)->txtBtClaim->text, "Locked") << day;
  EXPECT_FALSE(Button()->goLight->activeSelf());
  EXPECT_TRUE(Button()->goTime->activeSelf());
  EXPECT_EQ(Button()->txtTime->text, "04:00:00");

  struct TapCase {
    int day;
    std::vector<std::string> toasts;
  };
  // After two claims these taps meet each kind of row: taken (1 and 2), counting down (3) and
  // locked (5). The countdown row expects no toast, hence its empty list.
  const std::vector<TapCase> taps = {{1, {"You already took this reward."}},
                                     {2, {"You already took this reward."}},
                                     {3, {}},
                                     {5, {"This day is not open yet."}}};
  for (const TapCase& tap : taps) {
    SCOPED_TRACE(tap.day);
    Pass(seconds(5));  // the toasts before have gone
    ASSERT_TRUE(ToastTexts().empty());
    ASSERT_TRUE(Tap(Row(tap.day)->btClaim.Get()));
    Frame();
    EXPECT_EQ(ToastTexts(), tap.toasts);
  }
  // None of the four taps may have claimed anything.
  EXPECT_EQ(User().SevenDayLoginCount, 2);
}

TEST_F(SevenDayLoginTest, AtMidnightTomorrowsRowOpensAndTheButtonLightsUp) {
  Start(1, 1);
  // The clock stands at 23:59:40, so 20 seconds are left after the claim and 10 after the first
  // wait, on the row and the button alike.
  ResumeAfter(hours(23) + minutes(59) + seconds(40));
  OpenCalendar();
  ASSERT_TRUE(Tap(Row(2)->btClaim.Get()));
  Frame();
  EXPECT_EQ(Row(3)->txtBtClaim->text, "00m 20s");
  EXPECT_TRUE(Row(3)->IsLocked());
  Pass(seconds(10));
  EXPECT_EQ(Row(3)->txtBtClaim->text, "00m 10s");
  EXPECT_EQ(Button()->txtTime->text, "00:00:10");
  // The extra 100 ms carries the clock past midnight, so the result does not hang on the exact
  // boundary.
  Pass(seconds(10) + std::chrono::milliseconds(100));
  EXPECT_EQ(Row(3)->txtBtClaim->text, "Claim");
  EXPECT_TRUE(Row(3)->CanReceived());
  EXPECT_TRUE(Button()->goLight->activeSelf());
  EXPECT_FALSE(Button()->badge->IsHidden());
}

TEST_F(SevenDayLoginTest, AThreeRuneRewardOpensTheRuneRevealWithThreeRunesOfItsRarity) {
  Start(2);
  // Two rewards are taken, so day 3 is next, at index 2 of the table. The asserts pin its entry
  // first: changed table data then fails here and not as a puzzling mismatch in the reveal.
  const auto& day = DesignTableOf<SevenDayLoginConfig>().GetData().rewardDatas[2];
  ASSERT_EQ(day.rewardType, ResourceID::RuneGacha);
  ASSERT_EQ(day.rewardMultiply, 3);
  ASSERT_EQ(day.rewardRarity, Rarity::Blue);
  OpenCalendar();
  ASSERT_TRUE(Tap(Row(3)->btClaim.Get()));
  Frame();
  ASSERT_TRUE(root->IsPopupOpen(std::string(SceneName::RuneRewardPopup)));
  const auto* reveal = root->Find<RuneRewardPopup>(std::string(SceneName::RuneRewardPopup));
  ASSERT_EQ(reveal->Ids().size(), 3u);
  for (int id : reveal->Ids()) {
    EXPECT_EQ(DesignTableOf<RuneDataConfig>().GetRarityById(id), Rarity::Blue) << id;
    // The runes must already be in the player's record while the reveal is on show.
    EXPECT_TRUE(User().CurrentRunes.Contains(id)) << id;
  }
}

TEST_F(SevenDayLoginTest, TheSeventhClaimClosesTheCalendarAndHidesTheButtonForGood) {
  Start(6);
  OpenCalendar();
  ASSERT_TRUE(Tap(Row(7)->btClaim.Get()));
  // Leaves time for the calendar to close and the reveal to open.
  Pass(std::chrono::milliseconds(500));
  EXPECT_EQ(User().SevenDayLoginCount, 7);
  EXPECT_FALSE(CalendarOpen());
  EXPECT_TRUE(root->IsPopupOpen(std::string(SceneName::RuneRewardPopup)));  // day 7 is a gold rune
  EXPECT_FALSE(Button()->IsShownToPlayer());
  EXPECT_FALSE(Button()->sevenDayLoginButton->IsInteractable());
  // A new date would normally open another claim; after the seventh it must not bring the button
  // back.
  ResumeAfter(hours(24));
  EXPECT_FALSE(Button()->IsShownToPlayer());
}

TEST_F(SevenDayLoginTest, TheButtonWaitsForTheTablesBattleCount) {
  // One battle fewer than Start gives, with no claims made, so the battle count alone keeps the
  // button hidden.
  StartGame([](UserInfo& user) { user.BattleCount = 4; });
  EXPECT_FALSE(Button()->IsShownToPlayer());
}

}  // namespace
