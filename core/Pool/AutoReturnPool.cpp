#include "core/Pool/AutoReturnPool.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

float AutoReturnPool::ReturnDelayTime() const {
  return isReturnByParticleTime ? ParticleTime() : std::max(returnDelayTime, kMinimumDelay);
}

float AutoReturnPool::ParticleTime() const {
  float time = 0;
  for (const engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
    // Compared after the speed is applied, so a fast long-lived system cannot hide a slower one.
    float lifetime = system->startLifetimeMax / system->simulationSpeed;
    if (time < lifetime) time = lifetime;
  }
  return time;
}
