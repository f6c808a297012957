#include "core/Utilities/Extensions/TransformExtensions.h"

engine::Transform* TransformExtensions::FindChildTransform(const engine::Transform* transform, std::string_view name) {
  if (!transform) return nullptr;
  for (engine::Transform* child : transform->Children())
    if (child->gameObject()->name == name) return child;
  for (engine::Transform* child : transform->Children())
    if (engine::Transform* found = FindChildTransform(child, name)) return found;
  return nullptr;
}
