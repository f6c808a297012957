/*
 * Works out world position, rotation and scale on demand by recursing up the parent chain. Nothing
 * is cached, so a change to a parent shows in its descendants at the next read. The setters go the
 * other way and store the local value that gives the wanted world value under the current parent.
 * A parent pointer and its entry in the parent's child list are two halves of one link, so they
 * change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  float r = degrees * math::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::Detach() {
  if (!parentTransform) return;
  auto& sib = parentTransform->children;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parentTransform) return;
  for (Transform* t = newParent; t; t = t->parentTransform)
    if (t == this) return;  // would make a cycle
  // World values are read before the link changes; afterwards they would be computed through the
  // new parent.
  Vector3 world = position();
  float worldZ = eulerZ();
  bool wasActive = gameObject()->activeInHierarchy();
  Detach();
  parentTransform = newParent;
  if (newParent) newParent->children.push_back(this);
  if (worldPositionStays) {
    SetPosition(world);
    SetEulerZ(worldZ);
  }
  // Moving under another parent can flip the inherited active state; only a flip is propagated,
  // and the new state is then !wasActive.
  if (wasActive != gameObject()->activeInHierarchy()) gameObject()->PropagateActive(!wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parentTransform) return 0;
  auto& sib = parentTransform->children;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& sib = parentTransform->children;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after this transform is taken out, so of three children any index from 2 up means
  // last.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& childName) const {
  for (Transform* c : children)
    if (c->gameObject()->name == childName) return c;
  return nullptr;
}

Vector3 Transform::lossyScale() const {
  return parentTransform ? parentTransform->lossyScale().Scale(localScale) : localScale;
}

float Transform::eulerZ() const { return parentTransform ? parentTransform->eulerZ() + localEulerZ : localEulerZ; }

void Transform::SetEulerZ(float worldZ) { localEulerZ = parentTransform ? worldZ - parentTransform->eulerZ() : worldZ; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move: local (1, 0, 0) at scale 2 and 90 degrees, positioned at (5, 0,
  // 0), gives (5, 2, 0).
  return position() + RotateZ(local.Scale(lossyScale()), eulerZ());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 d = RotateZ(world - position(), -eulerZ());
  Vector3 s = lossyScale();
  // An axis scaled to zero has no inverse, so it gives 0 instead of dividing by zero.
  return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vector3 Transform::position() const {
  return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

}  // namespace engine
