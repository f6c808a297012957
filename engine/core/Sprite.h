#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A named picture from the sprite catalogue. No pixels: the name is what tests and the game compare, the size is
// what "native size" layouts use. An empty name means no sprite.
struct Sprite {
  std::string name;
  Vector2 size;

  Sprite() = default;
  explicit Sprite(std::string n, Vector2 s = {}) : name(std::move(n)), size(s) {}
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
