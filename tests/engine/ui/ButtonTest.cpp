/*
 * Exercises button clicks made from code: when they are accepted, which listeners they run, and
 * what they do to the event system's selection. A shared rig builds a button under a panel with
 * one counting listener, so the click count tells whether a click got through. Fixture tests
 * inherit the rig, while the table of refusals builds a new one for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// A button under a panel, counting its clicks.
struct Rig {
  // Members are initialised in declaration order, so the engine must stay first and the panel
  // ahead of the button that is parented to it.
  Engine engine;
  GameObject* panel = GameObject::Create("panel");
  Button* button = GameObject::Create("button", panel->transform())->AddComponent<Button>();
  int clicks = 0;
  Rig() {
    // The listener holds this, so a rig must stay where it was built; a copy would still count
    // into the first one.
    button->onClick.AddListener([this] { ++clicks; });
  }
};

class ButtonTest : public ::testing::Test, protected Rig {};

TEST_F(ButtonTest, ClickRunsListenersAndSelectsTheButton) {
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), button->gameObject());
}

// A refused click must leave no trace: it returns false, runs no listener and selects nothing.
// Blocks set on the panel count too, since the button inherits them from its parent.
TEST(ButtonRefusal, ClickIsRefusedWhereATapCouldNotGoThrough) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> block;
  };
  std::vector<Case> cases = {
      {"not interactable", [](Rig& t) { t.button->interactable = false; }},
      {"inactive parent", [](Rig& t) { t.panel->SetActive(false); }},
      {"disabled component", [](Rig& t) { t.button->SetEnabled(false); }},
      {"group not interactable", [](Rig& t) { t.panel->AddComponent<CanvasGroup>()->interactable = false; }},
      {"group lets taps through", [](Rig& t) { t.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (auto& c : cases) {
    // A new engine and button for each case keep one case's block or selection from reaching the
    // next.
    Rig rig;
    c.block(rig);
    EXPECT_FALSE(rig.button->Click()) << c.what;
    EXPECT_EQ(rig.clicks, 0) << c.what;
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr) << c.what;
  }
}

// The inner group cuts the button off from the panel's refusal. Once that group is disabled it is
// no longer consulted, and the panel decides again.
TEST_F(ButtonTest, GroupThatIgnoresParentsRestoresInteraction) {
  panel->AddComponent<CanvasGroup>()->interactable = false;
  auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
  inner->ignoreParentGroups = true;
  EXPECT_TRUE(button->IsInteractable());
  inner->SetEnabled(false);
  EXPECT_FALSE(button->IsInteractable());
}

TEST_F(ButtonTest, ListenersAreRemovedByIdByOwnerOrAll) {
  int owned = 0;
  int token = 0;
  auto id = button->onClick.AddListener([&] { clicks += 10; });
  // The address of token serves only as the owner's identity, so both listeners can be removed in
  // one call without keeping their ids.
  button->onClick.AddListener([&] { ++owned; }, &token);
  button->onClick.AddListener([&] { ++owned; }, &token);
  button->onClick.RemoveListener(id);
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(owned, 2);
  button->onClick.RemoveListenersOf(&token);
  // The rig's own counting listener has no owner and is the one left.
  EXPECT_EQ(button->onClick.ListenerCount(), 1);
  button->onClick.RemoveAllListeners();
  button->Click();
  EXPECT_EQ(clicks, 1);
}

// A click runs the listeners registered when it began. In the first click, second still runs
// although it was just removed, and the new listener waits. In the second click that listener runs
// once, while another one is added for later.
TEST_F(ButtonTest, ListenersRunOverASnapshot) {
  UIEvent<>::ListenerId second = 0;
  int secondRuns = 0, added = 0;
  button->onClick.AddListener([&] {
    button->onClick.RemoveListener(second);
    button->onClick.AddListener([&] { ++added; });
  });
  second = button->onClick.AddListener([&] { ++secondRuns; });
  button->Click();
  EXPECT_EQ(secondRuns, 1);
  EXPECT_EQ(added, 0);
  button->Click();
  EXPECT_EQ(secondRuns, 1);
  EXPECT_EQ(added, 1);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndDoesNotReachTheTapper) {
  LogCapture capture;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  // The click still counts as accepted: the exception is caught on the way and ends up in the log.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(capture.Contains(LogType::Exception, "boom"));
}

TEST_F(ButtonTest, ImageDefaultsToTheImageOnTheSameObject) {
  EXPECT_EQ(button->image(), nullptr);
  Image* own = button->gameObject()->AddComponent<Image>();
  EXPECT_EQ(button->image(), own);
  Image* other = panel->AddComponent<Image>();
  // An explicit target wins over the image on the button's own object, even when it sits
  // elsewhere.
  button->targetGraphic = other;
  EXPECT_EQ(button->image(), other);
}

}  // namespace
