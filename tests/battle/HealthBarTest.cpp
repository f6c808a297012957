#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "battle/HealthBar/BossHealthBarView.h"
#include "battle/HealthBar/HealthBarView.h"
#include "battle/HealthBar/WhiteFill.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace battle_test {
namespace {

class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadTables();
    world.Run(world.StartCampaign());
    world.engine.StepFrames(2);  // the bases' bars arrive
    owner = engine::GameObject::Create("unit")->AddComponent<TestUnit>();
    owner->CurrentHp = owner->MaxHp = 100;
  }
  // A unit's bar, taken from the pool and placed as a unit view does on the first hit.
  HealthBarView* UnitBar(BaseCharacterController* unit) {
    engine::GameObject* object = world.Run(PoolManager::Instance()->Get(HealthBarView::PoolKey, {}, true));
    object->transform()->SetParent(world.hud->transform(), true);
    auto* bar = object->GetComponent<HealthBarView>();
    bar->Init(unit->transform(), unit, false);
    return bar;
  }
  static float Fill(HealthBarView* bar) { return bar->mainView->GetComponentInChildren<engine::Slider>(true)->value(); }
  static float White(HealthBarView* bar) { return bar->whiteHp->fillAmount(); }
  void Damage(BaseCharacterController* unit, float hp) {
    unit->CurrentHp = hp;
    NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);
  }
  static bool InPool(HealthBarView* bar) {
    return !bar->gameObject()->activeSelf() && bar->transform()->parent() == PoolManager::Instance()->transform();
  }
  HealthBarView* BarOf(TowerController& base) {
    for (HealthBarView* bar : world.engine.scene().FindObjectsOfType<HealthBarView>())
      if (bar->txtHealth->text == GlobalFunction::ShortFormat(static_cast<int>(std::ceil(base.CurrentHp))) &&
          bar->transform()->localScale.x == HealthBarView::TowerScale)
        return bar;
    return nullptr;
  }

  BattleWorld world;
  GameServices& services = world.Services();
  TestUnit* owner = nullptr;
};

TEST_F(HealthBarTest, AHitShowsItsShareAtOnceAndTheWhiteFillTrailsOverHalfASecond) {
  HealthBarView* bar = UnitBar(owner);
  EXPECT_EQ(bar->transform()->localScale, (engine::Vector3{0.16f, 0.16f, 0.16f}));
  EXPECT_FALSE(bar->mainView->activeSelf());
  world.engine.Step();
  EXPECT_TRUE(bar->mainView->activeSelf());  // shown from the first frame that places it

  Damage(owner, 70);
  EXPECT_FLOAT_EQ(Fill(bar), 0.7f);
  EXPECT_FLOAT_EQ(White(bar), 1);
  world.engine.StepSeconds(0.25f);
  EXPECT_GT(White(bar), 0.7f);
  EXPECT_LT(White(bar), 1);
  world.engine.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(White(bar), 0.7f);
  EXPECT_TRUE(bar->txtHealth->text.empty());  // only bases show the number

  Damage(owner, 100);  // raised again (morale): the white fill follows at once
  EXPECT_FLOAT_EQ(Fill(bar), 1);
  EXPECT_FLOAT_EQ(White(bar), 1);
}

TEST_F(HealthBarTest, TheBarFollowsItsOwnerAcrossThePanelWhileItLives) {
  HealthBarView* bar = UnitBar(owner);
  world.hud->transform()->SetPosition({1, 0, 0});
  owner->transform()->SetPosition({4, 2, 5});
  world.engine.Step();
  EXPECT_EQ(bar->rectTransform->anchoredPosition(), (engine::Vector2{3, 2}));
  owner->CurrentHp = 0;
  owner->transform()->SetPosition({9, 9, 0});
  world.engine.Step();
  EXPECT_EQ(bar->rectTransform->anchoredPosition(), (engine::Vector2{3, 2}));
}

TEST_F(HealthBarTest, AKilledUnitsBarDrainsAndGoesBackToThePool) {
  HealthBarView* bar = UnitBar(owner);
  Damage(owner, -20);
  EXPECT_FLOAT_EQ(Fill(bar), 0);
  world.engine.StepSeconds(0.45f);
  EXPECT_FALSE(InPool(bar));
  world.engine.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(White(bar), 0);
  EXPECT_TRUE(InPool(bar));
}

TEST_F(HealthBarTest, ADrainingBarStaysWithTheLifeItWasShownFor) {
  HealthBarView* bar = UnitBar(owner);
  owner->transform()->SetPosition({4, 2, 0});
  world.engine.Step();
  const engine::Vector2 placed = bar->rectTransform->anchoredPosition();
  Damage(owner, 0);                       // the killing hit: the bar drains
  owner->gameObject()->SetActive(false);  // back in the pool, and handed out again
  owner->gameObject()->SetActive(true);
  owner->CurrentHp = 100;
  owner->transform()->SetPosition({-3, 0, 0});
  NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);
  world.engine.Step();
  EXPECT_FLOAT_EQ(Fill(bar), 0);
  EXPECT_EQ(bar->rectTransform->anchoredPosition(), placed);
  world.engine.StepSeconds(0.6f);
  EXPECT_TRUE(InPool(bar));
}

// Hits come faster than a drain lasts: the bar stops the drains that do not show, yet looks and goes back exactly
// as with every drain it started still running (the reference trail keeps them all).
TEST_F(HealthBarTest, ManyHitsWhileDrainingShowWhatEveryDrainRunningWouldShow) {
  HealthBarView* bar = UnitBar(owner);
  engine::Image* reference = engine::GameObject::Create("reference")->AddComponent<engine::Image>();
  reference->SetFillAmount(1);
  int referenceEmptiedAt = -1;
  auto hit = [&](float hp) {
    Damage(owner, hp);
    TrailWhiteFill(*reference, HpShare(*owner), [&] {
      if (reference->fillAmount() <= 0 && referenceEmptiedAt < 0) referenceEmptiedAt = engine::Time::frameCount();
    });
  };
  // Hit points that fall, rise for a moment (morale) and fall to nothing, with up to three hits in one frame and
  // frames without any; the last hits come after the owner has no hit points left.
  const std::vector<std::vector<float>> frames = {{90}, {85, 80}, {},   {75, 74, 73}, {95}, {60}, {},   {},
                                                  {58}, {40, 30}, {},   {},           {},   {20}, {25}, {10, 5, 4},
                                                  {0},  {-1},     {-2}, {},           {-5}, {}};
  std::size_t frame = 0;
  // The hits land during the frame's update, as units deal them.
  world.engine.AddHook(engine::Engine::Stage::Frame, [&] {
    if (frame < frames.size())
      for (float hp : frames[frame]) hit(hp);
  });
  int barEmptiedAt = -1;
  for (; frame < frames.size() + 60 && barEmptiedAt < 0; ++frame) {
    world.engine.Step();
    if (InPool(bar))
      barEmptiedAt = engine::Time::frameCount();
    else
      ASSERT_FLOAT_EQ(White(bar), reference->fillAmount()) << "frame " << frame;
  }
  EXPECT_GE(referenceEmptiedAt, 0);
  EXPECT_EQ(barEmptiedAt, referenceEmptiedAt);
}

TEST_F(HealthBarTest, AnOwnerWithoutMaximumHitPointsShowsAnEmptyBar) {
  owner->MaxHp = 0;
  HealthBarView* bar = UnitBar(owner);
  EXPECT_FLOAT_EQ(Fill(bar), 0);
  world.engine.StepSeconds(0.6f);
  EXPECT_FALSE(std::isnan(White(bar)));
}

TEST_F(HealthBarTest, BaseBarsShowTheHitPointsRoundedUp) {
  TowerController& enemy = *services.enemyTower;
  HealthBarView* bar = BarOf(enemy);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transform()->parent(), world.hud->transform());
  Damage(&enemy, 12.2f);
  EXPECT_EQ(bar->txtHealth->text, "13");
  Damage(&enemy, 12345.5f);
  EXPECT_EQ(bar->txtHealth->text, GlobalFunction::ShortFormat(12346));
  Damage(&enemy, -3);
  EXPECT_EQ(bar->txtHealth->text, "0");
}

TEST_F(HealthBarTest, AtTheEndOfTheBattleEveryBarGoesBackAndNoOldTrailReachesTheNextOwner) {
  HealthBarView* bar = UnitBar(owner);
  auto* bossBar = engine::GameObject::Create("boss bar")->AddComponent<BossHealthBarView>();
  bossBar->whiteHp = engine::GameObject::Create("white")->AddComponent<engine::Image>();
  bossBar->foreHp = engine::GameObject::Create("fore")->AddComponent<engine::Image>();
  bossBar->bossName = engine::GameObject::Create("name")->AddComponent<engine::Text>();
  bossBar->Init(owner);
  Damage(owner, 40);  // a trail starts draining
  world.engine.StepSeconds(0.1f);

  services.SetGameState(GameState::EndGame);
  EXPECT_TRUE(InPool(bar));
  for (HealthBarView* any : world.engine.scene().FindObjectsOfType<HealthBarView>(true)) EXPECT_TRUE(InPool(any));
  EXPECT_TRUE(bossBar->gameObject()->activeSelf());

  services.SetGameState(GameState::Battle);
  auto* next = engine::GameObject::Create("next")->AddComponent<TestUnit>();
  next->CurrentHp = next->MaxHp = 50;
  std::vector<HealthBarView*> reused;
  for (int i = 0; i < 3; ++i) reused.push_back(UnitBar(next));  // the two base bars and the unit's
  EXPECT_NE(std::find(reused.begin(), reused.end(), bar), reused.end());
  world.engine.StepSeconds(0.6f);
  for (HealthBarView* again : reused) {
    EXPECT_FLOAT_EQ(White(again), 1);
    EXPECT_FLOAT_EQ(Fill(again), 1);
  }
}

// A bar arrives frames after it is asked for (a screen's new pool loads the bar first). One that arrives after its
// owner fell or its battle ended goes straight back to the pool: the end that gives bars back has passed, and
// it would stay on the panel for good.
TEST_F(HealthBarTest, ABarArrivingAfterItsOwnersEndGoesStraightBackToThePool) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const std::vector<Case> cases = {
      {"fallen", [&] { owner->CurrentHp = 0; }},
      {"battle over", [&] { services.SetGameState(GameState::EndGame); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    owner = engine::GameObject::Create("unit")->AddComponent<TestUnit>();
    owner->CurrentHp = owner->MaxHp = 100;
    services.SetGameState(GameState::Battle);
    engine::GameObject* object = world.Run(PoolManager::Instance()->Get(HealthBarView::PoolKey, {}, true));
    object->transform()->SetParent(world.hud->transform(), true);
    c.end();
    auto* bar = object->GetComponent<HealthBarView>();
    bar->Init(owner->transform(), owner, false);
    EXPECT_TRUE(InPool(bar));
    world.engine.Step();
  }
}

TEST_F(HealthBarTest, ABaseThatFallsBeforeItsBarArrivesLeavesNoBarOnThePanel) {
  services.SetGameState(GameState::EndGame);                        // the last battle's bars go back
  engine::DestroyImmediate(PoolManager::Instance()->gameObject());  // a new screen: its pool loads the bar again
  world.Run(world.StartCampaign());
  services.playerTower->OnDamaged(0, true).Forget();  // given up at once
  world.engine.StepFrames(2);
  std::size_t bars = 0;
  for (HealthBarView* bar : world.engine.scene().FindObjectsOfType<HealthBarView>(true)) {
    ++bars;
    EXPECT_TRUE(InPool(bar));
  }
  EXPECT_GE(bars, 2u);
}

TEST_F(HealthBarTest, TheBossBarIsTitledAndTrailsLikeTheOthers) {
  auto* bar = engine::GameObject::Create("boss bar")->AddComponent<BossHealthBarView>();
  bar->whiteHp = engine::GameObject::Create("white")->AddComponent<engine::Image>();
  bar->foreHp = engine::GameObject::Create("fore")->AddComponent<engine::Image>();
  bar->bossName = engine::GameObject::Create("name")->AddComponent<engine::Text>();
  services.SetGameState(GameState::Boss);
  owner->InitStatData(4000002, false, true, false, 0, false, 0);
  owner->CurrentHp = owner->MaxHp = 200;
  bar->Init(owner);
  EXPECT_EQ(bar->bossName->text, "Sand Wyrm");
  owner->CurrentHp = 50;
  NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);  // not the boss bar's event
  EXPECT_FLOAT_EQ(bar->foreHp->fillAmount(), 1);
  NotificationCenter::Instance().Post(NT::UpdateVisualBossHpBar);
  EXPECT_FLOAT_EQ(bar->foreHp->fillAmount(), 0.25f);
  world.engine.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(bar->whiteHp->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace battle_test
