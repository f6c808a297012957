/*
 * Runs tweens on interface widgets and checks that each one changes only its own part of the
 * widget, respects the widget's limits and ends with its object. Values are read after stepping
 * the engine, exactly where a tween has finished and with a tolerance on the way.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class UiTweenTest : public ::testing::Test {
 protected:
  Engine engine;
  void Seconds(float s) { engine.StepSeconds(s, kFrame); }
};

TEST_F(UiTweenTest, AlphaFadesLeaveTheOtherColourChannels) {
  auto* go = GameObject::Create("toast");
  auto* group = go->AddComponent<CanvasGroup>();
  auto* label = go->AddComponent<Text>();
  auto* canvas = go->AddComponent<Image>();
  group->alpha = 0;
  label->color = Color(1, 1, 1, 0);
  canvas->color = Color::black();
  TweenAlpha(group, 1, 1).SetEase(Ease::InQuad);
  TweenAlpha(label, 1, 0.75f).SetEase(Ease::InQuart);
  TweenAlpha(canvas, 0, 0.25f);
  Seconds(0.5f);
  // In-quad at half time is 0.5 squared.
  EXPECT_NEAR(group->alpha, 0.25f, 1e-3);
  // This fade lasted only 0.25 s and is over; black started opaque, so only its alpha has changed.
  EXPECT_EQ(canvas->color, Color(0, 0, 0, 0));
  Seconds(0.5f);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(label->color, Color::white());
}

TEST_F(UiTweenTest, FillIsHeldWithinItsRangeAndEndsOnTarget) {
  auto* bar = GameObject::Create("bar")->AddComponent<Image>();
  bar->SetFillAmount(0);
  TweenFill(bar, 1, 2.5f).SetEase(Ease::InQuart).SetDelay(0.8f).SetUnscaledTime();
  // With scaled time stopped, only the unscaled setting lets the delay and the fill advance.
  Time::SetTimeScale(0);
  Seconds(0.8f);
  EXPECT_NEAR(bar->fillAmount(), 0, 1e-6) << "still in its delay";
  Seconds(2.5f);
  EXPECT_EQ(bar->fillAmount(), 1);
  auto* white = GameObject::Create("white")->AddComponent<Image>();
  TweenFill(white, 0, 1).SetEase(Ease::OutBack).SetUnscaledTime();
  // At nine tenths, out-back has passed its end value, so a fill heading for 0 would be written
  // slightly below it.
  Seconds(0.9f);
  EXPECT_EQ(white->fillAmount(), 0) << "overshoot is clamped by the image";
}

TEST_F(UiTweenTest, AnchoredXMovesScrollContentOnly) {
  auto* go = GameObject::Create("content");
  auto* content = go->AddComponent<RectTransform>();
  // The x runs from 454 to -386, and the y of 7 is there to reveal a write to the other axis.
  content->SetAnchoredPosition({2134 - 840 * 2, 7});
  TweenAnchoredX(content, 2134 - 840 * 3, 2.5f).SetEase(Ease::InQuart);
  Seconds(2.5f);
  EXPECT_EQ(content->anchoredPosition(), Vector2(2134 - 840 * 3, 7));
}

TEST_F(UiTweenTest, WidgetTweensDieWithTheirObject) {
  auto* go = GameObject::Create("popup");
  auto* image = go->AddComponent<Image>();
  Tween fade = TweenAlpha(image, 0, 1);
  Seconds(0.1f);
  DestroyImmediate(go);
  Seconds(0.1f);
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
