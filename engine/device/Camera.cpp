/*
 * Converts points between world, viewport and screen space, and keeps the per-engine list from
 * which main() picks a camera. Viewport space is the hub: world to screen and back both pass
 * through it. Position, orthographicSize and screen size are read at each call, so results follow
 * a moved camera or a resized screen. The rotation and scale of the camera's object play no part.
 */
#include "engine/device/Camera.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"

namespace engine {

namespace {

// The engine's cameras in creation order. main() is asked for every reward that flies to a counter; looking
// through these few instead of every component of the scene keeps that cheap in a crowded battle.
struct CameraRegistry {
  std::vector<Camera*> cameras;
};

}  // namespace

Camera::Camera() { Engine::Current().Service<CameraRegistry>().cameras.push_back(this); }

// The list holds raw pointers, so the engine that was current at construction must be current here
// too.
Camera::~Camera() { std::erase(Engine::Current().Service<CameraRegistry>().cameras, this); }

Camera* Camera::main() {
  for (Camera* c : Engine::Current().Service<CameraRegistry>().cameras)
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

float Camera::HalfWidth() const {
  const auto& screen = Screen::Current();
  // Size 5 on a 1920 x 1080 screen gives 5 * 1920 / 1080, about 8.89 units to each side.
  return screen.height > 0 ? orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height)
                           : 0.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 d = world - transform()->position();
  float halfWidth = HalfWidth();
  // With a half width of 8, a point 4 units right of the camera gives 0.5 + 4 / 16 = 0.75. An axis
  // without extent gives the centre, 0.5.
  return {halfWidth > 0 ? 0.5f + d.x / (2 * halfWidth) : 0.5f,
          orthographicSize > 0 ? 0.5f + d.y / (2 * orthographicSize) : 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 c = transform()->position();
  return {c.x + (viewport.x - 0.5f) * 2 * HalfWidth(), c.y + (viewport.y - 0.5f) * 2 * orthographicSize,
          c.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const auto& s = Screen::Current();
  return {s.width > 0 ? screen.x / static_cast<float>(s.width) : 0.0f,
          s.height > 0 ? screen.y / static_cast<float>(s.height) : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const auto& s = Screen::Current();
  return {viewport.x * static_cast<float>(s.width), viewport.y * static_cast<float>(s.height), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
