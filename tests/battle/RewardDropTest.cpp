/*
 * Checks the two stages of a reward drop: a jump beside the unit, then a flight to the world
 * position of a screen panel, after which the callback runs and the object goes inactive. MakeDrop
 * wires the component by hand, and the random offsets are scripted before Init so that the end of
 * the jump can be computed exactly.
 */
#include <gtest/gtest.h>

#include "battle/Drops/RewardResourceVisual.h"
#include "battle/GameServices/GameServices.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

class RewardDropTest : public ::testing::Test {
 protected:
  RewardResourceVisual* MakeDrop() {
    auto* go = engine::GameObject::Create("drop");
    auto* drop = go->AddComponent<RewardResourceVisual>();
    auto* trail = engine::GameObject::Create("trail", go->transform());
    drop->_trailRenderer = trail->AddComponent<engine::TrailRenderer>();
    drop->_offsetPosX = 1.0f;
    return drop;
  }

  engine::Engine engine;
};

TEST_F(RewardDropTest, JumpsBesideTheUnitThenFliesToItsPanel) {
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  auto* panel = engine::GameObject::Create("coin panel")->AddComponent<engine::RectTransform>();
  panel->transform()->SetPosition({1080, 1920, 0});  // the top right corner of the screen
  GameServices::Instance().coinPanelRect = panel;

  RewardResourceVisual* up = MakeDrop();
  RewardResourceVisual* down = MakeDrop();
  int collected = 0;
  engine.random().ScriptFloats({0.5f, 0.4f, 0.5f, -0.4f});  // dx, dy of each drop
  up->Init(
      {2, 3}, [&] { ++collected; }, false, ResourceID::CoinInGame);
  // A null callback is accepted: this drop still completes its flight.
  down->Init({2, 3}, nullptr, false, ResourceID::Food);
  engine.StepSeconds(1.0f);
  EXPECT_NEAR(up->transform()->position().x, 1.5f, 1e-4f);
  // The sign of dy picks the direction: 0.4 ends 1.9 above the unit, -0.4 ends 1.9 below it.
  EXPECT_NEAR(up->transform()->position().y, 3 + 1.9f, 1e-4f);
  EXPECT_NEAR(down->transform()->position().y, 3 - 1.9f, 1e-4f);
  EXPECT_EQ(collected, 0);

  engine.StepSeconds(1.15f);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(up->gameObject()->activeSelf());  // handed back to the pool
  EXPECT_FALSE(up->_trailRenderer->gameObject()->activeSelf());
  // The expected point goes through the same camera conversion, because the panel's position is in
  // screen pixels and the drop moves in world units.
  engine::Vector3 corner = engine::Camera::main()->ScreenToWorldPoint({1080, 1920, 0});
  EXPECT_NEAR(up->transform()->position().x, corner.x, 1e-4f);
  EXPECT_NEAR(up->transform()->position().y, corner.y, 1e-4f);
  EXPECT_EQ(down->transform()->position(), engine::Vector3::one());  // no food panel: the fixed point
  EXPECT_FALSE(SoundManager::Instance()->playingAudioSources().empty());
}

TEST_F(RewardDropTest, WithoutACameraTheDropStaysAfterItsJump) {
  RewardResourceVisual* drop = MakeDrop();
  int collected = 0;
  engine.random().ScriptFloats({0.5f, 0.4f});
  drop->Init(
      {0, 0}, [&] { ++collected; }, false, ResourceID::CoinInGame);
  // Longer than the 2.15 s in which a drop reaches its panel when there is a camera, so a late
  // flight would show.
  engine.StepSeconds(3.0f);
  EXPECT_EQ(collected, 0);
  EXPECT_TRUE(drop->gameObject()->activeSelf());
  EXPECT_NEAR(drop->transform()->position().y, 1.9f, 1e-4f);
}

}  // namespace
