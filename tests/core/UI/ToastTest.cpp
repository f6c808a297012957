/*
 * Shows toasts through the manager and checks which anchor each kind lands on, what it displays
 * and how long it lives. Show only queues the work: the toast appears once its template has loaded
 * on the next frame, so each test steps the engine before it looks for one. A finished toast is
 * deactivated but stays under its anchor, where the next Show of that kind picks it up again. The
 * fixture therefore finds toasts by walking the active children of an anchor.
 */
#include <gtest/gtest.h>

#include "core/UI/Toast/ToastManager.h"
#include "core/UI/Toast/ToastWave.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = engine::GameObject::Create("toasts");
    manager = root->AddComponent<ToastManager>();
    // Each anchor gets its own height, so a toast's position also tells which anchor it was placed
    // on.
    manager->_textPosition = Anchor("text", {0, 100, 0});
    manager->_rewardPosition = Anchor("reward", {0, 200, 0});
    manager->_wavePosition = Anchor("wave", {0, 300, 0});
    manager->_mapPosition = Anchor("map", {0, 400, 0});
  }
  engine::Transform* Anchor(const char* name, engine::Vector3 at) {
    auto* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(at);
    return t;
  }
  // Keeps the sibling order, so the last element is the toast drawn on top.
  std::vector<Toast*> Active(engine::Transform* anchor) {
    std::vector<Toast*> out;
    for (auto* child : anchor->Children())
      if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->GetComponent<Toast>());
    return out;
  }

  engine::Engine engine;
  ToastManager* manager = nullptr;
};

TEST_F(ToastTest, TextToastsStackNewestOnTop) {
  manager->Show("first", ToastVisualType::Text, nullptr);
  manager->Show("second", ToastVisualType::Text, nullptr);
  engine.Step();  // the template arrives on the next frame
  auto shown = Active(manager->_textPosition.Get());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->_displayText->text, "first");
  EXPECT_EQ(shown[1]->_displayText->text, "second");  // last sibling: drawn on top
  EXPECT_EQ(shown[1]->transform()->position(), engine::Vector3(0, 100, 0));
}

TEST_F(ToastTest, RewardAndQuestForms) {
  // The reward form takes its label from the resource and puts a plus sign before the amount. The
  // quest form on the next line has no type argument: it shows the given text, a bare amount, and
  // uses the map anchor.
  manager->Show(ResourceData{ResourceID::Coin, 500}, ToastVisualType::Reward, nullptr);
  manager->Show("Quest done", ResourceData{ResourceID::MonsterCoin, 30}, nullptr);
  engine.Step();
  auto reward = Active(manager->_rewardPosition.Get());
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0]->_displayText->text, "Coin");
  EXPECT_EQ(reward[0]->_displayNumberText->text, "+500");
  EXPECT_EQ(reward[0]->_displayImage->sprite.name, "2100001");
  auto quest = Active(manager->_mapPosition.Get());
  ASSERT_EQ(quest.size(), 1u);
  EXPECT_EQ(quest[0]->_displayText->text, "Quest done");
  EXPECT_EQ(quest[0]->_displayNumberText->text, "30");
  EXPECT_EQ(quest[0]->_displayImage->sprite.name, "2100007");
}

TEST_F(ToastTest, WrongKindCreatesNothing) {
  // Each of these calls pairs a payload with a type that its overload does not serve.
  manager->Show("text", ToastVisualType::Reward, nullptr);
  manager->Show("text", ToastVisualType::Quest, nullptr);
  manager->Show(ResourceData{ResourceID::Coin, 5}, ToastVisualType::Text, nullptr);
  // One frame is enough for a template to arrive, so three would reveal a toast that had been
  // queued by mistake.
  engine.StepFrames(3);
  EXPECT_TRUE(manager->Queues().empty());
  EXPECT_EQ(manager->transform()->childCount(), 0);
}

TEST_F(ToastTest, CallbackRunsOnceAtTheEndThenTheToastIsReused) {
  int calls = 0;
  bool activeInCallback = false;
  Toast* first = nullptr;
  // The callback captures locals by reference, so they must outlive the toast; first is still null
  // until the toast has been found below.
  manager->Show("hello", ToastVisualType::Text, [&] {
    ++calls;
    activeInCallback = first && first->gameObject()->activeSelf();
  });
  engine.Step();
  first = Active(manager->_textPosition.Get()).at(0);
  // Brackets the lifetime: no callback after about 1.9 s, exactly one after about 2.1 s.
  engine.StepSeconds(1.9f);
  EXPECT_EQ(calls, 0);
  engine.StepSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  // The callback runs before the toast is deactivated, so it can still see its toast on screen.
  EXPECT_TRUE(activeInCallback);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), manager->_textPosition.Get());  // idle toasts stay at their anchor
  engine.StepSeconds(3);
  EXPECT_EQ(calls, 1);

  manager->Show("again", ToastVisualType::Text, nullptr);
  engine.Step();
  auto shown = Active(manager->_textPosition.Get());
  ASSERT_EQ(shown.size(), 1u);
  // The same object comes back with its text replaced, which shows that idle toasts are reused
  // rather than created anew.
  EXPECT_EQ(shown[0], first);
  EXPECT_EQ(first->_displayText->text, "again");
}

TEST_F(ToastTest, WaveToastRisesHoldsAndFades) {
  manager->Show("Wave 3", ToastVisualType::Wave, nullptr);
  engine.Step();
  // Active() returns the base type; the cast proves that the wave template carries the derived
  // component, whose canvasGroup is read below.
  auto* wave = dynamic_cast<ToastWave*>(Active(manager->_wavePosition.Get()).at(0));
  ASSERT_NE(wave, nullptr);
  // About one second in, the rise is over and the toast is fully opaque. It is still active at
  // about 2.55 s, and gone with alpha 0 at about 3.55 s.
  engine.StepSeconds(1.05f);
  EXPECT_FLOAT_EQ(wave->transform()->localPosition.y, 360.0f);
  EXPECT_FLOAT_EQ(wave->canvasGroup->alpha, 1.0f);
  engine.StepSeconds(1.5f);
  EXPECT_TRUE(wave->gameObject()->activeSelf());
  engine.StepSeconds(1.0f);
  EXPECT_FALSE(wave->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(wave->canvasGroup->alpha, 0.0f);
}

}  // namespace
