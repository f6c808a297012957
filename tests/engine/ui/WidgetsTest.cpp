/*
 * Checks widget values and geometry: clamping and change notification, corner and point conversion
 * between spaces, scroll positions, and where presses and selection go in a hierarchy. Most tests
 * build a small object tree in a local engine and read results directly, without stepping frames.
 * The scroll tests share a fixture whose sizes make the expected positions easy to work out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// Sets the size before the position and returns the rectangle, so a test can still change its
// pivot. A null parent makes a root object.
RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size, Vector2 pos = {}) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Setting 1.7 stores and reports 1, so the following 1.0 is no change and stays silent. Setting -3
// reports 0, and the last call changes the value without a report.
TEST(Slider, ValueIsClampedAndOnlyARealChangeNotifies) {
  Engine engine;
  auto* slider = GameObject::Create("hp")->AddComponent<Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(1.7f);
  slider->SetValue(1.0f);
  slider->SetValue(-3.0f);
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(slider->value(), 0.25f);
}

TEST(Image, FillIsClampedAndNativeSizeFollowsTheSprite) {
  Engine engine;
  auto* go = GameObject::Create("icon");
  auto* rt = go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f);

  // A size unlike the sprite's makes both outcomes visible: kept without a sprite, replaced once
  // there is one.
  rt->sizeDelta = {10, 10};
  image->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(rt->sizeDelta, (Vector2{10, 10}));
  image->sprite = Sprite("sprite-ui-btn-yellow", {220, 96});
  image->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta, (Vector2{220, 96}));
}

TEST(RawImage, TextureOffsetsArePerProperty) {
  Engine engine;
  auto* raw = GameObject::Create("bg")->AddComponent<RawImage>();
  raw->SetTextureOffset("_MainTex", {0.25f, 0});
  EXPECT_EQ(raw->GetTextureOffset("_MainTex"), (Vector2{0.25f, 0}));
  // A property that was not set reads as a zero offset and does not pick up the value stored under
  // another name.
  EXPECT_EQ(raw->GetTextureOffset("_Other"), (Vector2{}));
}

TEST(RectTransform, CornersPivotAndWorldToPanel) {
  Engine engine;
  auto* panel = MakeRect("panel", nullptr, {800, 600}, {100, 50});
  panel->transform()->localScale = {2, 2, 1};
  auto* bar = MakeRect("bar", panel->transform(), {100, 20}, {10, 20});
  // The pivot is the upper-left corner, so the bar extends right and down from its position: x
  // from 0 to 100 and y from -20 to 0 in its own space.
  bar->pivot = {0, 1};

  Rect r = bar->rect();
  EXPECT_EQ(r.min(), (Vector2{0, -20}));
  EXPECT_EQ(r.max(), (Vector2{100, 0}));
  auto world = bar->GetWorldCorners();
  EXPECT_EQ(world[0], (Vector3{120, 50, 0}));  // lower-left: (100 + 2*10, 50 + 2*(20-20))
  // The panel's scale of 2 applies to the bar's offset and size: 100 + 2*(10+100) and 50 +
  // 2*(20+0).
  EXPECT_EQ(world[2], (Vector3{320, 90, 0}));  // upper-right
  // A world point anywhere in depth lands on the panel's plane.
  EXPECT_EQ(panel->WorldToLocalPoint({300, 250, -7}), (Vector2{100, 100}));
  Rect inPanel = panel->RectInLocalSpace(*bar);
  // In the panel's own space its scale does not appear, so the bar keeps its size of 100 by 20 and
  // starts at (10, 20-20).
  EXPECT_EQ(inPanel.min(), (Vector2{10, 0}));
  EXPECT_EQ(inPanel.size(), (Vector2{100, 20}));
}

// A horizontal list: a 400-wide viewport over a 1400-wide content whose left edge is the pivot.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = GameObject::Create("scroll");
    scroll = root->AddComponent<ScrollRect>();
    auto* view = MakeRect("viewport", root->transform(), {400, 300});
    content = MakeRect("content", view->transform(), {1400, 300});
    content->pivot = {0, 0.5f};
    // The view is 400 wide around its centre, so its left edge lies at -200. The content is 1000
    // wider than the view, and that is the distance it can travel.
    content->SetAnchoredPosition({-200, 0});  // left edges aligned
    scroll->viewport = view;
    scroll->content = content;
  }
  Engine engine;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsTheContent) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
  // Moving the content left by 500 of its 1000 units of travel gives 0.5.
  content->SetAnchoredPosition({-200 - 500, 0});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  content->SetAnchoredPosition({-200 - 1000, 0});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
  scroll->SetHorizontalNormalizedPosition(0.3f);
  // A position of 0.3 moves the content 300 to the left of its starting place at -200.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200 - 300);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.3f);
  // Scaled content travels further in its parent's space for the same normalized step.
  content->transform()->localScale = {2, 1, 1};
  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200 - 2400);
}

TEST_F(ScrollRectTest, ContentThatFitsReadsZeroUnlessPushedPastTheStart) {
  // Vertically the content is exactly as tall as the view.
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  // With equal heights there is no travel to divide by, so the position cannot be a ratio. It
  // reads 0 at rest and 1 once the content is pushed down.
  content->SetAnchoredPosition({-200, -50});
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

// Records what the pointer handlers of an object received.
struct PressProbe : Component, IPointerDownHandler, IPointerUpHandler {
  // Borrowed from the test, which must assign it before a press arrives and keep it alive while
  // presses are sent.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData& d) override { log->push_back("down:" + d.target->name); }
  void OnPointerUp(const PointerEventData& d) override { log->push_back("up:" + d.target->name); }
};

TEST(EventSystem, PressesGoToTheNearestHandlerUpTheHierarchy) {
  Engine engine;
  std::vector<std::string> log;
  auto* holder = GameObject::Create("holder");
  holder->AddComponent<PressProbe>()->log = &log;
  auto* label = GameObject::Create("label", holder->transform());
  // The label has no handler, so the search climbs to its parent, and the event names the holder
  // as its target.
  EXPECT_TRUE(EventSystem::current().PointerDown(label));
  EXPECT_TRUE(EventSystem::current().PointerUp(label));
  EXPECT_EQ(log, (std::vector<std::string>{"down:holder", "up:holder"}));

  auto* lone = GameObject::Create("lone");
  EXPECT_FALSE(EventSystem::current().PointerDown(lone));
  // The group on the holder covers its children too, so a press on the label no longer reaches a
  // handler that is still there.
  holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(EventSystem::current().PointerDown(label));
  EXPECT_EQ(log.size(), 2u);
}

TEST(EventSystem, APressSelectsTheSelectableUnderItOrClearsTheSelection) {
  Engine engine;
  auto* button = GameObject::Create("button")->AddComponent<Button>();
  auto* icon = GameObject::Create("icon", button->transform());
  // The icon cannot be selected itself; the selection goes to the button above it.
  EventSystem::current().PointerDown(icon);
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), button->gameObject());
  // Nothing selectable lies at or above this object, so the press removes the earlier selection
  // instead of leaving it.
  EventSystem::current().PointerDown(GameObject::Create("background"));
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
}

}  // namespace
