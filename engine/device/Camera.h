#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic 2D camera looking along +z, centred on its object's position. orthographicSize is half the
// visible height in world units; the visible width follows the screen's aspect ratio. Screen points are pixels
// from the bottom-left corner; viewport points run 0..1. The z of a screen or viewport point is the distance
// in front of the camera.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The first active and enabled camera in creation order, or null when the scene has none.
  static Camera* main();

  float orthographicSize = 5.0f;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  float HalfWidth() const;
};

}  // namespace engine
