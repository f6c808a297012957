/*
 * Follows one engine through activation, immediate and deferred destruction, and a nested second
 * engine, checking after each step which camera main() gives.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Camera.h"

namespace {
using engine::Camera;

// main() keeps its own list of cameras; it must answer as a look through the scene would.
TEST(CameraOrderTest, MainIsTheEarliestCreatedLiveCameraWhateverTheOrderOfActivation) {
  engine::Engine engine;
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  // Switched off before the first camera is added, so that camera is created earlier but becomes
  // active later than the second.
  rig->SetActive(false);
  auto* first = engine::GameObject::Create("First", rig->transform())->AddComponent<Camera>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), second);
  rig->SetActive(true);
  // Creation order decides, not the order in which the cameras became active.
  EXPECT_EQ(Camera::main(), first);
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), second);
  engine::Destroy(second->gameObject());
  EXPECT_EQ(Camera::main(), second) << "a deferred destroy leaves it working until the end of the frame";
  engine.Step();
  EXPECT_EQ(Camera::main(), nullptr);
  {
    engine::Engine other;
    EXPECT_EQ(Camera::main(), nullptr) << "each engine has its own cameras";
  }
  // The nested engine has ended, and the outer one must again be the one that new objects and
  // main() use.
  auto* third = engine::GameObject::Create("Third")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), third);
}

}  // namespace
