#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, z rotation (degrees) and scale relative to the parent, with ordered children.
class Transform : public Component {
 public:
  Transform* parent() const { return parentTransform; }
  // Keeps the world position when worldPositionStays, as re-parenting in an editor does.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const { return children.at(index); }
  const std::vector<Transform*>& Children() const { return children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* Find(const std::string& childName) const;

  Vector3 localPosition;
  Vector3 localScale = Vector3::one();
  float localEulerZ = 0;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float eulerZ() const;
  void SetEulerZ(float worldZ);
  Vector3 lossyScale() const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  // Maps a point from this transform's local space to world space.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  friend class GameObject;
  friend class Scene;
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;
  void Detach();
};

}  // namespace engine
