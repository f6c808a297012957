/*
 * Drives the rune page through the real home screen: the game starts with a prepared player, the
 * page is opened by tapping its tabs, and the widgets are compared with the save. Changing the
 * save directly does not redraw the page, so tests call ReloadUI after such a change, while draws
 * and popups must bring about the redraw on their own. Several tests also check the order of
 * sounds, toasts, popups and the switch to the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Rune/RuneTab.h"
#include "home/Scenes/HomeScene/Tabs/GachaTab.h"
#include "popups/Rune/RuneInfoPopup.h"

namespace {

// Shipped runes: 30001.. grey, 30101.. blue, 30301.. gold; fragment thresholds 1, 2, 4, 6, 9, 12, 16, 20, 25; a
// single draw costs 30 gems, a ten-fold one 270; draw levels start at 0, 20, 60, 150 and 300 draws.
constexpr int Grey = 30001, Blue = 30101, Gold = 30301;
// Balances are set to exactly these prices or to one gem less, which tests both sides of the
// affordability check.
constexpr std::int64_t SinglePrice = 30, TenfoldPrice = 270;

// What a player sees of the store switch: the toasts and the upgrade sounds already there when it is asked for.
struct SwitchWatch {
  // The listener is registered under this object's address and that of its tag, so a SwitchWatch
  // has to stay where it was built. Inside the lambda, this-> is needed to reach the member,
  // because the parameter of the same name has been moved from.
  SwitchWatch(std::function<void()> atSwitch) : atSwitch(std::move(atSwitch)) {
    NotificationCenter::Instance().Add(NT::ChangeToShopTab, UpdateDelegator(this, &tag, [this] { this->atSwitch(); }));
  }
  ~SwitchWatch() {
    // Removal passes an empty callback: the entry is found by the owner and tag pointers, which
    // must be the ones used in the constructor. Without it the centre would keep a callback into a
    // destroyed object.
    NotificationCenter::Instance().Remove(NT::ChangeToShopTab, UpdateDelegator(this, &tag, [] {}));
  }
  std::function<void()> atSwitch;
  int tag = 0;
};

class RunePageTest : public fixtures::ScreenTest {
 protected:
  // Opens the rune page for a player owning just the runes the callback gives. The runes are
  // cleared before the callback runs, so its additions survive, and popups are stubbed before the
  // game starts. The gacha tab must be tapped first, since the rune tab lies inside it.
  void Open(std::function<void(UserInfo&)> player = {}) {
    StubPopups({SceneName::SkipTimelinePopup});
    StartGame([player](UserInfo& user) {
      user.CurrentRunes.clear();
      if (player) player(user);
    });
    Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get());
    Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::RuneTabIndex]->toggle.Get());
  }
  RuneTab* Page() const { return Home()->gachaTabUI->runeTab.Get(); }
  static void Own(UserInfo& user, int runeId, int level, int fragments, bool isNew = false) {
    // RuneData takes the fragments first and the level second, the reverse of this helper. Levels
    // count from zero, so level 0 reads "Level 1" on the page.
    RuneData rune(fragments, level);
    rune.isNew = isNew;
    user.CurrentRunes.Set(runeId, rune);
  }
  // The runes of the shown cells, in grid order.
  std::vector<int> ShownCells() const {
    std::vector<int> ids;
    // Hidden cells have to be skipped: the page keeps cells it no longer needs, and those would
    // add runes the player cannot see.
    for (const auto& cell : Page()->runeSlots)
      if (cell->gameObject()->activeSelf()) ids.push_back(cell->RuneId());
    return ids;
  }
  // Gives null when no shown cell holds the rune, so callers that use the result directly must ask
  // for a rune on display.
  RuneSlot* Cell(int runeId) const {
    for (const auto& cell : Page()->runeSlots)
      if (cell->gameObject()->activeSelf() && cell->RuneId() == runeId) return cell.Get();
    return nullptr;
  }
  std::int64_t Gems() const { return User().GetResource(ResourceID::Gem); }
};

TEST_F(RunePageTest, WithoutRunesTheNoteShowsAndTheDrawButtonsAreNeverGreyed) {
  // With no gems at all the buttons must still be yellow and tappable; a shortage is dealt with on
  // the tap.
  Open([](UserInfo& user) { user.SetResource(ResourceID::Gem, 0); });
  RuneTab* page = Page();
  ASSERT_TRUE(page->gameObject()->activeInHierarchy());
  EXPECT_EQ(Home()->titleText->text, "Runes");
  EXPECT_TRUE(page->noRuneNotify->activeSelf());
  EXPECT_TRUE(page->runeSlots.empty());
  for (engine::Button* button : {page->smallGachaButton.Get(), page->bigGachaButton.Get()}) {
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(button->image()->sprite.name, "sprite-ui-btn-yellow");
  }
  EXPECT_EQ(page->smallGachaText->text, "Draw x1\n<size=180%><sprite index=1></size>30");
  EXPECT_EQ(page->bigGachaText->text, "Draw x10\n<size=180%><sprite index=1></size>270");

  // Cells once made stay, hidden, when the runes are gone.
  Own(User(), Grey, 0, 0);
  Own(User(), Blue, 0, 0);
  page->ReloadUI();
  EXPECT_FALSE(page->noRuneNotify->activeSelf());
  User().CurrentRunes.clear();
  page->ReloadUI();
  EXPECT_TRUE(page->noRuneNotify->activeSelf());
  EXPECT_EQ(page->runeSlots.size(), 2u);
  EXPECT_TRUE(ShownCells().empty());
}

TEST_F(RunePageTest, EachRedrawSortsTheSavedRunesByRarityHighestFirst) {
  Open([](UserInfo& user) {
    Own(user, Grey, 0, 0);
    Own(user, Gold, 0, 0);
    Own(user, 30002, 0, 0);
    Own(user, Blue, 0, 0);
  });
  // The saved collection itself is reordered, not only the view. Runes of equal rarity keep their
  // places: 30001 was added before 30002 and stays ahead of it.
  EXPECT_EQ(User().CurrentRunes.Keys(), (std::vector<int>{Gold, Blue, Grey, 30002}));
  EXPECT_EQ(ShownCells(), (std::vector<int>{Gold, Blue, Grey, 30002}));
  RuneSlot* gold = Cell(Gold);
  EXPECT_EQ(gold->Icon->sprite.name, "sprite_ui_rune_30301");
  EXPECT_EQ(gold->background->sprite.name, "Gold");
}

TEST_F(RunePageTest, TheDrawLevelShowsTheDrawsWithinItsLevelAndTheTopLevelReadsMaxLevel) {
  struct Case {
    int draws;
    std::string level, progress;
    float fill;
  };
  // At 40 draws, level 2 began at 20 and level 3 begins at 60, so the bar reads 40 - 20 = 20 of 60
  // - 20 = 40, half full. Exactly 20 draws already count as level 2 with nothing done. From 300
  // there is no next level, so the text changes and the bar is empty.
  const Case cases[] = {
      {0, "1", "0/20", 0},        {20, "2", "0/40", 0}, {40, "2", "20/40", 0.5f}, {299, "4", "149/150", 149.0f / 150},
      {300, "5", "Max level", 0},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws);
    User().numberGachaRune = c.draws;
    Page()->ReloadUI();
    EXPECT_EQ(Page()->runeLevelText->text, c.level);
    EXPECT_EQ(Page()->runeLevelProgress->text, c.progress);
    EXPECT_NEAR(Page()->runeLevelFill->fillAmount(), c.fill, 1e-6);
  }
}

TEST_F(RunePageTest, ACellShowsItsProgressAndIsRedrawnByALevelUpInTheInfoPopup) {
  Open([](UserInfo& user) {
    Own(user, Grey, 0, 0, true);
    Own(user, Blue, 0, 5);    // past the next requirement
    // Nine thresholds allow nine level-ups, so stored level 9 is the last and spare fragments
    // raise no upgrade mark.
    Own(user, 30002, 9, 40);  // the top level
  });
  RuneSlot* grey = Cell(Grey);
  EXPECT_EQ(grey->levelText->text, "Level 1");
  EXPECT_EQ(grey->numberFragment->text, "0/1");
  EXPECT_FALSE(grey->upgradeNotify->activeSelf());
  EXPECT_EQ(grey->fillamountLevelup->color, GlobalFunction::GetGreyColor());
  EXPECT_TRUE(grey->newTagObj->activeSelf());
  RuneSlot* blue = Cell(Blue);
  EXPECT_EQ(blue->numberFragment->text, "5/1");
  // The text shows the true 5/1, but the fill stops at 1.
  EXPECT_EQ(blue->fillamountLevelup->fillAmount(), 1);
  EXPECT_EQ(blue->fillamountLevelup->color, GlobalFunction::GetGreenColor());
  EXPECT_TRUE(blue->upgradeNotify->activeSelf());
  EXPECT_EQ(Cell(30002)->numberFragment->text, "Max level");
  EXPECT_FALSE(Cell(30002)->upgradeNotify->activeSelf());

  // The info popup clears the new mark of the owned rune; the cell follows.
  ASSERT_TRUE(Tap(grey->buttonClick.Get()));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"RuneInfoPopup"});
  // No ReloadUI was called, so the open popup must have made the cell follow.
  EXPECT_FALSE(grey->newTagObj->activeSelf());
  root->Close(true);

  ASSERT_TRUE(Tap(blue->buttonClick.Get()));
  auto* popup = root->Find<RuneInfoPopup>(std::string(SceneName::RuneInfoPopup));
  ASSERT_TRUE(Tap(popup->upgradeButton.Get()));
  EXPECT_EQ(blue->levelText->text, "Level 2");
  // The level-up uses 1 of the 5 fragments, leaving 4; the next threshold is 2 after 1, so again 1
  // is needed. The cell pointer from before the upgrade is still good, as the cell is redrawn in
  // place.
  EXPECT_EQ(blue->numberFragment->text, "4/1");
}

TEST_F(RunePageTest, ADrawPaysTheExactPriceRevealsTheRunesAndTheClosedRevealReloadsThePage) {
  struct Case {
    const char* name;
    std::int64_t price;
    int draws;
    std::string sourceId;
    RuneTab* (*tap)(RuneTab*);
  };
  const Case cases[] = {
      {"single", SinglePrice, 1, "gacha_x1", [](RuneTab* p) { return p->smallGachaButton->Click(), p; }},
      {"ten-fold", TenfoldPrice, 10, "gacha_x10", [](RuneTab* p) { return p->bigGachaButton->Click(), p; }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty collection and zero draws, or the second would inherit the
    // first one's runes. The reload empties the cells, which the later check for a waiting page
    // relies on.
    User().CurrentRunes.clear();
    User().numberGachaRune = 0;
    User().SetResource(ResourceID::Gem, c.price);
    Page()->ReloadUI();
    // Events and sounds may be left over from an earlier case, so they are compared with counts
    // taken just before the draw.
    const std::size_t spends = Events("spend_resource").size();
    fixtures::PostCounter stats{std::string(NT::ChangeStat)};
    const int sounds = SoundsPlaying(SoundName::UPGRADE);
    c.tap(Page());
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(User().numberGachaRune, c.draws);
    EXPECT_EQ(SoundsPlaying(SoundName::UPGRADE), sounds + 1);
    auto spent = Events("spend_resource");
    ASSERT_EQ(spent.size(), spends + 1);
    EXPECT_EQ(spent.back().parameters, (std::vector<sdk::AnalyticsParameter>{
                                           {"item_category", std::string("Resource")},
                                           {"item_name", std::string("Gem")},
                                           {"item_id", std::string("Gem")},
                                           {"source", std::string("Gacha")},
                                           {"source_id", c.sourceId},
                                           {"value", c.price},
                                           {"remaining_value", c.price},
                                       }));
    const auto popups = root->OpenPopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().name, "RuneRewardPopup");
    const auto* ids = popups.back().data.As<std::vector<int>>();
    ASSERT_NE(ids, nullptr);
    // One id is revealed per draw, repeats included, which is why the cells are later compared
    // with the owned runes and not with the number of draws.
    EXPECT_EQ(ids->size(), static_cast<std::size_t>(c.draws));
    EXPECT_TRUE(ShownCells().empty()) << "the page waits for the reveal";
    EXPECT_EQ(stats.count, 0);

    // The back key is pressed until no popup is left. The limit of 20 rounds, half a second each,
    // makes a reveal that never closes fail the checks below instead of hanging.
    for (int i = 0; i < 20 && !root->OpenPopups().empty(); ++i) {
      root->HandleBackKey();
      Pass(Seconds(0.5));
    }
    // The count was 0 while the reveal was up, so the stat change is posted once, on the way out.
    EXPECT_EQ(stats.count, 1);
    EXPECT_EQ(ShownCells().size(), User().CurrentRunes.size());
    EXPECT_FALSE(ShownCells().empty());
    EXPECT_EQ(User().CurrentRunes.Keys(), ShownCells());
  }
}

TEST_F(RunePageTest, OneGemShortTheSingleDrawIsSilentAndSwitchesFirstTheTenFoldSoundsAndToastsFirst) {
  Open();
  struct Seen {
    std::size_t toasts;
    int sounds;
  };
  // The text toast's template is loaded once, on the first toast; from then on a toast shows at once.
  ToastManager::Instance()->Show("warm-up", ToastVisualType::Text, nullptr);
  // Lets the warm-up toast run out, so that it is not counted among the toasts at the switch.
  Pass(Seconds(5));
  ASSERT_TRUE(ToastTexts().empty());
  std::vector<Seen> atSwitch;
  // The watch is declared after the vector it fills, so it is destroyed, and unregistered, first.
  SwitchWatch watch([&] { atSwitch.push_back({ToastTexts().size(), SoundsPlaying(SoundName::UPGRADE)}); });
  const std::size_t spends = Events("spend_resource").size();

  User().SetResource(ResourceID::Gem, SinglePrice - 1);
  ASSERT_TRUE(Tap(Page()->smallGachaButton.Get()));
  ASSERT_EQ(atSwitch.size(), 1u);
  // At the switch there is neither toast nor sound, yet the toast is there after the tap: the
  // single draw switches to the store first and toasts afterwards.
  EXPECT_EQ(atSwitch[0].toasts, 0u);
  EXPECT_EQ(atSwitch[0].sounds, 0);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not enough gems"});
  EXPECT_EQ(SoundsPlaying(SoundName::UPGRADE), 0);
  EXPECT_EQ(Gems(), SinglePrice - 1);
  EXPECT_EQ(User().numberGachaRune, 0);
  Pass(Seconds(5));  // the toast goes

  // The store switch hid the page; it is shown again for the ten-fold draw.
  Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get());
  Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::RuneTabIndex]->toggle.Get());
  User().SetResource(ResourceID::Gem, TenfoldPrice - 1);
  ASSERT_TRUE(Tap(Page()->bigGachaButton.Get()));
  ASSERT_EQ(atSwitch.size(), 2u);
  // The ten-fold draw works the other way round: its toast and sound are already there when the
  // switch is asked for.
  EXPECT_EQ(atSwitch[1].toasts, 1u);
  EXPECT_EQ(atSwitch[1].sounds, 1);
  EXPECT_EQ(Gems(), TenfoldPrice - 1);
  EXPECT_EQ(User().numberGachaRune, 0);
  EXPECT_EQ(Events("spend_resource").size(), spends);
  EXPECT_TRUE(OpenPopupNames().empty());
}

}  // namespace
