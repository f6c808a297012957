#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// An axis-aligned box by centre and half-size.
struct Bounds {
  engine::Vector3 center;
  engine::Vector3 extents;
  engine::Vector3 size() const { return extents * 2; }
  bool operator==(const Bounds&) const = default;
};

struct TransformExtensions {
  // The first direct child with exactly that name; otherwise each child in order is searched the same way (depth
  // first). Null when absent.
  static engine::Transform* FindChildTransform(const engine::Transform* transform, std::string_view name);
  static engine::GameObject* FindChildGameObject(const engine::Transform* transform, std::string_view name);
  // For a UI rectangle the box of its four local corners; for anything else a box of centre and size zero.
  static Bounds CalculateRelativeLocalBounds(const engine::Transform* transform);
};
