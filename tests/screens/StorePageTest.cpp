/*
 * Checks the store page: which packs it offers, how its resource slots are filled, and when it
 * listens for changes. OpenStore lifts the store's lock and taps its tab, after which tests change
 * the player, the app version or the event stamp and either post a store update or reload the page
 * directly. Visibility is read from the slots' own active flags. The app version is shared by the
 * whole process, so the fixture saves it at construction and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/device/Application.h"
#include "fixtures/ScreenFixture.h"
#include "rules/Store/StoreHelper.h"
#include "screens/HomeScene/Tabs/StoreTab.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/FirebaseRemoteConfigKey.h"

namespace {

class StorePageTest : public fixtures::ScreenTest {
 protected:
  StorePageTest() { StubPopups({SceneName::SkipTimelinePopup, SceneName::RemoveAdsPack}); }
  ~StorePageTest() override { engine::Application::Current().version = appVersion; }

  // The battle count is set first, so a player callback can override it. The assertion ends just
  // this helper on failure, not the test that called it.
  void OpenStore(std::function<void(UserInfo&)> player = {}) {
    StartGame([player](UserInfo& user) {
      user.BattleCount = 3;  // the store's lock is lifted
      if (player) player(user);
    });
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::StoreTabIndex]->toggle.Get()));
  }
  // Finds the page through its tab's view. The result can be null, so a caller should check it
  // before use.
  StoreTab* Page() const {
    return Home()->tabController->Toggles()[HomeScene::StoreTabIndex]->cacheView->GetComponent<StoreTab>();
  }
  // The remote always-show-shop switch names this version, or another one.
  void SetShopSwitch(bool on) {
    const std::string named =
        FirebaseManager::Instance()->FirebaseRemoteConfig->GetValue(FirebaseRemoteConfigKey::VERSION_ALWAY_SHOP_SHOP);
    // The switch works by comparing the app's version with the remote value, so the app is given
    // either that very value or one that differs from it.
    engine::Application::Current().version = on ? named : "999.0.0";
  }
  // The monster event's cycle started ten seconds ago (open) or long enough ago that its week is over (closed).
  void SetEvent(bool open) {
    const std::int64_t now = TimeConstant::TotalSecond(TimeManager::Now());
    // Closed puts the start one second further back than the event's open time, just past its end.
    // Open puts it ten seconds back, well inside.
    Player::CurrentUserEvent().startEventStamp = open ? now - 10 : now - UserInfoEvent::OpenSeconds - 1;
  }
  static bool Shown(const engine::Component* slot) { return slot->gameObject()->activeSelf(); }
  // Lists the ids of visible slots in slot order, so comparing with the shop's ids also checks the
  // order.
  std::vector<int> ShownPackIds() const {
    std::vector<int> ids;
    for (const auto& slot : Page()->resourcePackSlots)
      if (Shown(slot.Get())) ids.push_back(slot->PackId());
    return ids;
  }

  // Initialized with the fixture, before a test can switch the version.
  std::string appVersion = engine::Application::Current().version;
};

TEST_F(StorePageTest, TheSpeedPackShowsByAgesTimelineOrTheRemoteSwitchUnlessBoughtTheEventPacksDuringTheEvent) {
  OpenStore();
  StoreTab* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Home()->titleText->text, "Store");
  EXPECT_FALSE(Shown(page->heroPack.Get()));  // the store never offers its hero pack
  EXPECT_TRUE(Shown(page->gameSkipAdsPack.Get()));

  // One row of the table: the player's state, the switch and the event as input, then whether the
  // speed pack and the two event packs should show.
  struct Case {
    const char* name;
    int playerAge, enemyAge, timeline;
    bool shopSwitch, bought, event;
    bool speedPack, eventPacks;
  };
  // Any one of three conditions shows the speed pack: ages adding up to more than 1 + 1 (2 + 1 is
  // enough), timeline 2 or later, or the remote switch. Having bought it overrides them all. The
  // event packs need both the running event and timeline 3, so the same event in timeline 2 shows
  // none.
  const std::vector<Case> cases = {
      {"ages 1 + 1 in timeline 1", 1, 1, 1, false, false, false, false, false},
      {"ages 2 + 1", 2, 1, 1, false, false, false, true, false},
      {"ages 1 + 1 in timeline 2", 1, 1, 2, false, false, false, true, false},
      {"ages 1 + 1 with the remote switch", 1, 1, 1, true, false, false, true, false},
      {"bought, every condition met", 3, 3, 3, true, true, true, false, true},
      {"the event in timeline 2", 1, 1, 2, false, false, true, true, false},
      {"the event in timeline 3", 1, 1, 3, false, false, true, true, true},
      {"timeline 3 without the event", 1, 1, 3, false, false, false, true, false},
  };
  // The cases share one open page, so each sets every input again and leaves nothing over from the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().CurPlayerAgeIndex = c.playerAge;
    User().HighestEnemyAgeIndex = c.enemyAge;
    User().CurrentTimeLine = c.timeline;
    User().SpeedUpBought = c.bought;
    SetShopSwitch(c.shopSwitch);
    SetEvent(c.event);
    // The changes above go straight into the data; this post makes the page apply them.
    NotificationCenter::Instance().Post(NT::UpdateStoreUI);
    EXPECT_EQ(Shown(page->gameSpeedPack.Get()), c.speedPack);
    EXPECT_EQ(Shown(page->smallMonsterEventPack.Get()), c.eventPacks);
    EXPECT_EQ(Shown(page->bigMonsterEventPack.Get()), c.eventPacks);
  }
}

TEST_F(StorePageTest, ResourceSlotsTakeTheShopIdsInOrderExtraIdsAndExtraSlotsStayHidden) {
  OpenStore();
  StoreTab* page = Page();
  // The expected ids come from the same helper as the shop's table, so the test survives changes
  // to the packs as long as there is one slot per pack.
  const std::vector<int> ids = StoreHelper::GetResourcePackIDs();
  ASSERT_EQ(page->resourcePackSlots.size(), ids.size()) << "one slot per pack of the shipped table";
  EXPECT_EQ(ShownPackIds(), ids);

  // Fewer slots than ids: the first ids fill them.
  std::vector<engine::Handle<ResourcePackSlot>> all = page->resourcePackSlots;
  // Shortens just the page's list. The full list is kept in the copy above and is put back for the
  // next part.
  page->resourcePackSlots.resize(2);
  page->ReloadUI();
  EXPECT_EQ(ShownPackIds(), (std::vector<int>{ids[0], ids[1]}));

  // More slots than ids: the extra ones are hidden.
  page->resourcePackSlots = all;
  // A slot beyond the ids, added to the same group as the others. It must end up hidden because no
  // id is left for it.
  auto* extra = AddWidget<ResourcePackSlot>(page->resourcePacKGroup.Get(), "Extra");
  page->resourcePackSlots.emplace_back(extra);
  page->ReloadUI();
  EXPECT_EQ(ShownPackIds(), ids);
  EXPECT_FALSE(Shown(extra));
}

TEST_F(StorePageTest, OpeningTurnsTheRedDotOffAndThePageListensOnlyWhileShown) {
  OpenStore();
  EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Store), 0);
  Home()->ReloadUI();  // the home refresh applies the rule again
  // Opening the page turned the dot off whatever the rule says; after the refresh it must match
  // the rule's own answer.
  EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Store), StoreHelper::CanStoreNotify() ? 1 : 0);

  // Taken with the page open, so it includes the page's listener next to those of others.
  const int shown = NotificationCenter::Instance().ListenerCount(NT::NewDayReset);
  // Each pass hides and shows the page once. An unbalanced add or removal would move the count
  // away from the starting one.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::BattleTabIndex]->toggle.Get()));
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::StoreTabIndex]->toggle.Get()));
  }
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::NewDayReset), shown);
  ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::BattleTabIndex]->toggle.Get()));
  // Exactly one fewer: hiding the page removes its own listener and leaves the rest alone.
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::NewDayReset), shown - 1);
  // Hidden, it does not reload: the title stays the battle page's.
  for (std::string_view subject : {NT::UpdateStoreUI, NT::NewDayReset, NT::UpdateDevicePause})
    NotificationCenter::Instance().Post(subject);
  EXPECT_EQ(Home()->titleText->text, "Battle");
}

}  // namespace
