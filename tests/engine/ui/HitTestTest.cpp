/*
 * Checks which object receives a tap when widgets overlap. A layout builds a screen with a
 * labelled button, and each case lays covers around it and then asks the event system, both
 * through its queries and through real clicks, who is on top. Drawing order, canvas order,
 * rectangles and group settings all take part in the answer. The queries and the click must agree,
 * and a tap aimed at a covered widget goes to whatever covers it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A screen with a button at (100, 0), its label, and whatever a case lays around it.
struct Layout {
  // The engine, the screen and the button are initialised in this order, and each later
  // initialiser uses what the earlier ones set up.
  Engine engine;
  GameObject* screen = GameObject::Create("screen");
  Button* button = Widget("button", screen, {100, 0}, {});
  int clicks = 0;

  Layout() {
    button->onClick.AddListener([this] { ++clicks; });
    // The button's image gets a default-constructed size, and this child supplies an 80 by 40
    // area. A tap that lands on the label is passed up to the button.
    Sized<Text>("label", button->gameObject(), {0, 0}, {80, 40});
  }

  static Button* Widget(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    Image* image = Sized<Image>(name, parent, at, size);
    return image->gameObject()->AddComponent<Button>();
  }
  // An object with a rectangle of `size` at `at` in its parent and a graphic of type T.
  template <class T>
  static T* Sized(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    // A null parent makes a root object, which is how a case puts a cover outside the screen.
    auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return go->AddComponent<T>();
  }
  // The defaults put a 200 by 200 image at the button's own position, so a cover lies over its
  // centre unless a case says otherwise.
  Image* Cover(GameObject* parent, Vector2 at = {100, 0}, Vector2 size = {200, 200}) {
    return Sized<Image>("cover", parent, at, size);
  }
};

TEST(HitTest, TheTopmostTargetAtTheButtonsCentreTakesTheTap) {
  struct Case {
    const char* what;
    // Runs after the button exists, so a cover created here comes later in drawing order and lies
    // on top unless it is moved to the front of its siblings.
    std::function<void(Layout&)> lay;
    bool reached;
  };
  const std::vector<Case> cases = {
      {"nothing around it", [](Layout&) {}, true},
      {"an image drawn before it (a panel under the button)",
       [](Layout& l) { l.Cover(l.screen)->transform()->SetAsFirstSibling(); }, true},
      {"a later sibling over its centre", [](Layout& l) { l.Cover(l.screen); }, false},
      {"a later root object over its centre", [](Layout& l) { l.Cover(nullptr); }, false},
      {"the full-screen cover of an overlay", [](Layout&) { BlockScreen(*GameObject::Create("overlay")); }, false},
      {"a cover beside its centre",
       [](Layout& l) {
         // Spans x from 300 to 500 and so misses the button's centre at 100.
         l.Cover(l.screen, {400, 0}, {200, 200});
       },
       true},
      {"a cover without area",
       [](Layout& l) {
         // Height alone is not enough: with a width of 0 there is no area to hit.
         l.Cover(l.screen, {100, 0}, {0, 200});
       },
       true},
      {"a cover scaled to nothing",
       [](Layout& l) {
         l.Cover(l.screen)->transform()->localScale = {0, 0, 0};
       },
       true},
      {"a cover that is no raycast target", [](Layout& l) { l.Cover(l.screen)->raycastTarget = false; }, true},
      {"a disabled cover image", [](Layout& l) { l.Cover(l.screen)->SetEnabled(false); }, true},
      {"an inactive cover", [](Layout& l) { l.Cover(l.screen)->gameObject()->SetActive(false); }, true},
      {"a cover in a group letting taps through",
       [](Layout& l) { l.Cover(l.screen)->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
      {"a later cover on a lower canvas",
       [](Layout& l) {
         l.screen->AddComponent<Canvas>()->sortingOrder = 10;
         // As a later root object this cover would win by hierarchy order, but canvas order is
         // compared first and 5 is below 10.
         l.Cover(nullptr)->gameObject()->AddComponent<Canvas>()->sortingOrder = 5;
       },
       true},
      {"an earlier cover on a higher canvas",
       [](Layout& l) {
         Image* cover = l.Cover(l.screen);
         // Placed before the button, the cover would lose by drawing order, so only its canvas can
         // bring it to the top. No canvas lies above it here, and its order of 10 therefore
         // counts.
         cover->transform()->SetAsFirstSibling();
         cover->gameObject()->AddComponent<Canvas>()->sortingOrder = 10;
       },
       false},
      {"an earlier cover under a nested canvas that keeps its parent's order",
       [](Layout& l) {
         l.screen->AddComponent<Canvas>()->sortingOrder = 10;
         Image* cover = l.Cover(l.screen);
         // Being the first sibling again leaves the canvas order as the cover's only way to win.
         cover->transform()->SetAsFirstSibling();
         cover->gameObject()->AddComponent<Canvas>()->sortingOrder = 20;  // no override: ignored
       },
       true},
  };
  for (const Case& c : cases) {
    // Every case gets a fresh layout, so no cover or selection carries over.
    Layout l;
    c.lay(l);
    // The single query, the tap map and the click must give the same answer. The click comes last
    // because it is the step that changes the count and the selection.
    EXPECT_EQ(EventSystem::CanReceiveTap(l.button->gameObject()), c.reached) << c.what;
    EXPECT_EQ(EventSystem::TapMap().CanReceiveTap(l.button->gameObject()), c.reached) << c.what;
    EXPECT_EQ(l.button->Click(), c.reached) << c.what;
    EXPECT_EQ(l.clicks, c.reached ? 1 : 0) << c.what;
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject() == l.button->gameObject(), c.reached) << c.what;
  }
}

TEST(HitTest, ACoveringWidgetTakesTheTapAimedAtTheOneBelow) {
  Layout l;
  // A lock lying over the button, as its child: its own button takes the taps aimed at the button.
  int lockTaps = 0;
  // At the button's own centre, 200 by 200, it hides the whole label. As a child it is drawn after
  // its parent.
  Button* lock = Layout::Widget("lock", l.button->gameObject(), {}, {200, 200});
  lock->onClick.AddListener([&] { ++lockTaps; });
  // False means that this button was not clicked, not that nothing happened: the lock got the tap,
  // ran its listener and was selected.
  EXPECT_FALSE(l.button->Click());
  EXPECT_EQ(l.clicks, 0);
  EXPECT_EQ(lockTaps, 1);
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), lock->gameObject());
  EXPECT_FALSE(EventSystem::CanReceiveTap(l.button->gameObject()));
  EXPECT_TRUE(EventSystem::CanReceiveTap(lock->gameObject()));
  const EventSystem::TapMap taps;  // one walk for both answers
  EXPECT_FALSE(taps.CanReceiveTap(l.button->gameObject()));
  EXPECT_TRUE(taps.CanReceiveTap(lock->gameObject()));
  EXPECT_EQ(EventSystem::Raycast({100, 0}), lock->gameObject());
  // The lock is the tallest rectangle and reaches only to y 100.
  EXPECT_EQ(EventSystem::Raycast({100, 150}), nullptr) << "outside every rectangle";

  // Lifted, the button is reached again; a disabled lock still takes the tap and does nothing.
  lock->gameObject()->SetActive(false);
  EXPECT_TRUE(l.button->Click());
  lock->gameObject()->SetActive(true);
  lock->interactable = false;
  // The refused tap does not fall through to the button below, so both counts keep their earlier
  // values.
  EXPECT_FALSE(l.button->Click());
  EXPECT_EQ(l.clicks, 1);
  EXPECT_EQ(lockTaps, 1);
}

// Records the presses its object received.
struct PressProbe : Component, IPointerDownHandler, IPointerUpHandler {
  // Must be set before the first press arrives, since the handlers use it without a check.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData& d) override { log->push_back("down:" + d.target->name); }
  void OnPointerUp(const PointerEventData& d) override { log->push_back("up:" + d.target->name); }
};

TEST(HitTest, PressesGoWhereTheFingerLands) {
  Layout l;
  std::vector<std::string> log;
  l.button->gameObject()->AddComponent<PressProbe>()->log = &log;
  EXPECT_TRUE(EventSystem::current().PointerDown(l.button->gameObject()));
  EXPECT_TRUE(EventSystem::current().PointerUp(l.button->gameObject()));
  Image* cover = l.Cover(l.screen);
  // The cover takes the press away from the button even though nothing on it handles presses. The
  // press also clears the selection.
  EXPECT_FALSE(EventSystem::current().PointerDown(l.button->gameObject())) << "the plain cover has no handler";
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
  cover->gameObject()->AddComponent<PressProbe>()->log = &log;
  // Aimed at the button as before, but the press now finds a handler on the cover and is logged
  // under the cover's name.
  EXPECT_TRUE(EventSystem::current().PointerDown(l.button->gameObject()));
  EXPECT_EQ(log, (std::vector<std::string>{"down:button", "up:button", "down:cover"}));
}

}  // namespace
