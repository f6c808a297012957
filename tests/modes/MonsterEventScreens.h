#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "fixtures/ScreenFixture.h"
#include "modes/MonsterEvent/EventQuestPopup.h"
#include "modes/MonsterEvent/MonsterBattleTab.h"
#include "modes/MonsterEvent/MonsterEventButton.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "screens/MonsterHome/MonsterHomeScene.h"

namespace modes_test {

// The game from its home screen for a player of the third timeline while the monster event runs, reached by the
// taps a player makes: the event button, the hub, the event home screen and its pages.
class MonsterEventTest : public fixtures::ScreenTest {
 protected:
  MonsterEventTest() {
    StubPopups({SceneName::SettingPopup, SceneName::RateUsPopup, SceneName::InternetRequiredPopup,
                SceneName::FlashSaleTimelinePopup, SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSaleTwoPopup,
                SceneName::RuneFlashSaleThreePopup, SceneName::RemoveAdsPack, SceneName::SkipTimelinePopup});
  }

  static std::int64_t Now() { return TimeConstant::TotalSecond(TimeManager::Now()); }
  // Home for a timeline-3 player `secondsIntoEvent` into the event's cycle; `edit` changes both records first.
  void StartInEvent(std::int64_t secondsIntoEvent = 1, std::function<void(UserInfo&, UserInfoEvent&)> edit = {}) {
    StartGame([&](UserInfo& user) {
      user.CurrentTimeLine = 3;
      UserInfoEvent& event = Player::CurrentUserEvent();
      event.startEventStamp = Now() - secondsIntoEvent;
      if (edit) edit(user, event);
    });
    log.Clear();
  }
  UserInfoEvent& Event() const { return Player::CurrentUserEvent(); }
  BattleTab* HomePage() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  MonsterEventButton* Button() const { return HomePage()->monsterEventButton.Get(); }
  EventQuestPopup* Hub() const {
    return root->IsPopupOpen(std::string(SceneName::EventQuestPopup))
               ? root->Find<EventQuestPopup>(std::string(SceneName::EventQuestPopup))
               : nullptr;
  }
  MonsterHomeScene* EventHome() const { return root->Find<MonsterHomeScene>(std::string(SceneName::MonsterHomeScene)); }
  template <class T>
  T* InEventHome() const {
    return EventHome()->root()->GetComponentInChildren<T>(true);
  }
  MonsterBattleTab* EventBattlePage() const { return InEventHome<MonsterBattleTab>(); }
  // The event button, then the hub's enter button: the event home screen on its battle page.
  void EnterEvent() {
    ASSERT_TRUE(Tap(Button()->monsterButton.Get()));
    ASSERT_NE(Hub(), nullptr);
    ASSERT_TRUE(Tap(Hub()->enterButton.Get()));
    engine.Step();  // the bar starts and opens the battle page
    ASSERT_EQ(root->CurrentScreenName(), SceneName::MonsterHomeScene);
  }
  // The event home's back button, then the hub's exit button.
  void ExitEvent() {
    ASSERT_TRUE(
        Tap(EventHome()->root()->transform()->Find("BackButton")->gameObject()->GetComponent<engine::Button>()));
    ASSERT_NE(Hub(), nullptr);
    ASSERT_TRUE(Tap(Hub()->exitButton.Get()));
    engine.Step();
  }
  void ShowEventTab(int index) {
    ASSERT_TRUE(Tap(EventHome()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
    engine.Step();
  }
  std::int64_t Balance(ResourceID id) const { return User().GetResource(id); }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
  template <class W>
  static bool Shown(const engine::Handle<W>& widget) {
    return Shown(widget.Get());
  }
};

}  // namespace modes_test
