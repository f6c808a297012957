#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct TransformExtensions {
  // The first direct child of that exact name; else each child's subtree in turn, depth first. Null when absent.
  static engine::Transform* FindChildTransform(const engine::Transform* transform, std::string_view name);
};
