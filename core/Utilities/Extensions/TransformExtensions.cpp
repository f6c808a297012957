/*
 * Searches a transform's descendants by name and measures UI rectangles in their own local space.
 * The game object lookup goes through the transform lookup, and a null transform gives an empty
 * result in each method instead of an error.
 */
#include "core/Utilities/Extensions/TransformExtensions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

engine::Transform* TransformExtensions::FindChildTransform(const engine::Transform* transform, std::string_view name) {
  if (!transform) return nullptr;
  // All direct children are tested before any is entered, so a direct child wins over a deeper
  // match under an earlier sibling.
  for (engine::Transform* child : transform->Children())
    if (child->gameObject()->name == name) return child;
  for (engine::Transform* child : transform->Children())
    if (engine::Transform* found = FindChildTransform(child, name)) return found;
  return nullptr;
}

engine::GameObject* TransformExtensions::FindChildGameObject(const engine::Transform* transform,
                                                             std::string_view name) {
  engine::Transform* found = FindChildTransform(transform, name);
  return found ? found->gameObject() : nullptr;
}

Bounds TransformExtensions::CalculateRelativeLocalBounds(const engine::Transform* transform) {
  auto* rect = transform ? engine::RectTransform::Of(transform) : nullptr;
  if (!rect) return {};
  auto corners = rect->GetLocalCorners();
  // Both limits start at a real corner; starting from zero would stretch the box to the origin.
  engine::Vector3 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
  }
  // Corners from (0, 0) to (100, 40) give centre (50, 20) and extents (50, 20).
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}
