/*
 * Starts or stops one particle system or those of a whole object tree; the tree calls pass false
 * to each system found, so none searches its children again.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    playing = isActiveAndEnabled();
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    playing = false;
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false);
}

}  // namespace engine
