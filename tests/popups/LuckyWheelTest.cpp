/*
 * Plays the lucky wheel on the real home screen, from the button's first appearance to the
 * collected prize, and then checks its payout and refill rules on the tables alone. A screen test
 * usually calls Start, sets the spins left with Spins, opens the wheel, spins, and stops the turn
 * to collect. Prizes are made predictable by queueing random numbers just before a spin, so the
 * order in which the wheel draws them matters. The spin record, the spin count and the balances
 * sit in the player record and change when the spin starts, not when the prize is collected.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Data/DataPersistenceManager.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Random.h"
#include "fixtures/ScreenFixture.h"
#include "fixtures/TablesAndPlayer.h"
#include "popups/LuckyWheel/LuckySpinCollectPopup.h"
#include "popups/LuckyWheel/LuckyWheelButton.h"
#include "popups/LuckyWheel/LuckyWheelPopup.h"
#include "popups/LuckyWheel/LuckyWheelPrize.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/UpgradeConfig.h"

namespace {

constexpr std::int64_t SixHours = 21600;

// The wheel on the real home screen, for a player who has fought enough battles to see its button.
class LuckyWheelTest : public fixtures::ScreenTest {
 protected:
  static std::int64_t Now() { return TimeManager::NowInSeconds(); }
  // Four battles is the lowest count at which the home button shows, and OpenWheel needs to tap
  // it. The timeline decides which wheel is used from the fourth spin on.
  void Start(int timeline = 1) {
    StartGame([timeline](UserInfo& user) {
      user.BattleCount = 4;
      user.CurrentTimeLine = timeline;
    });
  }
  LuckyWheelButton* Button() const { return Home()->root()->GetComponentInChildren<LuckyWheelButton>(true); }
  LuckyWheelPopup* Wheel() const { return root->Find<LuckyWheelPopup>(std::string(SceneName::LuckyWheelPopup)); }
  LuckySpinCollectPopup* Result() const {
    return root->Find<LuckySpinCollectPopup>(std::string(SceneName::LuckyWheelCollectPopup));
  }
  // Asks whether the popup is open instead of looking it up, because a closed popup can still be
  // found: the doubling test reads Result() after it has closed.
  bool ResultOpen() const { return root->IsPopupOpen(std::string(SceneName::LuckyWheelCollectPopup)); }
  LuckyWheelPopup* OpenWheel() {
    EXPECT_TRUE(Tap(Button()->luckWheelButton.Get()));
    engine.Step();
    return Wheel();
  }
  // Replaces the whole record. Tests call it before opening the wheel, so the popup reads these
  // numbers when it is shown.
  void Spins(int free, int ads, std::int64_t stamp = 0) { User().luckyWheelData = LuckyWheelData(free, ads, stamp); }
  // Taps the shown spin button and lets a rewarded ad pay (next frame).
  void Spin(LuckyWheelPopup* wheel) {
    // The popup shows one of two buttons: the free one while a free spin is left, the ad one when
    // only an ad spin is.
    engine::Button* button =
        wheel->spinButton->gameObject()->activeSelf() ? wheel->spinButton.Get() : wheel->spinAdsButton.Get();
    // A failed ASSERT leaves only this helper and the caller carries on, which is why several
    // tests check IsSpinning themselves afterwards.
    ASSERT_TRUE(Tap(button));
    engine.Step();
    engine.Step();
  }
  // Stops the turn at once and collects the prize.
  void StopAndCollect(LuckyWheelPopup* wheel) {
    // Tapping the stop panel ends the turn early, so a test need not wait the nine seconds both
    // wheels take.
    ASSERT_TRUE(Tap(wheel->stopPanel.Get()));
    engine.Step();
    ASSERT_TRUE(ResultOpen());
    ASSERT_TRUE(Tap(Result()->collectButton.Get()));
    Pass(std::chrono::milliseconds(100));
  }
};

TEST_F(LuckyWheelTest, ANewPlayerHasOneFreeAndOneAdSpinAndSeesTheButtonAfterTheFourthBattle) {
  // Starts the game directly, because Start would already give the player the fourth battle.
  StartGame([](UserInfo& user) { user.BattleCount = 3; });
  ASSERT_TRUE(User().luckyWheelData.has_value());
  EXPECT_EQ(*User().luckyWheelData, LuckyWheelData(1, 1, 0));
  EXPECT_FALSE(Button()->IsShownToPlayer());
  EXPECT_FALSE(Button()->luckWheelButton->IsInteractable());

  User().BattleCount = 4;
  // The count is a plain field, so the post is what tells the button to look at it again.
  NotificationCenter::Instance().Post(NT::GameStateChanged);
  EXPECT_TRUE(Button()->IsShownToPlayer());
  EXPECT_EQ(Button()->spinText->text, "Spin");
  EXPECT_FALSE(Button()->badge->IsHidden());
}

TEST_F(LuckyWheelTest, SixHoursAfterTheRecordWasCreatedTheButtonShowsWithoutBattles) {
  StartGame([](UserInfo& user) {
    // Puts the creation 21598 seconds in the past, two short of six hours. After 1.9 s the button
    // must still be hidden and after 2.1 s it must show, with no battle fought.
    user.Tracking.CreatedTime = TimeManager::Now().AddSeconds(-static_cast<double>(SixHours) + 2);
  });
  EXPECT_FALSE(Button()->IsShownToPlayer());
  Pass(std::chrono::milliseconds(1900));
  EXPECT_FALSE(Button()->IsShownToPlayer());
  Pass(std::chrono::milliseconds(200));
  EXPECT_TRUE(Button()->IsShownToPlayer());
}

// The first three spins of a player's life, in timeline 1, where later spins draw from the wheel without keys.
TEST_F(LuckyWheelTest, TheFirstThreeSpinsAreScriptedFromTheWheelOfLaterTimelines) {
  Start();
  // Three free spins, so no ad comes into the scripted run.
  Spins(3, 0);
  const std::int64_t basis = LuckyWheelPrize::CoinBasis(User());
  auto* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->bigGoldText->text, GlobalFunction::ShortFormat(basis));
  EXPECT_EQ(wheel->smallGoldText->text, GlobalFunction::ShortFormat(basis / 2));
  // In timeline 1 the key slot shows gems, both in the amount and in the icon, since that wheel
  // pays no keys.
  EXPECT_EQ(wheel->keyText->text, "25");
  EXPECT_EQ(wheel->keyIcon->sprite, SpriteHelper::LoadSprite("Sprites/2100003"));

  struct Expected {
    float big, small;
    ResourceID type;
    std::int64_t amount;
  };
  // Each wheel has five segments of 72 degrees, and the angle is the segment's start plus the
  // drawn float. The second spin lands on 288 + 30, which is group 5, where gems pay 50 per
  // multiplier: 2 x 50 = 100. The first and third land in group 1, which pays 5 and 2 times the
  // coin basis.
  const std::vector<Expected> spins = {{10, 288 + 20, ResourceID::Coin, 5 * basis},
                                       {288 + 30, 72 + 40, ResourceID::Gem, 100},
                                       {50, 72 + 60, ResourceID::Coin, 2 * basis}};
  // The first float of each pair goes to the big wheel, the second to the small one.
  const std::vector<std::vector<float>> draws = {{10, 20}, {30, 40}, {50, 60}};
  for (std::size_t i = 0; i < spins.size(); ++i) {
    SCOPED_TRACE(i);
    // Read before the spin because the prize is paid when the spin starts; the check after
    // collecting then also shows that it is not paid twice.
    const std::int64_t before = User().GetResource(spins[i].type);
    // Queued anew for each spin, or the animations of the last collection would use up the numbers
    // meant for this one.
    engine::Random::Source().ScriptFloats(draws[i]);  // the fly-ins draw floats of their own
    Spin(wheel);
    ASSERT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(wheel->RewardData().angleWheelBig, spins[i].big);
    EXPECT_EQ(wheel->RewardData().angleWheelSmall, spins[i].small);
    EXPECT_EQ(wheel->RewardData().rewardData, (ResourceData{spins[i].type, spins[i].amount}));
    // Counted when the spin starts, so a player cannot repeat a scripted spin by leaving before
    // the end.
    EXPECT_EQ(User().LuckWheelSpinCount, static_cast<int>(i) + 1);
    EXPECT_EQ(wheel->canvasGroup->alpha, 0);
    EXPECT_TRUE(wheel->stopPanel->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->closeButton->interactable);
    if (i == 0) {
      // The big wheel ends its three turns at 7 s, clockwise; the small one still turns until 9 s.
      Pass(std::chrono::seconds(8));
      // The first spin's angle is 10, so the wheel rests at -(10 + 3 x 360) = -1090. The small
      // wheel turns the other way, so its angle is positive.
      EXPECT_EQ(wheel->wheelBig->localEulerZ, -(spins[i].big + 1080));
      EXPECT_GT(wheel->wheelSmall->localEulerZ, 360);
      // The result waits for the slower wheel, even though the big one has stopped.
      EXPECT_FALSE(ResultOpen());
    }
    StopAndCollect(wheel);
    EXPECT_EQ(User().GetResource(spins[i].type), before + spins[i].amount);
    EXPECT_FALSE(wheel->IsSpinning());
    // Collecting turns the wheel back to zero, so the next spin's angle is again measured from the
    // start.
    EXPECT_EQ(wheel->wheelBig->localEulerZ, 0);
    EXPECT_FALSE(wheel->stopPanel->gameObject()->activeSelf());
    EXPECT_TRUE(wheel->closeButton->interactable);
  }
  EXPECT_EQ(User().luckyWheelData->freeSpinNumber, 0);
}

struct DrawCase {
  int timeline;
  ResourceID type;
  std::int64_t amount;
  const char* keyText;
};

class LuckyWheelDrawTest : public LuckyWheelTest, public ::testing::WithParamInterface<DrawCase> {};

// From the fourth spin the group is drawn by the group weights of the later timelines' wheel (60 of 35, 25, 10:
// group 3), the reward by its group's weights (50 of 30, 15, 10: reward 3). Timeline 1's group 3 pays 2 x 100
// gems there, later timelines' 2 zombie keys.
TEST_P(LuckyWheelDrawTest, LaterSpinsDrawByWeight) {
  Start(GetParam().timeline);
  Spins(1, 0);
  // Three spins already made put the player past the scripted opening, so this one is drawn by
  // weight.
  User().LuckWheelSpinCount = 3;
  auto* wheel = OpenWheel();
  EXPECT_EQ(wheel->keyText->text, GetParam().keyText);
  // The first number picks the group, the second the reward. Both count from 0: with weights 35,
  // 25 and 10, the numbers 0 to 34 are group 1, 35 to 59 group 2 and 60 to 69 group 3, so 60 is
  // the lowest that gives group 3. Likewise 50 lies in the 45 to 54 of the third reward.
  engine::Random::Source().ScriptInts({60, 50});
  engine::Random::Source().ScriptFloats({10, 20});
  Spin(wheel);
  // The third segment starts at 2 x 72 = 144, so the angles are 154 and 164.
  EXPECT_EQ(wheel->RewardData().angleWheelBig, 2 * 72 + 10);
  EXPECT_EQ(wheel->RewardData().angleWheelSmall, 2 * 72 + 20);
  EXPECT_EQ(wheel->RewardData().rewardData, (ResourceData{GetParam().type, GetParam().amount}));
}

INSTANTIATE_TEST_SUITE_P(Timelines, LuckyWheelDrawTest,
                         ::testing::Values(DrawCase{1, ResourceID::Gem, 200, "25"},
                                           DrawCase{2, ResourceID::ZombieKey, 2, "1"}),
                         [](const auto& info) { return "Timeline" + std::to_string(info.param.timeline); });

TEST_F(LuckyWheelTest, TheUsedAdSpinComesBackAsOneSpinSixHoursLater) {
  Start();
  // Without a free spin the popup has to offer the ad button.
  Spins(0, 1);
  auto* wheel = OpenWheel();
  EXPECT_FALSE(wheel->spinButton->gameObject()->activeSelf());
  EXPECT_TRUE(wheel->spinAdsButton->gameObject()->activeSelf());
  EXPECT_EQ(wheel->spinText->text, "<size=130%><sprite index=3></size>Spin");
  Spin(wheel);
  ASSERT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(ads->shownPlacements.back(), "lucky_wheel_popup");
  EXPECT_EQ(User().luckyWheelData->adsSpinNumber, 0);
  // The stamp holds the time at which the ad spin was used, not the time it returns; the six hours
  // are added when the cool-down is worked out.
  EXPECT_EQ(User().luckyWheelData->adsNextStamp, Now());
  StopAndCollect(wheel);

  // No spin left: both the popup and the home button count the cool-down down.
  EXPECT_FALSE(wheel->spinButton->interactable);
  // Collecting has taken a fraction of a second, so slightly less than six hours are left and the
  // fraction is dropped.
  EXPECT_EQ(wheel->spinText->text, "05:59:59");
  EXPECT_EQ(Button()->spinText->text, "05:59:59");
  Pass(std::chrono::seconds(1));
  EXPECT_EQ(wheel->spinText->text, "05:59:58");

  ResumeAfter(std::chrono::hours(6));
  // Lets the countdown tick once after the return, so that it finds the cool-down over and gives
  // the spin back.
  Pass(std::chrono::seconds(1));
  EXPECT_EQ(User().luckyWheelData->adsSpinNumber, 1);
  EXPECT_TRUE(wheel->spinAdsButton->gameObject()->activeSelf());
  EXPECT_TRUE(wheel->spinAdsButton->IsInteractable());
}

TEST_F(LuckyWheelTest, TheDailyResetRestoresOnlyTheFreeSpin) {
  Start();
  Spins(0, 0, Now());
  ResumeAfter(std::chrono::hours(24));
  // The stamp is still the one set before the day passed, hence now minus 86400. The ad spin stays
  // at 0 although its six hours are long over, because the reset itself does not touch it.
  EXPECT_EQ(*User().luckyWheelData, LuckyWheelData(1, 0, Now() - 86400));
}

class LuckyWheelNoAdTest : public LuckyWheelTest, public ::testing::WithParamInterface<bool> {};

// No ad to show, or one closed before its end.
TEST_P(LuckyWheelNoAdTest, AnAdSpinWhoseAdDoesNotPayLeavesTheWheelClosable) {
  // True stands for an ad that never fills, false for one the player closes early.
  if (GetParam())
    ads->fills = false;
  else
    ads->rewardedEnd = sdk::SimAdsSdk::RewardedEnd::ClosedEarly;
  Start();
  Spins(0, 1);
  auto* wheel = OpenWheel();
  Spin(wheel);
  Pass(std::chrono::milliseconds(500));
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_FALSE(wheel->stopPanel->gameObject()->activeSelf());
  EXPECT_TRUE(wheel->closeButton->IsInteractable());
  // Neither the ad spin nor the spin count may be used up when the ad does not pay.
  EXPECT_EQ(User().luckyWheelData->adsSpinNumber, 1);
  EXPECT_EQ(User().LuckWheelSpinCount, 0);
  ASSERT_TRUE(Tap(wheel->closeButton.Get()));
  Pass(std::chrono::milliseconds(500));
  EXPECT_FALSE(root->IsPopupOpen(std::string(SceneName::LuckyWheelPopup)));
}

INSTANTIATE_TEST_SUITE_P(Ads, LuckyWheelNoAdTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NoFill" : "ClosedEarly"; });

struct DoubleCase {
  float adBoost;
  std::int64_t keys;  // 3 zombie keys doubled, truncated
  const char* title;
};

class LuckyWheelDoubleTest : public LuckyWheelTest, public ::testing::WithParamInterface<DoubleCase> {};

// A draw of group 5 (96 of 35, 25, 10, 25, 5), reward 3 (55 of 30, 20, 10): 3 zombie keys in timeline 2.
TEST_P(LuckyWheelDoubleTest, TheDoublingAdMultipliesThePrizeByAdBoostPlusTwo) {
  // Zombie keys are on the wheel only from timeline 2.
  Start(2);
  // The factor is 2 plus the boost: 3 keys become 3 x 2 = 6 without one, and 3 x 2.5 = 7.5, cut to
  // 7, with a boost of 0.5.
  if (GetParam().adBoost != 0) User().UpdateStatBonus(StatType::AdBoost, GetParam().adBoost);
  Spins(1, 0);
  User().LuckWheelSpinCount = 3;
  const std::int64_t before = User().GetResource(ResourceID::ZombieKey);
  auto* wheel = OpenWheel();
  // Group 5 covers 95 to 99, after 35 + 25 + 10 + 25, and reward 3 covers 50 to 59, after 30 + 20.
  // No floats are queued because the angles are not checked here.
  engine::Random::Source().ScriptInts({96, 55});
  Spin(wheel);
  ASSERT_EQ(wheel->RewardData().rewardData, (ResourceData{ResourceID::ZombieKey, 3}));
  EXPECT_EQ(User().GetResource(ResourceID::ZombieKey), before + 3);  // paid with the spin
  ASSERT_TRUE(Tap(wheel->stopPanel.Get()));
  engine.Step();
  EXPECT_EQ(Result()->titleAds->text, GetParam().title);
  ASSERT_TRUE(Tap(Result()->rewardCollectX2.Get()));
  Pass(std::chrono::milliseconds(500));
  EXPECT_EQ(ads->shownPlacements.back(), "lucky_spin_x2");
  EXPECT_FALSE(ResultOpen());
  // The three keys were already paid, so the ad adds only the difference: 3 more for a total of 6,
  // or 4 more for 7.
  EXPECT_EQ(User().GetResource(ResourceID::ZombieKey), before + GetParam().keys);
  // Cleared again, so the next prize shown in the same popup does not start out as doubled.
  EXPECT_FALSE(Result()->isDouble);
  EXPECT_TRUE(root->IsPopupOpen(std::string(SceneName::LuckyWheelPopup)));
}

INSTANTIATE_TEST_SUITE_P(AdBoost, LuckyWheelDoubleTest,
                         ::testing::Values(DoubleCase{0, 6, "Watch an ad to collect x2 coins"},
                                           DoubleCase{0.5f, 7, "Watch an ad to collect x2.5 coins"}),
                         [](const auto& info) { return info.param.adBoost == 0 ? "None" : "Half"; });

TEST_F(LuckyWheelTest, AGameQuitBeforeTheResultIsCollectedKeepsThePrizeAndTheUsedSpin) {
  Start();
  Spins(1, 1);
  const std::int64_t coins = User().GetResource(ResourceID::Coin);
  // This is the player's first spin ever, so its prize is scripted: five times the coin basis. The
  // basis is read before the spin.
  const std::int64_t prize = 5 * LuckyWheelPrize::CoinBasis(User());
  auto* wheel = OpenWheel();
  Spin(wheel);
  ASSERT_TRUE(Tap(wheel->stopPanel.Get()));
  engine.Step();
  ASSERT_TRUE(ResultOpen());

  DataPersistenceManager::Instance()->ForceSaveGameData();  // the quit's save
  DataPersistenceManager::Instance()->LoadGameData();       // the next start's load
  // Fetched anew after the load, so the checks read the loaded record and not one held from
  // before.
  UserInfo& reloaded = User();
  EXPECT_EQ(reloaded.GetResource(ResourceID::Coin), coins + prize);
  EXPECT_EQ(reloaded.LuckWheelSpinCount, 1);
  // The free spin stays used and the ad spin is left, so restarting the game does not give the
  // spin back.
  EXPECT_EQ(*reloaded.luckyWheelData, LuckyWheelData(0, 1, 0));
}

// These rules need only the tables and a player, so no screen is started.
class LuckyWheelRulesTest : public fixtures::TablesAndPlayerTest {};

struct AmountCase {
  int group;
  ResourceID type;
  std::int64_t amount;  // of a reward with multiplier 3 and coin basis 1001
};

TEST_F(LuckyWheelRulesTest, GemsAndCoinsPayOnlyInTheirGroups) {
  // Gems pay 25, 100 and 50 per multiplier in groups 2, 3 and 5, so a multiplier of 3 gives 75,
  // 300 and 150. Coins pay the full basis in group 1 and half in group 4. The odd basis fixes the
  // rounding: 3 x 1001 / 2 is cut to 1501, while halving the basis first would give 1500. Keys pay
  // the multiplier itself.
  const std::vector<AmountCase> cases = {
      {1, ResourceID::Gem, 0},  {2, ResourceID::Gem, 75},      {3, ResourceID::Gem, 300},
      {4, ResourceID::Gem, 0},  {5, ResourceID::Gem, 150},     {1, ResourceID::Coin, 3003},
      {2, ResourceID::Coin, 0}, {3, ResourceID::Coin, 0},      {4, ResourceID::Coin, 1501},
      {5, ResourceID::Coin, 0}, {1, ResourceID::ZombieKey, 3}, {4, ResourceID::ZombieKey, 3},
  };
  for (const AmountCase& c : cases) {
    LuckyRewardData reward;
    reward.rewardType = c.type;
    reward.rewardMultiply = 3;
    EXPECT_EQ(LuckyWheelPrize::Amount(c.group, reward, 1001), c.amount)
        << "group " << c.group << " type " << static_cast<int>(c.type);
  }
  // A resource the wheel has no rule for throws, unlike gems or coins in the wrong group, which
  // pay 0.
  LuckyRewardData key;
  key.rewardType = ResourceID::LegendKey;
  EXPECT_THROW(LuckyWheelPrize::Amount(1, key, 1001), std::out_of_range);
}

// The coin basis is the next three food upgrades' price; with fewer upgrades left the last ones count more, and
// at the top level (no row to read) the last upgrade counts three times.
TEST_F(LuckyWheelRulesTest, TheCoinBasisCountsTheNextThreeFoodUpgrades) {
  const auto& rows = DesignTableOf<UpgradeConfig>().items;
  const int length = static_cast<int>(rows.size());
  // Keeps the lowest level tested, length - 3, at 1 or more.
  ASSERT_GE(length, 4);
  auto cost = [&](int row) { return rows[static_cast<std::size_t>(row)].goldCostForFood.value; };
  struct Case {
    int left;
    std::int64_t basis;
  };
  // With ten rows, 3 left is level 7 and adds rows 7, 8 and 9; 2 left is level 8 and counts row 8
  // twice and row 9 once; 1 left counts row 9 three times. At level 10 there is no row to read, so
  // row 9 is used three times again.
  const std::vector<Case> cases = {
      {3, cost(length - 3) + cost(length - 2) + cost(length - 1)},
      {2, cost(length - 1) + 2 * cost(length - 2)},
      {1, 3 * cost(length - 1)},
      {0, 3 * cost(length - 1)},
  };
  for (const Case& c : cases) {
    User().CurFoodLevel = length - c.left;
    EXPECT_EQ(LuckyWheelPrize::CoinBasis(User()), c.basis) << c.left << " upgrades left";
  }
}

TEST_F(LuckyWheelRulesTest, TheFirstDailyResetCreatesTheSpinsAndLaterOnesRefillOnlyTheFreeOne) {
  UserInfo& user = User();
  // A fresh player has no record at all, which is how the reset knows to create one with an ad
  // spin too.
  ASSERT_FALSE(user.luckyWheelData.has_value());
  user.ResetLuckyWheelData();
  EXPECT_EQ(*user.luckyWheelData, LuckyWheelData(1, 1, 0));
  // The stamp has to survive the refill, or the ad spin's cool-down would be lost.
  user.luckyWheelData = LuckyWheelData(0, 0, 12345);
  user.ResetLuckyWheelData();
  EXPECT_EQ(*user.luckyWheelData, LuckyWheelData(1, 0, 12345));
  // Starting from 3 shows that the call sets the number to 1 and does not add to it, so ad spins
  // cannot pile up.
  user.luckyWheelData = LuckyWheelData(0, 3, 12345);
  user.AddAdsSpinNumber();
  EXPECT_EQ(user.luckyWheelData->adsSpinNumber, 1);
}

}  // namespace
