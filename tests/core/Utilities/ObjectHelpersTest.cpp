/*
 * Checks the helpers built on GameObject trees: finding, adding and destroying children, switching
 * objects and canvas groups on and off, measuring bounds, starting skeleton animations and
 * computing scroll positions. Each test makes its own Engine before the first object and then
 * builds the small hierarchy it needs. Several checks build on the state left by the call before
 * them, so the order of statements inside a test matters.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Extensions/ObjectExtensions.h"
#include "core/Utilities/Extensions/TransformExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;

TEST(ObjectHelpersTest, ChildrenSearchAddAndDestroy) {
  engine::Engine e;
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root->transform());
  // Two objects named "target" sit at the same depth, one under a and one under b. The search from
  // root must return this one, because the subtree of a is walked before that of b.
  auto* deep = GameObject::Create("target", a->transform());
  auto* b = GameObject::Create("b", root->transform());
  auto* direct = GameObject::Create("target", b->transform());
  (void)direct;
  // Direct children first, then each child's subtree in order.
  EXPECT_EQ(TransformExtensions::FindChildTransform(root->transform(), "target"), deep->transform());
  EXPECT_EQ(TransformExtensions::FindChildGameObject(b->transform(), "target"), direct);
  EXPECT_EQ(TransformExtensions::FindChildTransform(root->transform(), "none"), nullptr);

  // The template sets a scale of 2 while AddChild is given only a position, so the checks show
  // that adding a child under a parent keeps the template's own scale.
  engine::ObjectTemplate prefab("icon", [](GameObject& go) { go.transform()->localScale = {2, 2, 2}; });
  GameObject* copy = GlobalFunction::AddChild(root->transform(), prefab, {1, 2, 0});
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->parent(), root->transform());
  EXPECT_EQ(copy->transform()->localPosition, engine::Vector3(1, 2, 0));
  EXPECT_EQ(copy->transform()->localScale, engine::Vector3(2, 2, 2));

  // With true the children are gone by the next line. With false they stay countable until the
  // frame ends: a, b and the copy make 3.
  GlobalFunction::DestroyAllChild(a->transform(), true);
  EXPECT_EQ(a->transform()->childCount(), 0);
  GlobalFunction::DestroyAllChild(root->transform(), false);
  EXPECT_EQ(root->transform()->childCount(), 3);  // deferred to the end of the frame
  e.Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(ObjectHelpersTest, ActiveStateAndComponents) {
  engine::Engine e;
  auto* go = GameObject::Create("panel");
  auto* group = GameObjectExtensions::GetOrAddComponent<engine::CanvasGroup>(go);
  // The second call finds the component added by the first and returns it instead of adding
  // another.
  EXPECT_EQ(GameObjectExtensions::GetOrAddComponent<engine::CanvasGroup>(go), group);
  CanvasGroupExtensions::SetActive(group, false);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  // Alpha is still 0 from the SetActive call above; only the two input flags may change here.
  CanvasGroupExtensions::SetActiveWithoutAlpha(group, true);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(group->interactable);
  GameObjectExtensions::SetActiveWithCheck(go, false);
  EXPECT_FALSE(go->activeSelf());

  // Without a RectTransform there is nothing to measure, and the result is an empty box.
  EXPECT_EQ(TransformExtensions::CalculateRelativeLocalBounds(go->transform()), Bounds{});
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {200, 100};
  // A pivot at the lower left corner puts the whole rectangle to the upper right of the origin.
  // The centre is then half the size, (100, 50), the same as the extents.
  rect->pivot = {0, 0};
  Bounds box = TransformExtensions::CalculateRelativeLocalBounds(go->transform());
  EXPECT_EQ(box.center, engine::Vector3(100, 50, 0));
  EXPECT_EQ(box.extents, engine::Vector3(100, 50, 0));
}

TEST(ObjectHelpersTest, SkeletonGraphicWithoutStateIsLogged) {
  engine::Engine e;
  engine::LogCapture log;
  // The cast gives the null pointer its type. Both this call and the one on a graphic without
  // skeleton data must return after logging, each with its own message.
  GlobalFunction::PlaySkeletonAnimation(static_cast<engine::SkeletonGraphic*>(nullptr), "idle", 1, true, 0);
  auto* graphic = GameObject::Create("hero")->AddComponent<engine::SkeletonGraphic>();
  GlobalFunction::PlaySkeletonAnimation(graphic, "idle", 1, true, 0);
  EXPECT_TRUE(log.Contains("SkeletonGraphic is null"));
  EXPECT_TRUE(log.Contains("SkeletonGraphic's AnimationState is null"));
}

TEST(ObjectHelpersTest, FocusedScrollPosition) {
  engine::Engine e;
  auto* view = GameObject::Create("scroll");
  auto* viewport = view->AddComponent<engine::RectTransform>();
  viewport->sizeDelta = {400, 300};
  auto* contentGo = GameObject::Create("content", view->transform());
  auto* content = contentGo->AddComponent<engine::RectTransform>();
  content->sizeDelta = {1400, 300};  // wider than the viewport; as tall
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  // Read before any calculation, as the vertical result is expected to equal the current position.
  const float y = scroll->verticalNormalizedPosition();
  // (700 - 200) / (1400 - 400) = 0.5; the vertical axis is not larger than its viewport and keeps its value.
  EXPECT_FLOAT_EQ(GlobalFunction::CalculateFocusedScrollPosition(scroll, engine::Vector2(700, 0)).x, 0.5f);
  EXPECT_FLOAT_EQ(GlobalFunction::CalculateFocusedScrollPosition(scroll, engine::Vector2(700, 0)).y, y);
  // (50 - 200) / 1000 = -0.15 is held at 0, and (1390 - 200) / 1000 = 1.19 is held at 1, so a
  // point near an edge never scrolls past the content.
  EXPECT_FLOAT_EQ(GlobalFunction::CalculateFocusedScrollPosition(scroll, engine::Vector2(50, 0)).x, 0.0f);
  EXPECT_FLOAT_EQ(GlobalFunction::CalculateFocusedScrollPosition(scroll, engine::Vector2(1390, 0)).x, 1.0f);

  auto* itemGo = GameObject::Create("item", contentGo->transform());
  auto* item = itemGo->AddComponent<engine::RectTransform>();
  item->sizeDelta = {100, 100};
  itemGo->transform()->localPosition = {450, 0, 0};  // centre at 450 from the content's middle: 1150 from its left
  // Same formula as above, with the point taken from the item's centre: (1150 - 200) / 1000 =
  // 0.95.
  GlobalFunction::FocusOnItem(scroll, item);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.95f);

  // Resetting also disables the scroll component, besides moving the content back to its origin.
  GlobalFunction::ResetScrollView(scroll);
  EXPECT_EQ(content->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_FALSE(scroll->enabled());
}

}  // namespace
