/*
 * Checks how the main camera is chosen and how points are converted between world, screen and
 * viewport space. The mapping test sets the size of the current Screen first, because the expected
 * pixels depend on it as well as on the camera's position and orthographic size.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Camera.h"
#include "engine/device/Screen.h"

namespace {
using engine::Camera;
using engine::Vector3;

// Compares each axis with a small tolerance, since the conversions round in float.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  engine::Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<Camera>();
  hidden->gameObject()->SetActive(false);
  auto* disabled = engine::GameObject::Create("Disabled")->AddComponent<Camera>();
  disabled->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  auto* main = engine::GameObject::Create("Main Camera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
}

TEST(CameraTest, MapsWorldScreenAndViewportPoints) {
  engine::Engine engine;
  auto& screen = engine::Screen::Current();
  screen.width = 1080;
  screen.height = 1920;
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({1, 2, -10});
  // The screens size the camera so that the view is 10.8 world units wide.
  camera->orthographicSize = static_cast<float>(screen.height) / static_cast<float>(screen.width) * 5.4f;

  // The camera looks at the middle of a 1080 by 1920 screen, hence 540 and 960; z is the distance
  // from the camera, 0 - (-10) = 10.
  ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
  // The size is 1920 / 1080 * 5.4 = 9.6, half the view height, so this point is the bottom right
  // corner of the view.
  ExpectNear(camera->WorldToViewportPoint({1 + 5.4f, 2 - camera->orthographicSize, 0}), {1, 0, 10});
  ExpectNear(camera->ScreenToViewportPoint({270, 480, 0}), {0.25f, 0.25f, 0});
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-3.5f, 7.25f, 2}, Vector3{6, -9, 0}}) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
  }
}

}  // namespace
