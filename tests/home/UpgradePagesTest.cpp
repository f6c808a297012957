/*
 * Drives the home screen's upgrade page through simulated taps, holds and passing time, and checks
 * what it shows against the player data and the design tables. A fixture starts the game, switches
 * to the upgrade page and hands out its two pages; a derived fixture goes one step further, to the
 * evolution page. Tests often write levels and coins straight into the player data, which leaves
 * the widgets as they were until ReloadUI runs. Some use that gap on purpose, to press a button
 * drawn for a balance the player no longer has. Expected prices and gains are mostly read from the
 * design tables, so they follow a change of balance, while reward amounts, texts and animation
 * times are written out.
 */
#include <gtest/gtest.h>

#include "core/Haptic/HapticController.h"
#include "core/Scenes/PopupManager.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/ui/EventSystem.h"
#include "fixtures/ScreenFixture.h"
#include "home/UpgradeTab/EnhanceTab.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "home/UpgradeTab/UpgradeTab.h"
#include "popups/Timeline/StateInfoPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Rows/StateInfoItemView.h"

namespace {

using sdk::AnalyticsParameter;

// Price labels are compared as whole strings, markup included, so this prefix has to match the
// page's own character for character.
const std::string CoinIcon = "<size=180%><sprite index=0></size>";

// The shared steps for both upgrade pages. OpenUpgradePage has to run before the page getters,
// since they look the pages up under the started home screen.
class UpgradePagesTest : public fixtures::ScreenTest {
 protected:
  // The home screen switched to the upgrade page, which opens on its enhance page.
  void OpenUpgradePage(std::function<void(UserInfo&)> player = {}) {
    // Unit cards open this popup from their stats button; with the stub in place a test can read
    // its name and data without the real one.
    StubPopups({SceneName::CompareStatPopup});
    StartGame(std::move(player));
    // The switch is made by tapping the toggle, as a player would, and the step after it gives the
    // page a frame to settle before a test reads it.
    Tap(Home()->tabController->Toggles()[HomeScene::UpgradeTabIndex]->toggle.Get());
    engine.Step();
  }
  UpgradeTab* Upgrade() const { return Home()->upgradeTabUI.Get(); }
  engine::GameObject* UpgradeObject() const { return Upgrade()->gameObject(); }
  EnhanceTab* Enhance() const { return UpgradeObject()->GetComponentInChildren<EnhanceTab>(true); }
  EvolutionTab* Evolution() const { return UpgradeObject()->GetComponentInChildren<EvolutionTab>(true); }
  void ShowPage(int index) {
    Tap(Upgrade()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get());
    engine.Step();
  }
  // A press of the button held for that long, then released.
  void Press(engine::Button* button, double seconds) {
    // Pointer events are sent directly because the time between them matters: 0.1 s counts as a
    // single tap, while 1 s or more makes the upgrade button repeat during Pass.
    auto& events = engine::EventSystem::current();
    events.PointerDown(button->gameObject());
    Pass(Seconds(seconds));
    events.PointerUp(button->gameObject());
  }
  // Levels start at 1 and the table at 0, so level 1 reads item 0. Valid levels run from 1 to
  // Rows().
  static const UpgradeData& Row(int level) { return DesignTableOf<UpgradeConfig>().items.at(level - 1); }
  static int Rows() { return static_cast<int>(DesignTableOf<UpgradeConfig>().items.size()); }
  // Activity in the hierarchy also depends on the parents, so a widget on a hidden page counts as
  // not shown even when it is active itself.
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
  static std::string Sprite(const engine::Button* button) { return button->image()->sprite.name; }
};

// Both sides of each limit are tried: the top level, the last levels where an ad no longer fits,
// and a balance equal to the price or one coin short of it.
TEST_F(UpgradePagesTest, EnhanceRowsAtTheTopAtTheAdLimitAndAroundThePrice) {
  OpenUpgradePage();
  EnhanceTab* page = Enhance();
  EXPECT_EQ(Upgrade()->CurrentTabIndex(), UpgradeTab::EnhanceTabIndex);
  ASSERT_TRUE(Shown(page));
  EXPECT_EQ(page->foodTitle->text, "Food production");
  EXPECT_EQ(page->baseHpTitle->text, "Base hit points");

  struct Case {
    const char* name;
    int level;
    std::int64_t coins;
    std::string price;
    bool possible, adShown;
  };
  const int top = Rows();
  const std::int64_t firstPrice = Row(1).goldCostForFood.value;
  // An ad adds three levels, so from top - 2 it would end at top + 1, a row that does not exist;
  // no ad is offered there even with 0 coins. At level 1 a balance equal to the price allows the
  // purchase and hides the ad, and one coin less reverses both.
  const std::vector<Case> cases = {
      {"top", top, 1'000'000, "Max level", false, false},
      {"two below the top", top - 2, 0, "", false, false},
      {"equal to the price", 1, firstPrice, CoinIcon + "<color=white>" + std::to_string(firstPrice) + "</color>", true,
       false},
      {"below the price", 1, firstPrice - 1, CoinIcon + "<color=red>" + std::to_string(firstPrice) + "</color>", false,
       true},
  };
  for (const Case& c : cases) {
    User().CurFoodLevel = c.level;
    User().CurBaseHpLevel = c.level;
    User().SetResource(ResourceID::Coin, c.coins);
    page->healthBonusText->text = "old";
    page->ReloadUI();
    // An empty price means the case does not check the label, not that the label should be empty.
    if (!c.price.empty()) {
      EXPECT_EQ(page->foodPriceTag->text, c.price) << c.name;
    }
    EXPECT_EQ(page->foodUpgradeBtn->interactable, c.possible) << c.name;
    EXPECT_EQ(Sprite(page->foodUpgradeBtn.Get()), c.possible ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey") << c.name;
    EXPECT_EQ(Shown(page->foodUpgradeAdsBtn.Get()), c.adShown) << c.name;
    EXPECT_FALSE(Shown(page->tooltip.Get())) << c.name;
    EXPECT_EQ(page->foodStatus->text, TextFormat::FloatText(Row(c.level).foodSpeed) + "/s") << c.name;
  }
  // The top row: yellow "max_level"; two below it the base's bonus label keeps its text.
  User().CurFoodLevel = top;
  page->ReloadUI();
  EXPECT_EQ(page->foodPriceTag->color, engine::Color(1, 0.92156863f, 0.015686275f, 1));
  User().CurBaseHpLevel = top - 2;
  // The marker text shows whether the label is written at all: with no row three levels further up
  // there is no bonus to compute, so "old" has to survive the reload.
  page->healthBonusText->text = "old";
  page->ReloadUI();
  EXPECT_EQ(page->healthBonusText->text, "old");
  EXPECT_FALSE(Shown(page->baseHpUpgradeAdsBtn.Get()));
  User().CurBaseHpLevel = 1;
  User().SetResource(ResourceID::Coin, 0);
  page->ReloadUI();
  EXPECT_TRUE(Shown(page->baseHpUpgradeAdsBtn.Get()));
  // The bonus is the gain of one ad, three levels: from level 1 that is row 4 less row 1.
  EXPECT_EQ(page->healthBonusText->text, "+" + GlobalFunction::ShortFormat(Row(4).playerHp - Row(1).playerHp));
  EXPECT_EQ(page->baseHpStatus->text, TextFormat::FloatText(static_cast<float>(Row(1).playerHp)));
}

// The tooltip answers separate taps on the food button, so the press count must ignore a hold and
// start again from 0 when the page is shown anew.
TEST_F(UpgradePagesTest, ThreeSingleTapsShowTheTooltipAHoldDoesNotAndReShowingResets) {
  OpenUpgradePage([](UserInfo& user) { user.SetResource(ResourceID::Coin, 1'000'000); });
  EnhanceTab* page = Enhance();
  Press(page->foodUpgradeBtn.Get(), 1.0);  // a hold: repeats, no tap counted
  // How many repeats fit into one second is left open: the level only has to pass 2, which a
  // single purchase could not do, and then serves as the base for the next count.
  const int afterHold = User().CurFoodLevel;
  EXPECT_GT(afterHold, 2);
  EXPECT_EQ(page->PressCount(), 0);
  EXPECT_FALSE(Shown(page->tooltip.Get()));
  // Each short press buys exactly one level, and the third one brings up the tooltip.
  for (int i = 0; i < 3; ++i) Press(page->foodUpgradeBtn.Get(), 0.1);
  EXPECT_EQ(User().CurFoodLevel, afterHold + 3);
  EXPECT_TRUE(Shown(page->tooltip.Get()));
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::FirstUpgrade));

  // Leaving for the other page and coming back is what clears the count and the tooltip; the page
  // object stays the same, so the pointer taken earlier is still used.
  ShowPage(UpgradeTab::EvolutionTabIndex);
  ShowPage(UpgradeTab::EnhanceTabIndex);
  EXPECT_EQ(page->PressCount(), 0);
  EXPECT_FALSE(Shown(page->tooltip.Get()));
}

TEST_F(UpgradePagesTest, AHeldBaseButtonStopsWhenTheCoinsRunOutAndTracksEachPayment) {
  std::int64_t coins = 0;
  OpenUpgradePage([&](UserInfo& user) {
    // Enough for levels 1 to 2 and 2 to 3, with 5 coins left over that cannot pay for the next
    // level. The amount is kept outside the callback because the analytics check needs it later.
    coins = Row(1).goldCostForHp.value + Row(2).goldCostForHp.value + 5;
    user.SetResource(ResourceID::Coin, coins);
  });
  EnhanceTab* page = Enhance();
  // Events are counted from here, so whatever was reported while the game started does not matter.
  const std::size_t before = Events("spend_resource").size();
  // Two seconds leave time for more than two repeats, so it is the empty purse and not the release
  // that ends the buying at level 3.
  Press(page->baseHpUpgradeBtn.Get(), 2.0);
  EXPECT_EQ(User().CurBaseHpLevel, 3);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 5);
  EXPECT_FALSE(page->baseHpUpgradeBtn->interactable);
  auto spent = Events("spend_resource");
  ASSERT_EQ(spent.size(), before + 2);
  // The first of the two payments. Its "remaining_value" is expected to be the balance before
  // paying, the full starting coins, not what is left after the price.
  EXPECT_EQ(spent[before].parameters, (std::vector<AnalyticsParameter>{
                                          {"item_category", std::string("Resource")},
                                          {"item_name", std::string("Coin")},
                                          {"item_id", std::string("Coin")},
                                          {"source", std::string("Upgrade")},
                                          {"source_id", std::string("upgrade_health")},
                                          {"value", Row(1).goldCostForHp.value},
                                          {"remaining_value", coins},
                                      }));
  EXPECT_EQ(page->PressCount(), 0);  // base taps never count for the tooltip
}

// Counts, at each vibration, the upgrade sounds already playing.
class OrderedHaptics : public sdk::SimHapticsSdk {
 public:
  explicit OrderedHaptics(std::function<int()> soundsNow) : soundsNow(std::move(soundsNow)) {}
  void PlayConstant(float amplitude, float frequency, float duration) override {
    // The count is taken before the call is passed on, so it holds what was playing at the moment
    // the vibration was asked for.
    soundsAtVibration.push_back(soundsNow());
    SimHapticsSdk::PlayConstant(amplitude, frequency, duration);
  }

  std::function<int()> soundsNow;
  // One entry per vibration, in order.
  std::vector<int> soundsAtVibration;
};

TEST_F(UpgradePagesTest, TheBaseUpgradeSoundsBeforeItVibratesTheFoodUpgradeAfter) {
  auto haptics = std::make_shared<OrderedHaptics>([this] { return SoundsPlaying(SoundName::UPGRADE); });
  // The recording haptics have to be in place before the upgrades, or their vibrations would go to
  // another implementation and leave the list empty.
  sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
  HapticController::Instance();  // made by the first tap, it would read the haptics setting only after that tap
  OpenUpgradePage([](UserInfo& user) { user.SetResource(ResourceID::Coin, 100000); });
  Press(Enhance()->baseHpUpgradeBtn.Get(), 0.1);
  ASSERT_EQ(User().CurBaseHpLevel, 2);
  // The base upgrade's sound must have ended first, or it would still be counted at the food
  // upgrade's vibration and give 1 instead of 0. The wait gives up after 600 steps.
  ASSERT_TRUE(engine.StepUntil([&] { return SoundsPlaying(SoundName::UPGRADE) == 0; }, 600));
  Press(Enhance()->foodUpgradeBtn.Get(), 0.1);
  ASSERT_EQ(User().CurFoodLevel, 2);
  // The base upgrade finds its own sound already playing, hence 1; the food upgrade vibrates first
  // and finds none, hence 0. Two entries also mean one vibration per upgrade.
  EXPECT_EQ(haptics->soundsAtVibration, (std::vector<int>{1, 0}));
}

// Two separate limits hide the ad button, a cooldown after each use and a count of three per day,
// and the test takes them apart.
TEST_F(UpgradePagesTest, AdUpgradesAddThreeLevelsThreeTimesADayPerKind) {
  OpenUpgradePage();
  EnhanceTab* page = Enhance();
  const std::size_t spent = Events("spend_resource").size();
  // Despite its name, the variable counts the ads within a single day: the clock is not moved on
  // until after the loop. The levels reached are 4, 7 and 10.
  for (int day = 1; day <= 3; ++day) {
    ASSERT_TRUE(Tap(page->foodUpgradeAdsBtn.Get())) << day;
    Pass(Seconds(1));
    EXPECT_EQ(User().CurFoodLevel, 1 + 3 * day);
    EXPECT_EQ(User().adsUpgradeFoodCoolDown, 1);
    EXPECT_FALSE(Shown(page->foodUpgradeAdsBtn.Get()));  // until three battles have ended
    // Clearing the cooldown by hand stands in for the battles, so the next round depends on the
    // daily count alone.
    User().adsUpgradeFoodCoolDown = 0;
    page->ReloadUI();
  }
  EXPECT_EQ(User().UpgradeAdsFoodCurrentDay, 3);
  // The cooldown is 0 here, so only the count of 3 can be hiding the button.
  EXPECT_FALSE(Shown(page->foodUpgradeAdsBtn.Get()));
  EXPECT_TRUE(Shown(page->baseHpUpgradeAdsBtn.Get()));  // counted apart
  // Levels from ads cost no coins, so no spending is reported, and they do not complete the
  // first-upgrade tutorial as a paid tap does.
  EXPECT_EQ(Events("spend_resource").size(), spent);
  EXPECT_FALSE(User().Tutorial.IsComplete(SoftTutorialType::FirstUpgrade));

  // Moving the clock is not enough by itself: the daily check has to run to reset the count, and
  // the reload then brings the button back.
  engine::DeviceClock::Current().Advance(std::chrono::hours(24));
  Player::Instance().CheckResetDaily();
  page->ReloadUI();
  EXPECT_TRUE(Shown(page->foodUpgradeAdsBtn.Get()));
}

// An ad that is not watched to its end gives no levels, and it also uses up neither the daily
// count nor the cooldown.
TEST_F(UpgradePagesTest, AnAdClosedEarlyChangesNothing) {
  ads->rewardedEnd = sdk::SimAdsSdk::RewardedEnd::ClosedEarly;
  OpenUpgradePage();
  Tap(Enhance()->baseHpUpgradeAdsBtn.Get());
  Pass(Seconds(1));
  EXPECT_EQ(User().CurBaseHpLevel, 1);
  EXPECT_EQ(User().UpgradeAdsHpCurrentDay, 0);
  EXPECT_EQ(User().adsUpgradeHpCoolDown, 0);
}

TEST_F(UpgradePagesTest, WithoutAnAdNothingChangesButSkipAdsTimeNeedsNone) {
  ads->fills = false;
  OpenUpgradePage();
  EnhanceTab* page = Enhance();
  Tap(page->foodUpgradeAdsBtn.Get());
  Pass(Seconds(1));
  EXPECT_EQ(User().CurFoodLevel, 1);
  EXPECT_EQ(User().UpgradeAdsFoodCurrentDay, 0);
  EXPECT_EQ(User().adsUpgradeFoodCoolDown, 0);

  // With ads skipped until an hour from now the same kind of tap pays out although no ad can be
  // loaded: level 1 + 3 = 4, after only 0.1 s. It still counts as one of the day's uses.
  User().TimeExpireSkipAds = TimeManager::Now().AddHours(1);
  Tap(page->baseHpUpgradeAdsBtn.Get());
  Pass(Seconds(0.1));
  EXPECT_EQ(User().CurBaseHpLevel, 4);
  EXPECT_EQ(User().UpgradeAdsHpCurrentDay, 1);
}

// Follows the second card from locked and too dear, through affordable, to owned. The first card
// is owned from the start and shows how an unlocked one looks.
TEST_F(UpgradePagesTest, UnitCardsUnlockForCoinsOnceAndOpenTheirStats) {
  OpenUpgradePage();
  EnhanceTab* page = Enhance();
  ASSERT_EQ(page->characterItemViews.size(), 3u);
  CharacterItemView* first = page->characterItemViews[0].Get();
  CharacterItemView* second = page->characterItemViews[1].Get();
  const auto& units = DesignTableOf<UnitStatConfig>();
  const int secondId = second->UnitId();
  const std::int64_t price = units.GetUnlockData(secondId);
  engine.Step();  // the icons arrive
  EXPECT_EQ(first->background->sprite.name, "sprite-ui-btn-blue");
  EXPECT_EQ(first->characterName->text, "Stone Clubman");
  EXPECT_TRUE(first->statButton->interactable);
  EXPECT_FALSE(Shown(first->purchaseButton.Get()));
  EXPECT_EQ(first->icon->sprite.name, std::to_string(units.GetVisualId(first->UnitId())));
  EXPECT_EQ(second->background->sprite.name, "sprite-ui-btn-grey");
  EXPECT_EQ(second->characterName->text, "");
  EXPECT_FALSE(second->statButton->interactable);
  EXPECT_EQ(second->priceTag->text, CoinIcon + GlobalFunction::ShortFormat(price));
  EXPECT_EQ(second->priceTag->color, engine::Color::red());
  EXPECT_FALSE(second->purchaseButton->interactable);

  User().SetResource(ResourceID::Coin, price);
  page->ReloadUI();
  EXPECT_EQ(second->priceTag->color, engine::Color::white());
  EXPECT_EQ(Sprite(second->purchaseButton.Get()), "sprite-ui-btn-yellow");
  User().SetResource(ResourceID::Coin, price - 1);  // the card is stale: the tap must not pay below 0
  // Tap succeeds because the button was drawn for the full price, so the refusal has to come from
  // the purchase checking the balance again.
  EXPECT_TRUE(Tap(second->purchaseButton.Get()));
  EXPECT_EQ(User().GetResource(ResourceID::Coin), price - 1);
  // A locked unit has an entry holding false, so the pointer from Find can be read both before and
  // after the purchase.
  EXPECT_FALSE(*User().CurrentUnits.Find(secondId));

  User().SetResource(ResourceID::Coin, price);
  ASSERT_TRUE(Tap(second->purchaseButton.Get()));
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 0);
  EXPECT_TRUE(*User().CurrentUnits.Find(secondId));
  EXPECT_EQ(second->background->sprite.name, "sprite-ui-btn-blue");  // redrawn through "UpdateEnhancedUI"
  EXPECT_TRUE(second->statButton->interactable);
  EXPECT_FALSE(Tap(second->purchaseButton.Get()));  // hidden now

  ASSERT_TRUE(Tap(second->statButton.Get()));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"CompareStatPopup"});
  // The popup is told which unit to compare through its data, the id of the tapped card.
  EXPECT_EQ(root->OpenPopups()[0].data.ValueOr(0), secondId);
}

// A probe for the coming-soon popup, which is not built yet.
class ComingSoonProbe : public ShowablePopup {
 public:
  int shows = 0;
  // Only the calls are counted; both callbacks are dropped, so nothing that waits for the popup
  // goes on.
  void ShowPopup(std::function<void()>, std::function<void()>) override { ++shows; }
};

class EvolutionPageTest : public UpgradePagesTest {
 protected:
  void OpenEvolutionPage(std::function<void(UserInfo&)> player = {}) {
    OpenUpgradePage(std::move(player));
    ShowPage(UpgradeTab::EvolutionTabIndex);
  }
  // Looks in the player's current timeline, so the same index gives another age once the timeline
  // changes. The index must exist there, as the result is dereferenced unchecked.
  const AgeData& Age(int ageIndex) const {
    return *DesignTableOf<TimelineConfig>().GetAgeData(User().CurrentTimeLine, ageIndex);
  }
};

TEST_F(EvolutionPageTest, StepRewardsByTimelineAreListedAndGrantedOnce) {
  OpenEvolutionPage();
  EvolutionTab* page = Evolution();
  EXPECT_EQ(Upgrade()->CurrentTabIndex(), UpgradeTab::EvolutionTabIndex);
  const std::string essence = " <size=160%><sprite index=7></size>";
  const std::string token = " <size=160%><sprite index=10></size>";
  struct Case {
    int timeline;
    bool travel;
    std::string text;
    std::int64_t essence, tokens;
  };
  // Nothing is paid in timeline 1, nor for evolving in timeline 2. From the trip out of timeline 2
  // on, the listed trips pay 120 and the evolutions 80, and the trip out of timeline 6 adds one
  // token. Its text has no separator before the "1".
  const std::vector<Case> cases = {
      {1, false, "", 0, 0},
      {1, true, "", 0, 0},
      {2, false, "", 0, 0},
      {2, true, "Reward: 120" + essence, 120, 0},
      {3, false, "Reward: 80" + essence, 80, 0},
      {5, true, "Reward: 120" + essence, 120, 0},
      {6, false, "Reward: 80" + essence, 80, 0},
      {6, true, "Reward: 120" + essence + "1" + token, 120, 1},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.timeline) + (c.travel ? " travel" : " evolve");
    User().CurrentTimeLine = c.timeline;
    // Age 4 is the last of a timeline and the one to travel from; age 1 is an ordinary step to age
    // 2.
    User().CurPlayerAgeIndex = c.travel ? 4 : 1;
    User().CanTravelTimeline = c.travel;
    // The timeline has to be set before this line, as Age reads it. Evolving gets exactly its
    // price and travelling gets nothing, so both must end at 0 coins.
    User().SetResource(ResourceID::Coin, c.travel ? 0 : Age(1).evolveData.value);
    User().SetResource(ResourceID::Essence, 0);
    User().SetResource(ResourceID::TalentToken, 0);
    page->ReloadUI();
    EXPECT_EQ(page->skillRewardText->text, c.text) << name;
    EXPECT_EQ(page->timeLineText->text, "Timeline " + std::to_string(c.timeline)) << name;
    ASSERT_TRUE(Tap(page->evolveButton.Get())) << name;
    EXPECT_EQ(User().GetResource(ResourceID::Essence), c.essence) << name;
    EXPECT_EQ(User().GetResource(ResourceID::TalentToken), c.tokens) << name;
    // Travelling moves on one timeline and returns to age 1; evolving stays in the timeline and
    // moves on one age.
    EXPECT_EQ(User().CurrentTimeLine, c.timeline + (c.travel ? 1 : 0)) << name;
    EXPECT_EQ(User().CurPlayerAgeIndex, c.travel ? 1 : 2) << name;
    EXPECT_EQ(User().GetResource(ResourceID::Coin), 0) << name;
    while (!root->OpenPopups().empty()) root->Close(true);  // the travel popup's close opens the list
  }
}

TEST_F(EvolutionPageTest, TheLastAgeWithoutLeaveToTravelWarnsAndRefusesAStaleTap) {
  OpenEvolutionPage([](UserInfo& user) { user.CurPlayerAgeIndex = 4; });
  EvolutionTab* page = Evolution();
  EXPECT_FALSE(page->evolveButton->interactable);
  EXPECT_EQ(Sprite(page->evolveButton.Get()), "sprite-ui-btn-grey");
  EXPECT_EQ(page->description->text, "Reach age 4 to travel to the next timeline");
  EXPECT_EQ(page->description->color, engine::Color::red());
  EXPECT_EQ(page->description->fontSize, 55);
  EXPECT_EQ(page->currentStateIcon->sprite.name, "NewTimeline");
  EXPECT_FALSE(Shown(page->nextStateIcon.Get()));
  // The button is not interactable, so the handler is called directly to show that it refuses by
  // itself as well.
  page->EvolveOnClick();
  EXPECT_EQ(User().CurrentTimeLine, 1);
  EXPECT_TRUE(OpenPopupNames().empty());

  // Permission to travel is the only thing that changes, and it turns the warning into an
  // invitation: the button works and the text goes from size 55 to 45.
  User().CanTravelTimeline = true;
  page->ReloadUI();
  EXPECT_TRUE(page->evolveButton->interactable);
  EXPECT_EQ(page->description->text, "Travel to timeline 2 and start again from its first age");
  EXPECT_EQ(page->description->fontSize, 45);
}

// All conditions for travelling are met, yet there is no timeline to go to, so the tap must change
// nothing and leave the permission in place.
TEST_F(EvolutionPageTest, TheLastTimelineOnlyOpensTheComingSoonPopup) {
  int last = 0;
  OpenEvolutionPage([&last](UserInfo& user) {
    last = DesignTableOf<TimelineConfig>().GetMaxTimeline();
    user.CurrentTimeLine = last;
    user.CurPlayerAgeIndex = 4;
    user.CanTravelTimeline = true;
  });
  // Placed inactive, as a screen's own popups are: an active one is an open popup covering the page.
  engine::GameObject* closed = engine::GameObject::Create("ComingSoon");
  closed->SetActive(false);
  auto* probe = closed->AddComponent<ComingSoonProbe>();
  PopupManager::Instance()->comingSoonPopup = probe;
  const std::int64_t essence = User().GetResource(ResourceID::Essence);
  ASSERT_TRUE(Tap(Evolution()->evolveButton.Get()));
  EXPECT_EQ(probe->shows, 1);
  EXPECT_EQ(User().CurrentTimeLine, last);
  EXPECT_TRUE(User().CanTravelTimeline);
  EXPECT_EQ(User().GetResource(ResourceID::Essence), essence);
  EXPECT_TRUE(OpenPopupNames().empty());
}

// Covers a refused purchase, a paid one, and the list that opens afterwards with its animation.
TEST_F(EvolutionPageTest, EvolvingFromHomeOpensTheAnimatedListOfTheNewAge) {
  OpenUpgradePage([](UserInfo& user) {
    user.CurPlayerAgeIndex = 2;
    user.SetResource(ResourceID::Coin, DesignTableOf<TimelineConfig>().GetAgeData(1, 2)->evolveData.value);
  });
  ShowPage(UpgradeTab::EvolutionTabIndex);
  EvolutionTab* page = Evolution();
  EXPECT_EQ(page->evolvePriceTag->text,
            "Evolve " + CoinIcon + "<color=white>" + std::to_string(Age(2).evolveData.value) + "</color>");
  const std::size_t spent = Events("spend_resource").size();
  const std::int64_t price = Age(2).evolveData.value;
  User().SetResource(ResourceID::Coin, price - 1);  // a stale button: the tap must not pay below 0
  ASSERT_TRUE(Tap(page->evolveButton.Get()));
  EXPECT_EQ(User().CurPlayerAgeIndex, 2);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), price - 1);
  User().SetResource(ResourceID::Coin, price);
  ASSERT_TRUE(Tap(page->evolveButton.Get()));
  EXPECT_EQ(User().CurPlayerAgeIndex, 3);
  // One event for two taps: the refused one reported nothing.
  EXPECT_EQ(Events("spend_resource").size(), spent + 1);
  // Index 4 is the "source_id", the fifth parameter in the order of a spending event.
  EXPECT_EQ(Events("spend_resource").back().parameters[4],
            (AnalyticsParameter{"source_id", std::string("upgrade_evolution")}));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"StateInfoPopup"});
  // True asks the list to play the evolution animation; opened by the info button it gets no data
  // at all.
  EXPECT_EQ(root->OpenPopups()[0].data.ValueOr(false), true);
  auto* list = root->Find<StateInfoPopup>(std::string(SceneName::StateInfoPopup));
  auto content = [&] { return list->scrollView->content->anchoredPosition().x; };
  // Rows start at 0 and ages at 1, so row(1) is age 2.
  auto row = [&](int i) {
    return list->container->Children().at(static_cast<std::size_t>(i))->gameObject()->GetComponent<StateInfoItemView>();
  };
  EXPECT_EQ(row(1)->yellowLine->fillAmount(), 0.0f);  // age 2, just completed
  // The list rests at 1294 for the first second, then slides 840 units to 454. By 3.55 s it has
  // arrived, the line of the completed age is full and the back button is there.
  EXPECT_EQ(content(), 1294.0f);
  Pass(Seconds(1.0));
  EXPECT_EQ(content(), 1294.0f);
  Pass(Seconds(2.55));
  EXPECT_EQ(content(), 454.0f);
  EXPECT_TRUE(Shown(list->backButton.Get()));
  EXPECT_EQ(row(1)->yellowLine->fillAmount(), 1.0f);
  // The page shows the new age.
  EXPECT_EQ(page->currentStateName->text, "High Stone Age");
}

TEST_F(EvolutionPageTest, TheInfoButtonListsTheTimelinesAges) {
  OpenEvolutionPage();
  ASSERT_TRUE(Tap(Evolution()->stateInfoButton.Get()));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"StateInfoPopup"});
  EXPECT_FALSE(root->OpenPopups()[0].data.HasValue()) << "a plain list, no evolution animation";
}

TEST_F(EvolutionPageTest, TravellingFromHomePlaysTheArrivalThenListsTheNewTimeline) {
  OpenEvolutionPage([](UserInfo& user) {
    user.CurPlayerAgeIndex = 4;
    user.CanTravelTimeline = true;
  });
  ASSERT_TRUE(Tap(Evolution()->evolveButton.Get()));
  EXPECT_EQ(User().CurrentTimeLine, 2);
  EXPECT_FALSE(User().CanTravelTimeline);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"TravelTimelinePopup"});
  // The two checks pin down the arrival's length: its popup is still open after 2.8 s and has
  // given way to the list by 2.9 s, without another tap.
  Pass(Seconds(2.8));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"TravelTimelinePopup"});
  Pass(Seconds(0.1));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"StateInfoPopup"});
  auto* list = root->Find<StateInfoPopup>(std::string(SceneName::StateInfoPopup));
  // After a trip the list is a plain one, so the back button is there at once and not only after
  // an animation.
  EXPECT_FALSE(list->IsPlayAnim());
  EXPECT_TRUE(Shown(list->backButton.Get()));
  EXPECT_EQ(Evolution()->timeLineText->text, "Timeline 2");
}

}  // namespace
