#pragma once
#include <memory>

#include "engine/anim/Material.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine {

// Something drawn in the world. Shown while enabled (and its object active); a higher sorting order draws on top.
// The material, when set, is this renderer's own: templates give each copy its own instance.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  std::shared_ptr<Material> material;

 protected:
  bool WantsUpdate() const override { return false; }
};

// The mesh of a skeletal figure, holding the figure's material.
class MeshRenderer : public Renderer {};

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::white();
};

// The fading trail behind a moving object.
class TrailRenderer : public Renderer {};

}  // namespace engine
