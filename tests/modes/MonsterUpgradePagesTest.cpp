/*
 * Exercises the event's upgrade pages: food and base levels, unit cards, and the evolution to the
 * next age. A test sets the record, enters the event through the taps of a player, then changes
 * the balance and compares price tags, colours and buttons with the design tables. Balances one
 * coin short and exactly equal to a price mark the border of what is affordable. Because pages
 * redraw on a notification, a balance changed while a page is open has to be announced. Purchases
 * are checked on both sides, by what was gained and by what was paid.
 */
#include <gtest/gtest.h>

#include "MonsterEventScreens.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/ui/EventSystem.h"
#include "home/MonsterUpgrade/MonsterEnhanceTab.h"
#include "home/MonsterUpgrade/MonsterEvolveTab.h"
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"

namespace modes_test {
namespace {

// The markup expected in front of a price, compared character by character. Enhance and evolve
// tags follow it with a colour tag around the amount, whereas a unit card colours its whole label.
const std::string MonsterCoinIcon = "<size=180%><sprite index=8></size>";
constexpr int FirstAgeUnlockUnit2Quest = 101;
// The same kind of quest as the one above, but for the second event age. The unit test uses both
// to show that the right age is counted.
constexpr int SecondAgeUnlockUnit2Quest = 103;

class MonsterUpgradePagesTest : public MonsterEventTest {
 protected:
  // Inside the event, on the upgrade page, which opens on its enhance page.
  void OpenUpgradePage(std::function<void(UserInfo&, UserInfoEvent&)> edit = {}) {
    // The age popup is replaced by a stub, since these tests look at whether it opens and with
    // what data, not at its content.
    StubPopups({SceneName::MonsterStateInfoPopup});
    StartInEvent(1, std::move(edit));
    EnterEvent();
    ShowEventTab(MonsterHomeScene::UpgradeTabIndex);
  }
  MonsterUpgradeTab* Upgrade() const { return InEventHome<MonsterUpgradeTab>(); }
  MonsterEnhanceTab* Enhance() const { return InEventHome<MonsterEnhanceTab>(); }
  MonsterEvolveTab* Evolve() const { return InEventHome<MonsterEvolveTab>(); }
  void ShowPage(int index) {
    ASSERT_TRUE(Tap(Upgrade()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
    engine.Step();
  }
  // Holds the button for a tenth of a second between down and up. The tests expect one level from
  // such a press, so a longer hold may not be equivalent.
  void Press(engine::Button* button) {
    auto& events = engine::EventSystem::current();
    events.PointerDown(button->gameObject());
    Pass(Seconds(0.1));
    events.PointerUp(button->gameObject());
  }
  // Sets the balance and then posts the update, so that an open page computes its prices and
  // buttons again. Code that calls SetResource alone has to open the page afterwards, as the last
  // test does.
  void SetMonsterCoins(std::int64_t value) {
    User().SetResource(ResourceID::MonsterCoin, value);
    NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
  }
  static std::string Sprite(const engine::Button* button) { return button->image()->sprite.name; }
  // A price tag of the event pages with its colour, and its button, as the balance makes them.
  static void ExpectPrice(const std::string& tag, const engine::Button& button, std::int64_t price, bool affordable,
                          const std::string& row) {
    // Text, interactable state and sprite all follow from the one flag, so a page that updates
    // just some of them fails. The amount is in the short format here, unlike on the evolve page.
    EXPECT_EQ(tag, MonsterCoinIcon + "<color=" + (affordable ? "white" : "red") + ">" +
                       GlobalFunction::ShortFormat(price) + "</color>")
        << row;
    EXPECT_EQ(button.interactable, affordable) << row;
    EXPECT_EQ(Sprite(&button), affordable ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey") << row;
  }
};

TEST_F(MonsterUpgradePagesTest, EnhanceRowsPriceInMonsterCoinsAndABalanceEqualToThePriceAffords) {
  OpenUpgradePage();
  MonsterEnhanceTab* page = Enhance();
  ASSERT_TRUE(Shown(page));
  EXPECT_EQ(Upgrade()->CurrentTabIndex(), MonsterUpgradeTab::EnhanceTabIndex);
  EXPECT_FALSE(page->foodTitle);
  EXPECT_EQ(page->baseHpTitle->text, "Base hit points");

  // Member pointers let food and base go through the same checks: level names the counter to
  // raise, and progression fills in the value and price of the next level.
  struct Row {
    const char* name;
    engine::Text* tag;
    engine::Button* button;
    int UserInfoEvent::*level;
    bool (UserInfoEvent::*progression)(float&, ResourceData&) const;
  };
  for (const Row& row : {Row{"food", page->foodPriceTag.Get(), page->foodUpgradeBtn.Get(), &UserInfoEvent::CurFoodLevel,
                             &UserInfoEvent::IsMaxFoodProgression},
                         Row{"base", page->baseHpPriceTag.Get(), page->baseHpUpgradeBtn.Get(),
                             &UserInfoEvent::CurBaseHpLevel, &UserInfoEvent::IsMaxBaseHpProgression}}) {
    float value = 0;
    ResourceData price;
    (Event().*row.progression)(value, price);
    // One coin short must refuse, and the exact price must accept. With a price of 50 that would
    // be 49 and 50.
    SetMonsterCoins(price.value - 1);
    ExpectPrice(row.tag->text, *row.button, price.value, false, row.name);
    SetMonsterCoins(price.value);
    ExpectPrice(row.tag->text, *row.button, price.value, true, row.name);
    const int level = Event().*row.level;
    const std::int64_t coins = Balance(ResourceID::Coin);
    // Paid from a balance equal to the price, so 0 must remain and the button is disabled again
    // for lack of coins. Ordinary coins stay as they were.
    Press(row.button);
    EXPECT_EQ(Event().*row.level, level + 1) << row.name;
    EXPECT_EQ(Balance(ResourceID::MonsterCoin), 0) << row.name;
    EXPECT_EQ(Balance(ResourceID::Coin), coins) << row.name;
    EXPECT_FALSE(row.button->interactable) << row.name;

    // The highest level equals the number of table entries, and it is written directly to avoid
    // buying every level in between.
    Event().*row.level = static_cast<int>(DesignTableOf<UpgradeConfig>().items.size());
    // Far more than needed, so a disabled button can be explained by the level alone. The press
    // below must then take nothing.
    SetMonsterCoins(1'000'000);
    EXPECT_EQ(row.tag->text, "Max level") << row.name;
    EXPECT_FALSE(row.button->interactable) << row.name;
    Press(row.button);
    EXPECT_EQ(Balance(ResourceID::MonsterCoin), 1'000'000) << row.name;
  }
}

TEST_F(MonsterUpgradePagesTest, AnEventUnitUnlocksOnceForMonsterCoinsAndCountsItsCardsQuestAtTheEventAge) {
  OpenUpgradePage([](UserInfo&, UserInfoEvent& event) {
    event.CurPlayerAgeIndex = 2;
    event.UpdateCurPlayerUnits();
  });
  // Cards count from 0, so index 1 is the second unit and carries the quest for unlocking it.
  EventCharacterItemView* card = Enhance()->characterItemViews[1].Get();
  EXPECT_EQ(card->questType, QuestType::UnlockUnit2);
  EXPECT_EQ(Enhance()->characterItemViews[2]->questType, QuestType::UnlockUnit3);
  const int unitId = card->UnitId();
  // Confirms that the card shows the unit of age 2. Price and quest below are both derived from
  // it.
  ASSERT_EQ(unitId, DesignTableOf<MonsterTimelineConfig>().items[1].playerUnit.secondUnit);
  const std::int64_t price = DesignTableOf<UnitStatConfig>().GetUnlockData(unitId);
  SetMonsterCoins(price - 1);
  EXPECT_EQ(card->priceTag->text, MonsterCoinIcon + GlobalFunction::ShortFormat(price));
  EXPECT_EQ(card->priceTag->color, engine::Color::red());
  EXPECT_FALSE(card->purchaseButton->interactable);
  EXPECT_EQ(card->bgButton->image()->sprite.name, "sprite-ui-btn-grey");
  // While the unit is locked and too expensive, the card's background is disabled along with the
  // purchase button.
  EXPECT_FALSE(card->bgButton->interactable);

  // Enough for two purchases, so the second click is not stopped by a lack of coins. One payment
  // leaves price + reward, while two would leave the reward alone.
  SetMonsterCoins(2 * price);
  EXPECT_EQ(card->priceTag->color, engine::Color::white());
  EXPECT_TRUE(card->purchaseButton->interactable);
  const std::int64_t reward = QuestHelper::GetResourceEventReward(SecondAgeUnlockUnit2Quest).value;
  // A double tap: the second finds the unit unlocked and pays nothing.
  card->purchaseButton->onClick.Invoke();
  // Invoked directly, without a frame in between, so nothing on screen has had time to hide or
  // disable the button.
  card->purchaseButton->onClick.Invoke();
  EXPECT_TRUE(*Event().CurrentUnits.Find(unitId));
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), price + reward);
  // The quest of the second unit at the card's event age, not the first age's.
  EXPECT_TRUE(QuestHelper::GetQuestData(SecondAgeUnlockUnit2Quest)->IsComplete());
  EXPECT_FALSE(QuestHelper::GetQuestData(FirstAgeUnlockUnit2Quest)->IsComplete());
  // With the unit owned, the purchase button gives way and the background becomes the active
  // control.
  EXPECT_FALSE(Shown(card->purchaseButton));
  EXPECT_EQ(card->bgButton->image()->sprite.name, "sprite-ui-btn-blue");
  EXPECT_TRUE(card->bgButton->interactable);
}

TEST_F(MonsterUpgradePagesTest, TheEvolvePageRecordsItsFirstOpeningAndEvolvesForTheAgesPrice) {
  OpenUpgradePage();
  // A reference to the live list, so the size read after further page changes includes new
  // entries. The size before the first opening is kept because entering the event may already have
  // recorded something.
  std::vector<int>& clicked = User().ClickedTab;
  const std::size_t before = clicked.size();
  ShowPage(MonsterUpgradeTab::EvolutionTabIndex);
  // The first opening adds two entries, first the evolution badge and then the upgrade badge. The
  // count is asserted before both are read by index.
  ASSERT_EQ(clicked.size(), before + 2);
  EXPECT_EQ(clicked[before], static_cast<int>(BadgeType::MonsterEvolution));
  EXPECT_EQ(clicked[before + 1], static_cast<int>(BadgeType::MonsterUpgrade));
  ShowPage(MonsterUpgradeTab::EnhanceTabIndex);
  ShowPage(MonsterUpgradeTab::EvolutionTabIndex);
  // Coming back to the page adds nothing, as both badges were recorded the first time.
  EXPECT_EQ(clicked.size(), before + 2);

  MonsterEvolveTab* page = Evolve();
  const auto& ages = DesignTableOf<MonsterTimelineConfig>().items;
  const std::int64_t price = ages[0].evolveData.value;
  // The price is compared with the monster coin balance below, which makes sense only if the table
  // asks for that currency.
  ASSERT_EQ(ages[0].evolveData.resourceType, ResourceID::MonsterCoin);
  SetMonsterCoins(price - 1);
  // The evolve page writes the amount in full digits, not in the short format of the enhance rows.
  EXPECT_EQ(page->evolvePriceTag->text,
            "Evolve " + MonsterCoinIcon + "<color=red>" + std::to_string(price) + "</color>");
  EXPECT_FALSE(page->evolveButton->interactable);
  SetMonsterCoins(price);
  EXPECT_EQ(page->evolvePriceTag->text,
            "Evolve " + MonsterCoinIcon + "<color=white>" + std::to_string(price) + "</color>");
  EXPECT_FLOAT_EQ(page->evolvePriceTag->fontSize, MonsterEvolveTab::PriceFontSize);
  EXPECT_EQ(page->currentStateName->text, "Age of the Goblins");
  // The icon appears once its sprite is loaded, so its name is read after waiting up to ten steps.
  ASSERT_TRUE(engine.StepUntil([&] { return Shown(page->nextStateIcon); }, 10));
  EXPECT_EQ(page->nextStateIcon->sprite.name, std::to_string(ages[1].iconId));

  ASSERT_TRUE(Tap(page->evolveButton.Get()));
  EXPECT_EQ(Event().CurPlayerAgeIndex, 2);
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 0);
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"MonsterStateInfoPopup"});
  // The value true tells the popup that an evolution has just happened. Opened from the info
  // button it gets no data at all.
  EXPECT_EQ(*root->OpenPopups().back().data.As<bool>(), true);
}

TEST_F(MonsterUpgradePagesTest, TheEvolvePagesInfoButtonListsTheEventAges) {
  OpenUpgradePage();
  ShowPage(MonsterUpgradeTab::EvolutionTabIndex);
  MonsterEvolveTab* page = Evolve();
  ASSERT_TRUE(Shown(page->stateInfoButton));
  // Counted before the tap, because the taps that led here may have left click sounds playing.
  const int clicks = SoundsPlaying(SoundName::BUTTON_CLICK);
  ASSERT_TRUE(Tap(page->stateInfoButton.Get()));
  EXPECT_EQ(SoundsPlaying(SoundName::BUTTON_CLICK), clicks + 1);
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"MonsterStateInfoPopup"});
  EXPECT_FALSE(root->OpenPopups().back().data.HasValue()) << "a plain list, no evolution animation";
}

TEST_F(MonsterUpgradePagesTest, AtTheLastEventAgeTheEvolvePageIsGreyAndItsClickOnlySounds) {
  OpenUpgradePage([](UserInfo&, UserInfoEvent& event) {
    // Ages count from 1, so the number of table entries is also the last age. The units are
    // refreshed after it, as they depend on the age.
    event.CurPlayerAgeIndex = static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
    event.UpdateCurPlayerUnits();
  });
  // No notification is needed here, because the evolve page is opened afterwards and reads the new
  // balance.
  User().SetResource(ResourceID::MonsterCoin, 1'000'000);
  ShowPage(MonsterUpgradeTab::EvolutionTabIndex);
  MonsterEvolveTab* page = Evolve();
  EXPECT_EQ(page->evolvePriceTag->text, "Max level");
  EXPECT_FLOAT_EQ(page->evolvePriceTag->fontSize, MonsterEvolveTab::MaxLevelFontSize);
  EXPECT_EQ(page->description->text, "Your event army has reached its last age.");
  EXPECT_EQ(page->currentStateIcon->sprite.name, "sprite-ui-monster-event-icon");
  EXPECT_FALSE(Shown(page->nextStateIcon));
  EXPECT_FALSE(page->evolveButton->interactable);
  EXPECT_EQ(Sprite(page->evolveButton.Get()), "sprite-ui-btn-grey");
  const int age = Event().CurPlayerAgeIndex;
  // Calls the handler directly, as the disabled button would not pass on a tap. The upgrade sound
  // plays, but age, balance and popups stay untouched even with plenty of coins, so the limit
  // holds in the handler too.
  page->EvolveOnClick();
  EXPECT_EQ(SoundsPlaying(SoundName::UPGRADE), 1);
  EXPECT_EQ(Event().CurPlayerAgeIndex, age);
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 1'000'000);
  EXPECT_TRUE(OpenPopupNames().empty());
}

}  // namespace
}  // namespace modes_test
