/*
 * Opens the cheat panel as a running game would, taps its buttons and checks what they change in
 * the user record, the posted notifications, the simulated haptics and the log. The fixture starts
 * the game once per test, and its helpers walk from the top scene's controller to the panel and
 * its named buttons. Tests that tap first post EnableCheatObject, since the panel starts hidden
 * and the same post would also hide it again. Amounts go in through the input fields before the
 * tap that reads them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/EquipmentDataConfig.h"
#include "services/Cheat/CheatControl.h"
#include "services/Cheat/CheatObject.h"

namespace {

class CheatPanelTest : public fixtures::ScreenTest {
 protected:
  // The simulated haptics are installed before the game starts, so code run during the start
  // already finds them. Member initialisers run before this body, so the object exists by now.
  CheatPanelTest() {
    sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
    StartGame();
  }

  // Null when the root holds no TopScene controller or that scene holds no CheatObject. Panel()
  // and Control() dereference the result without a check, so they need a started game.
  CheatObject* Cheat() const {
    auto* top = root->Find<engine::Controller>(std::string(SceneName::TopScene));
    return top ? top->gameObject()->GetComponentInChildren<CheatObject>(true) : nullptr;
  }
  engine::GameObject& Panel() const { return *Cheat()->_cheatObject; }
  CheatControl& Control() const { return *Panel().GetComponent<CheatControl>(); }
  // Null for an unknown child name or a child without a Button.
  engine::Button* PanelButton(const std::string& name) const {
    auto* child = Panel().transform()->Find(name);
    return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  // Types the amount and taps the gold button.
  void TypeAndTapGold(const std::string& amount) {
    Control().inputField->text = amount;
    // On failure ASSERT_TRUE leaves just this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(Tap(PanelButton("GoldCheat")));
  }

  // Shared with the SDK registry, so the tests can read here what the game played there.
  std::shared_ptr<sdk::SimHapticsSdk> haptics = std::make_shared<sdk::SimHapticsSdk>();
};

TEST_F(CheatPanelTest, TheOverlayHoldsTheHiddenPanelAndEachEnableCheatFlipsIt) {
  ASSERT_NE(Cheat(), nullptr);
  EXPECT_FALSE(Panel().activeSelf());
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  // Being shown depends on the parents too, hence activeInHierarchy; for the hidden state the
  // panel's own flag is enough.
  EXPECT_TRUE(Panel().activeInHierarchy());
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  EXPECT_FALSE(Panel().activeSelf());
  // The setting ships off, so a gift code's marker does not open it.
  EXPECT_FALSE(CheatObject::PanelEnabled());
}

TEST_F(CheatPanelTest, TypedAmountsMoveTheBalanceWithinItsRange) {
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  fixtures::PostCounter enhanced{std::string(NT::UpdateEnhancedUI)};
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t before;
    std::string typed;
    std::int64_t after;
    int posts;
  };
  // The last column tells a refused amount from a limited one: 20 with "-50" would give -30, is
  // held at 0 and still posts once, while kMax - 5 with "10" would pass the maximum by 5, so
  // nothing moves and nothing is posted.
  const Case cases[] = {
      {100, "12a", 100, 0},               // not a number: nothing
      {100, "", 100, 0},                  // nothing typed
      {100, "-50", 50, 1},                // a minus amount lowers the balance
      {20, "-50", 0, 1},                  // but never below 0
      {100, " +7 ", 107, 1},              // spaces and a plus sign are fine
      {kMax - 5, "10", kMax - 5, 0},      // an overflow is refused
      {0, "99999999999999999999", 0, 0},  // beyond the number range
      {kMax - 5, "5", kMax, 1},           // up to the largest balance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    User().SetResource(ResourceID::Coin, c.before);
    // Read after SetResource, so a post made while preparing the balance is not put down to the
    // tap. The counter runs on through the cases, hence the difference below.
    const int postsBefore = enhanced.count;
    TypeAndTapGold(c.typed);
    EXPECT_EQ(User().GetResource(ResourceID::Coin), c.after);
    EXPECT_EQ(enhanced.count - postsBefore, c.posts);
  }
}

TEST_F(CheatPanelTest, EachResourceButtonFillsItsOwnBalanceAndPostsItsEvents) {
  fixtures::PostCounter gacha{std::string(NT::UpdateGachaUI)}, hero{std::string(NT::UpdateHeroUI)},
      dungeon{std::string(NT::UpdateDungeonUI)}, talent{std::string(NT::UpdateTalentUI)},
      gamePlay{std::string(NT::UpdateGamePlayUI)};
  // Typed once for eight taps: a tap has to leave the text in place, or the next button would not
  // add 3.
  Control().inputField->text = "3";
  const std::pair<const char*, ResourceID> buttons[] = {
      {"GemCheat", ResourceID::Gem},
      {"FoodCheat", ResourceID::Food},
      {"GoldenKeyCheat", ResourceID::ZombieKey},
      {"LegendKeyCheat", ResourceID::LegendKey},
      {"BossKeyCheat", ResourceID::BossKey},
      {"EssenceCheat", ResourceID::Essence},
      {"MonsterCheat", ResourceID::MonsterCoin},
      {"TalentCheat", ResourceID::TalentToken},
  };
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  for (const auto& [name, resource] : buttons) {
    SCOPED_TRACE(name);
    const std::int64_t before = User().GetResource(resource);
    ASSERT_TRUE(Tap(PanelButton(name)));
    EXPECT_EQ(User().GetResource(resource), before + 3);
  }
  // The five counts add up to eight, the number of buttons tapped.
  EXPECT_EQ(gacha.count, 2);  // gems and essence
  EXPECT_EQ(hero.count, 1);
  EXPECT_EQ(dungeon.count, 3);
  EXPECT_EQ(talent.count, 1);
  EXPECT_EQ(gamePlay.count, 1);
}

TEST_F(CheatPanelTest, TheHapticTestNeedsThreeNumbersAndLogsWhatItPlayed) {
  // Called for its effect, not its result: the controller has to exist before the frame below can
  // run it.
  HapticController::Instance();
  engine.Step();  // the controller reads the (default on) setting on its first frame
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  // "a|b" and "0.5|0.2" have too few parts; "0.5|x|0.1" has three, but the middle one is no
  // number.
  for (const char* bad : {"a|b", "0.5|x|0.1", "0.5|0.2", ""}) {
    // Cleared per text, so a HAPTIC- line can come from this tap alone. The played list is not
    // cleared, as it must stay empty until the good text, which then has to be its single entry.
    log.Clear();
    Control().inputFieldHaptic->text = bad;
    ASSERT_TRUE(Tap(PanelButton("Haptic")));
    EXPECT_TRUE(haptics->played.empty()) << bad;
    EXPECT_FALSE(log.Contains("HAPTIC-")) << bad;
  }
  Control().inputFieldHaptic->text = "0.5|0.25|0.1";
  ASSERT_TRUE(Tap(PanelButton("Haptic")));
  EXPECT_EQ(haptics->played, (std::vector<sdk::SimHapticsSdk::Vibration>{{0.5f, 0.25f, 0.1f}}));
  // The line repeats the typed text first and then the three parsed values.
  EXPECT_TRUE(log.Contains("HAPTIC-0.5|0.25|0.1 | a=0.5 | f=0.25 | d=0.1"));
}

TEST_F(CheatPanelTest, ProgressionEquipmentEventAndAdsButtons) {
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  const int battles = User().BattleCount;
  ASSERT_TRUE(Tap(PanelButton("BattleCountUp")));
  EXPECT_EQ(User().BattleCount, battles + 100);

  const int highest = User().HighestEnemyAgeIndex;
  ASSERT_TRUE(Tap(PanelButton("AgeEnemyUp")));
  EXPECT_EQ(User().HighestEnemyAgeIndex, highest + 1);
  // Compared with the old highest index, not the old current one: the current enemy age moves to
  // the newly reached age.
  EXPECT_EQ(User().curEnemyAgeIndex, highest + 1);

  const int timeline = User().CurrentTimeLine;
  ASSERT_TRUE(Tap(PanelButton("TimelineUp")));
  EXPECT_EQ(User().CurrentTimeLine, timeline + 1);

  ASSERT_TRUE(Tap(PanelButton("CheatEQM")));
  const auto& rows = DesignTableOf<EquipmentDataConfig>().items;
  EXPECT_EQ(User().OwnedEquipments().size(), rows.size());
  // Equal sizes alone would also accept one item owned twice, so the rows are looked up by id as
  // well.
  for (const EqmInfo& row : rows) EXPECT_NE(User().OwnedEquipments().Find(row.id), nullptr) << row.id;

  fixtures::PostCounter cheatEvent{std::string(NT::CheatEvent)};
  ASSERT_TRUE(Tap(PanelButton("CheatPassEvent")));
  EXPECT_EQ(cheatEvent.count, 1);

  ASSERT_TRUE(Tap(PanelButton("OpenDebugAds")));
  EXPECT_EQ(ads->mediationDebuggerShows, 1);
}

TEST_F(CheatPanelTest, TimelineUpAtTheLastTimelineLogsAndLeavesTheRecord) {
  NotificationCenter::Instance().Post(NT::EnableCheatObject);
  // Taps until one leaves the timeline where it was, so the test needs no knowledge of how many
  // timelines the data holds.
  while (true) {
    const int timeline = User().CurrentTimeLine;
    Tap(PanelButton("TimelineUp"));
    if (User().CurrentTimeLine == timeline) break;
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no timeline to travel to"));
  // Set after the loop, so that one more refused tap can be seen to touch neither the timeline nor
  // the coins.
  User().SetResource(ResourceID::Coin, 77);
  const int timeline = User().CurrentTimeLine;
  ASSERT_TRUE(Tap(PanelButton("TimelineUp")));
  EXPECT_EQ(User().CurrentTimeLine, timeline);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 77);
}

}  // namespace
