/*
 * Mirrors an effect through the sign of its x scale and x offset; the offset comes from the
 * position stored in Awake, so repeated flips do not accumulate.
 */
#include "battle/Effect/ParticleFlipper.h"

void ParticleFlipper::Awake() { _basePosition = ParticleSystemTransform->localPosition; }

void ParticleFlipper::SetFlip(bool isFlip) {
  ParticleSystemTransform->localScale = {isFlip ? -1.0f : 1.0f, 1, 1};
  ParticleSystemTransform->localPosition =
      isFlip ? engine::Vector3{-_basePosition.x, _basePosition.y, _basePosition.z} : _basePosition;
}

void ParticleFlipper::OnDisable() { ParticleSystemTransform->localPosition = _basePosition; }
