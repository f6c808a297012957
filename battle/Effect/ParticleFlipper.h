#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Mirrors a particle effect horizontally for the side that shows it.
class ParticleFlipper : public engine::Component {
 public:
  engine::Transform* ParticleSystemTransform = nullptr;

  void SetFlip(bool isFlip);

 protected:
  void Awake() override;
  // Back to the position as created; the scale stays as the last SetFlip left it.
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Vector3 _basePosition;
};
