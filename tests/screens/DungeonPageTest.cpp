/*
 * Drives the dungeon page through the real home screen: a test starts a game with a prepared user,
 * taps the tab and compares card texts, locks, popups and the red dot. Changes to the user reach
 * the cards through an UpdateDungeonUI post or by showing the page again, and the dot through a
 * reload of the home screen. The user and the page live on through a whole test, so loops over
 * cases must reset what the previous case left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Locks/LockFeatureTimeline.h"
#include "screens/HomeScene/Tabs/DungeonTab.h"

namespace {

// These ids are the keys of DungeonAdsSaveData and the argument of GetCurrentAdsNumber.
constexpr int Zombie = 4101;
constexpr int Legend = 4102;
constexpr int Boss = 4103;

// Builds the exact rich text a card shows for keys, so a change of markup, icon or spacing fails
// the comparison. Sprite 12 with 0 keys of 3 ends in 0/3. The first number may exceed the second,
// as in 5/2.
std::string KeyText(int sprite, std::int64_t keys, std::int64_t daily) {
  return "<size=200%><sprite index=" + std::to_string(sprite) + "></size> " + std::to_string(keys) + "/" +
         std::to_string(daily);
}
// The ad form uses sprite 3 for any dungeon, while the key form has a sprite for each.
std::string AdText(int ads, int free) {
  return "<size=200%><sprite index=3></size> " + std::to_string(ads) + "/" + std::to_string(free);
}

class DungeonPageTest : public fixtures::ScreenTest {
 protected:
  DungeonPageTest() {
    StubPopups({SceneName::ZombieModeInfoPopup, SceneName::LegendModeInfoPopup, SceneName::BossModeInfoPopup,
                SceneName::SkipTimelinePopup});
  }
  // Finds the tab through the toggle's cached view, so the tests call it after OpenPage.
  DungeonTab* Page() const {
    return Home()->tabController->Toggles()[HomeScene::DungeonTabIndex]->cacheView->GetComponent<DungeonTab>();
  }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
  // calling test.
  void OpenPage() { ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::DungeonTabIndex]->toggle.Get())); }
  // No keys and no ad entries in any dungeon.
  void Empty() {
    for (ResourceID key : {ResourceID::ZombieKey, ResourceID::LegendKey, ResourceID::BossKey})
      User().SetResource(key, 0);
    // Stores an explicit zero instead of clearing the map, because a missing entry is what
    // receives the free count when a game starts.
    for (int mode : {Zombie, Legend, Boss}) User().DungeonAdsSaveData.Set(mode, DungeonAdsData(0));
  }
};

// Entries light the dot only once their dungeon is open: Zombie from timeline 2, Legend from 7,
// Boss from 15. The card texts ignore the timeline, so two legend keys in timeline 6 read 2/2 with
// no dot. A page that was never opened lights the dot even with nothing left.
TEST_F(DungeonPageTest, CardsShowKeysElseAdEntriesAndTheRedDotFollowsEntriesTimelineAndTheFirstOpening) {
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 2; });
  OpenPage();
  DungeonTab* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Home()->titleText->text, "Dungeons");

  struct Case {
    const char* name;
    int timeline;
    std::function<void(UserInfo&)> entries;
    bool opened;
    std::string zombie, legend, boss;
    int dot;
  };
  auto keys = [](ResourceID id, int n) { return [id, n](UserInfo& u) { u.SetResource(id, n); }; };
  auto ads = [](int mode, int n) {
    return [mode, n](UserInfo& u) { u.DungeonAdsSaveData.Set(mode, DungeonAdsData(n)); };
  };
  // The shipped daily counts: Zombie 3 keys and 2 ad entries, Legend 2 and 1, Boss 2 and 1.
  const std::vector<Case> cases = {
      {"nothing left", 15, [](UserInfo&) {}, true, KeyText(12, 0, 3), KeyText(11, 0, 2), KeyText(6, 0, 2), 0},
      {"no keys, one of two zombie ad entries", 2, ads(Zombie, 1), true, AdText(1, 2), KeyText(11, 0, 2),
       KeyText(6, 0, 2), 1},
      {"keys above the daily count", 7, keys(ResourceID::LegendKey, 5), true, KeyText(12, 0, 3), KeyText(11, 5, 2),
       KeyText(6, 0, 2), 1},
      {"keys win over ad entries", 15,
       [&](UserInfo& u) {
         // With one key and one ad entry the boss card must read 1/2 behind the key sprite, not
         // 1/1 behind the ad sprite.
         keys(ResourceID::BossKey, 1)(u);
         ads(Boss, 1)(u);
       },
       true, KeyText(12, 0, 3), KeyText(11, 0, 2), KeyText(6, 1, 2), 1},
      {"zombie keys in timeline 1", 1, keys(ResourceID::ZombieKey, 2), true, KeyText(12, 2, 3), KeyText(11, 0, 2),
       KeyText(6, 0, 2), 0},
      {"legend keys in timeline 6", 6, keys(ResourceID::LegendKey, 2), true, KeyText(12, 0, 3), KeyText(11, 2, 2),
       KeyText(6, 0, 2), 0},
      {"never opened, nothing left", 15, [](UserInfo&) {}, false, KeyText(12, 0, 3), KeyText(11, 0, 2),
       KeyText(6, 0, 2), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying comes before c.entries, so a case holds just the keys and ad entries it names.
    Empty();
    User().CurrentTimeLine = c.timeline;
    c.entries(User());
    User().ClickedTab.clear();
    if (c.opened) User().ClickedTab.push_back(static_cast<int>(BadgeType::Dungeon));
    NotificationCenter::Instance().Post(NT::UpdateDungeonUI);
    EXPECT_EQ(page->zombieView->requiredResText->text, c.zombie);
    EXPECT_EQ(page->legendView->requiredResText->text, c.legend);
    EXPECT_EQ(page->bossView->requiredResText->text, c.boss);
    Home()->ReloadUI();  // the home screen's red-dot refresh
    EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Dungeon), c.dot);
    // Opening the page turns the dot off, whatever the entries.
    page->ReloadUI();
    EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Dungeon), 0);
  }
}

// The cases sit on both sides of each threshold: Legend is locked at 6 and open at 7, Boss locked
// at 14 and open at 15.
TEST_F(DungeonPageTest, LegendAndBossCardsLieUnderALockNamingTheirTimelineUntilTheirDungeonOpens) {
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 2; });
  OpenPage();
  DungeonTab* page = Page();
  auto lockOf = [](DungeonCardView* card) -> LockFeatureTimeline* {
    engine::Transform* lock = card->transform()->Find("Lock");
    return lock ? lock->gameObject()->GetComponent<LockFeatureTimeline>() : nullptr;
  };
  EXPECT_EQ(lockOf(page->zombieView.Get()), nullptr) << "the Zombie dungeon opens with the page";
  LockFeatureTimeline* legend = lockOf(page->legendView.Get());
  LockFeatureTimeline* boss = lockOf(page->bossView.Get());
  ASSERT_NE(legend, nullptr);
  ASSERT_NE(boss, nullptr);
  // Each lock covers its whole card, its Enter button included, drawn over it.
  for (DungeonCardView* card :
       {static_cast<DungeonCardView*>(page->legendView.Get()), static_cast<DungeonCardView*>(page->bossView.Get())}) {
    // Both rectangles are converted into the card's local space, since their own coordinates could
    // not be compared.
    const engine::Rect cover =
        engine::RectTransform::Of(card)->RectInLocalSpace(*engine::RectTransform::Of(lockOf(card)));
    const engine::Rect enter =
        engine::RectTransform::Of(card)->RectInLocalSpace(*engine::RectTransform::Of(card->enterButton.Get()));
    // A button of zero size would pass the cover check below without proving anything.
    EXPECT_GT(enter.width * enter.height, 0);
    EXPECT_TRUE(cover.x <= enter.x && cover.y <= enter.y && cover.max().x >= enter.max().x &&
                cover.max().y >= enter.max().y);
    EXPECT_GT(lockOf(card)->transform()->GetSiblingIndex(), card->enterButton->transform()->GetSiblingIndex());
    // ... and nothing beyond: not the page's origin, where the widgets without a place of their own stand.
    const engine::Rect onPage =
        engine::RectTransform::Of(page)->RectInLocalSpace(*engine::RectTransform::Of(lockOf(card)));
    // The four comparisons hold together only if the lock's rectangle contains the page's origin.
    EXPECT_FALSE(onPage.x <= 0 && onPage.y <= 0 && onPage.max().x >= 0 && onPage.max().y >= 0);
  }

  struct Case {
    int timeline;
    bool legendLocked, bossLocked;
  };
  // In rising timelines: a lock that has opened stays open.
  for (const Case& c : {Case{2, true, true}, Case{6, true, true}, Case{7, false, true}, Case{14, false, true},
                        Case{15, false, false}}) {
    SCOPED_TRACE(c.timeline);
    User().CurrentTimeLine = c.timeline;
    // Going to the battle tab hides the page, so the next OpenPage counts as a new showing and the
    // locks look at the changed timeline.
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::BattleTabIndex]->toggle.Get()));
    OpenPage();  // locks are checked when shown
    EXPECT_EQ(legend->gameObject()->activeInHierarchy(), c.legendLocked);
    EXPECT_EQ(boss->gameObject()->activeInHierarchy(), c.bossLocked);
    if (c.legendLocked) {
      EXPECT_EQ(legend->timelineText->text, "Timeline 7");
    }
    if (c.bossLocked) {
      EXPECT_EQ(boss->timelineText->text, "Timeline 15");
    }
  }
}

TEST_F(DungeonPageTest, ATapOnALockedCardSaysItIsNotUnlockedYetAndOpensNoPopup) {
  // Timeline 7 has opened Legend but not Boss, so the boss card still has a lock to tap.
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 7; });
  OpenPage();
  engine::Transform* lock = Page()->bossView->transform()->Find("Lock");
  ASSERT_NE(lock, nullptr);
  ASSERT_TRUE(Tap(lock->gameObject()->GetComponent<LockFeatureTimeline>()->toastButton.Get()));
  // The engine advances one step between the tap and the reading of the toast.
  engine.Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not unlocked yet"});
  EXPECT_TRUE(OpenPopupNames().empty());
}

TEST_F(DungeonPageTest, AHiddenCardIsNotRewrittenAndAShownOneReloadsWhenShownAgain) {
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 2; });
  OpenPage();
  DungeonTab* page = Page();
  // Starting from 0/3 makes the old text differ from the 3/3 expected later, so a rewrite while
  // hidden would be noticed.
  Empty();
  NotificationCenter::Instance().Post(NT::UpdateDungeonUI);
  const std::string empty = page->zombieView->requiredResText->text;
  ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::BattleTabIndex]->toggle.Get()));
  User().SetResource(ResourceID::ZombieKey, 3);
  NotificationCenter::Instance().Post(NT::UpdateDungeonUI);
  EXPECT_EQ(page->zombieView->requiredResText->text, empty) << "hidden: not listening";
  OpenPage();
  EXPECT_EQ(page->zombieView->requiredResText->text, KeyText(12, 3, 3)) << "reloaded when shown";
  // One listener per card however often the page is shown.
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateDungeonUI), 3);
}

TEST_F(DungeonPageTest, TheFirstCreationGivesEveryDungeonItsFreeAdEntriesOnceAndEachCardOpensItsPopup) {
  // Clearing the save data stands for a new player. The start fills in the missing Zombie and Boss
  // entries with 2 and 1, while the stored zero for Legend must not be raised to its free count of
  // 1.
  StartGame([](UserInfo& user) {
    user.CurrentTimeLine = 15;  // every card unlocked (and the tab's lock gone)
    user.DungeonAdsSaveData.clear();
    user.DungeonAdsSaveData.Set(Legend, DungeonAdsData(0));  // already used today: kept
  });
  EXPECT_EQ(User().GetCurrentAdsNumber(Zombie), 2);
  EXPECT_EQ(User().GetCurrentAdsNumber(Legend), 0);
  EXPECT_EQ(User().GetCurrentAdsNumber(Boss), 1);
  OpenPage();
  DungeonTab* page = Page();
  // Every card opens its popup, entries left or not.
  struct Tapped {
    DungeonCardView* card;
    std::string_view popup;
  };
  for (const Tapped& t : {Tapped{page->zombieView.Get(), SceneName::ZombieModeInfoPopup},
                          Tapped{page->legendView.Get(), SceneName::LegendModeInfoPopup},
                          Tapped{page->bossView.Get(), SceneName::BossModeInfoPopup}}) {
    ASSERT_TRUE(Tap(t.card->enterButton.Get()));
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{std::string(t.popup)});
    EXPECT_FALSE(root->TopPopup()->data().HasValue());
    // The popup is closed before the next card is tapped, because the list of open popups is
    // compared with exactly one name.
    root->Close(true);
  }
}

}  // namespace
