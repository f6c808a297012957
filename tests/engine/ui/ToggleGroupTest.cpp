/*
 * Checks the rules a group imposes on its toggles: at most one on among its members, and one kept
 * on unless switching off is allowed or forced. Set-up creates three toggles whose change
 * notifications go into a shared log. Tests then set, tap, deactivate or detach toggles and
 * compare the states with the notifications and their order. Several tests clear the log after
 * preparing a state, so that only the step under test is recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// A group of three toggles whose change notifications are journaled as "<index>:on" / "<index>:off".
class ToggleGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* bar = GameObject::Create("bar");
    group = bar->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      auto* go = GameObject::Create("tab" + std::to_string(i), bar->transform());
      Toggle* t = go->AddComponent<Toggle>();
      // The index is captured by value, since the listener outlives the loop. Listening starts
      // before the toggle joins the group, so a change caused by joining would be logged as well.
      t->onValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      t->SetGroup(group);
      toggles.push_back(t);
    }
  }
  // Gives the three states in creation order, so one comparison covers the toggle that was set and
  // the ones the group had to change.
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (Toggle* t : toggles) out.push_back(t->isOn());
    return out;
  }

  Engine engine;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnSwitchesTheOthersOffBeforeItReports) {
  toggles[0]->SetIsOn(true);
  log.clear();
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The order matters to listeners: when toggle 2 reports on, toggle 0 is already off, so no
  // listener sees two selected.
  EXPECT_EQ(log, (std::vector<std::string>{"0:off", "2:on"}));
}

TEST_F(ToggleGroupTest, StartTurnsTheFirstMemberOnWhenNoneIs) {
  // Set-up leaves every toggle off, and the group turns one on only when the first frame runs. The
  // change is an ordinary one and notifies.
  engine.Step();
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"0:on"}));
}

TEST_F(ToggleGroupTest, TappingTheOnlyOnToggleKeepsItOnAndReportsOnAgain) {
  toggles[1]->SetIsOn(true);
  log.clear();
  // A tap flips a toggle, but the group refuses to be left with none on. The tap still counts as
  // accepted, and the listener hears "on" although the state ends as it was.
  EXPECT_TRUE(toggles[1]->Click());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"1:on"}));
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsTheLastToggleGoOff) {
  group->allowSwitchOff = true;
  toggles[1]->SetIsOn(true);
  // The same tap that is held back by default now leaves the group empty.
  toggles[1]->Click();
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SetAllTogglesOffNotifiesAndLeavesNoneOnEvenWithoutSwitchOff) {
  toggles[1]->SetIsOn(true);
  log.clear();
  group->SetAllTogglesOff();
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  // Only the toggle that was on reports; the two that were already off stay silent.
  EXPECT_EQ(log, (std::vector<std::string>{"1:off"}));
  EXPECT_FALSE(group->allowSwitchOff);

  toggles[0]->SetIsOn(true);
  log.clear();
  // The argument turns notification off, so the state changes without a log entry.
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroupTest, WithoutNotifyChangesStateSilentlyButStillKeepsOneOn) {
  toggles[0]->SetIsOn(true);
  log.clear();
  // Silence applies to the whole change: toggle 0 is switched off by the group without reporting
  // it either.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(log.empty());
}

TEST_F(ToggleGroupTest, InactiveTogglesLeaveTheGroupAndJoinAgainWhenActivated) {
  toggles[0]->SetIsOn(true);
  toggles[2]->gameObject()->SetActive(false);
  EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{toggles[0], toggles[1]}));
  // Not a member while inactive: it keeps its own state and is not switched off by the group.
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->isOn());
  // Rejoining while on makes the group valid again: only the first member that is on stays on.
  toggles[2]->gameObject()->SetActive(true);
  // Toggle 2 was turned on last, but member order decides and not time, so toggle 0 keeps its
  // state.
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
}

TEST_F(ToggleGroupTest, LeavingTheGroupEndsItsRules) {
  toggles[0]->SetIsOn(true);
  toggles[1]->SetGroup(nullptr);
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
  // Toggle 1 is on as well but is no longer a member, so the group does not list it.
  EXPECT_EQ(group->TogglesOn(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(ToggleGroupTest, ClickSelectsTheToggleBeforeItsListenersRun) {
  // A tab bar reads the selected object inside the change notification to learn which tab was tapped.
  GameObject* seen = nullptr;
  // The selection is sampled while the notification is running; checking it after the click would
  // not show which came first.
  toggles[2]->onValueChanged.AddListener([&](bool) { seen = EventSystem::current().currentSelectedGameObject(); });
  toggles[2]->Click();
  EXPECT_EQ(seen, toggles[2]->gameObject());
}

TEST_F(ToggleGroupTest, ClickIsIgnoredWhenNotInteractableOrInactive) {
  toggles[1]->interactable = false;
  EXPECT_FALSE(toggles[1]->Click());
  // Set-up turned no toggle on and no frame is stepped here, so any toggle found on below would
  // have come from the refused taps.
  toggles[0]->gameObject()->SetActive(false);
  EXPECT_FALSE(toggles[0]->Click());
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
}

}  // namespace
