#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "fixtures/ScreenFixture.h"
#include "fixtures/TempDir.h"
#include "modes/MonsterEvent/EventQuestPopup.h"
#include "modes/MonsterEvent/MonsterBattleTab.h"
#include "modes/MonsterEvent/MonsterEventButton.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "screens/MonsterHome/MonsterHomeScene.h"

namespace {

constexpr int FramesPerSecond = 60;

// One start of the game on a data folder that outlives it.
class Phone : public fixtures::GameDevice {
 public:
  explicit Phone(const std::filesystem::path& folder) : GameDevice(folder) {
    StubPopups({SceneName::SettingPopup, SceneName::RateUsPopup, SceneName::InternetRequiredPopup,
                SceneName::FlashSaleTimelinePopup, SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSaleTwoPopup,
                SceneName::RuneFlashSaleThreePopup, SceneName::RemoveAdsPack, SceneName::SkipTimelinePopup});
  }
  std::int64_t Balance(ResourceID id) const { return User().GetResource(id); }
  bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
      if (done()) return true;
      Pass(Seconds(engine::Engine::kDefaultDelta));
    }
    return done();
  }
  BattleTab* HomePage() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  // From the battle page of the home screen or of the event: the battle, won by the fall of the enemy base, up to
  // its end popup.
  void WinUpToTheEndPopup(engine::Button* battleButton) {
    ASSERT_TRUE(Tap(battleButton));
    GameServices& fight = GameServices::Instance();
    ASSERT_TRUE(FramesUntil([&] { return fight.playerTower && fight.enemyTower; }, 1));
    Pass(Seconds(2));
    fight.enemyTower->OnDamaged(0, true).Forget();
    ASSERT_TRUE(FramesUntil([&] { return root->IsPopupOpen(std::string(SceneName::DoubleGoldPopup)); }, 10));
  }
  // The event button, the hub's enter button: the event's battle page.
  MonsterBattleTab* EnterEvent() {
    EXPECT_TRUE(Tap(HomePage()->monsterEventButton->monsterButton.Get()));
    auto* hub = root->Find<EventQuestPopup>(std::string(SceneName::EventQuestPopup));
    EXPECT_TRUE(hub && Tap(hub->enterButton.Get()));
    Pass(Seconds(1.1));  // the page's first fade
    auto* home = root->Find<MonsterHomeScene>(std::string(SceneName::MonsterHomeScene));
    EXPECT_EQ(root->CurrentScreenName(), SceneName::MonsterHomeScene);
    return home ? home->root()->GetComponentInChildren<MonsterBattleTab>(true) : nullptr;
  }
};

// The game closed while a battle's end popup waits: the battle's coins are credited at the next start, once, to the
// currency of the battle that earned them, whichever battle page sets up first.
TEST(BattleCoinsRestartTest, CoinsLeftOnTheEndPopupByAQuitAreCreditedOnceAtTheNextStartInTheirCurrency) {
  struct Case {
    const char* name;
    bool event;
    ResourceID currency;
    ResourceID other;
  };
  const Case cases[] = {{"campaign", false, ResourceID::Coin, ResourceID::MonsterCoin},
                        {"event", true, ResourceID::MonsterCoin, ResourceID::Coin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::TempDir folder;
    std::int64_t earned = 0, before = 0, otherBefore = 0;
    {
      Phone first(folder.Path());
      first.StartGame([](UserInfo& user) {
        user.BattleCount = 5;  // the end popup comes from the third battle on
        user.CurrentTimeLine = 3;
        Player::CurrentUserEvent().startEventStamp = TimeConstant::TotalSecond(TimeManager::Now()) - 1;
      });
      engine::Button* battleButton = first.HomePage()->battleButton.Get();
      if (c.event) {
        MonsterBattleTab* page = first.EnterEvent();
        ASSERT_NE(page, nullptr);
        battleButton = page->battleButton.Get();
      }
      first.WinUpToTheEndPopup(battleButton);
      if (::testing::Test::HasFatalFailure()) return;
      earned = first.Balance(ResourceID::CoinInGame);
      before = first.Balance(c.currency);
      otherBefore = first.Balance(c.other);
      ASSERT_GT(earned, 0);
      engine::Application::Current().RaiseQuit();
    }
    Phone second(folder.Path());
    second.StartGame();
    EXPECT_EQ(second.Balance(c.currency), before + earned);
    EXPECT_EQ(second.Balance(c.other), otherBefore);
    EXPECT_EQ(second.Balance(ResourceID::CoinInGame), 0);
    second.Pass(fixtures::GameDevice::Seconds(2));  // the battle page's first fade, and a save
    EXPECT_EQ(second.Balance(c.currency), before + earned) << "credited once";
  }
}

}  // namespace
