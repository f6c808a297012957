#pragma once
#include "core/Pool/ReturnPool.h"

// Returns an effect after a set delay, or, when isReturnByParticleTime, once its longest-lived particles are gone.
class AutoReturnPool : public ReturnPool {
 public:
  float returnDelayTime = 0.001f;  // at least 0.001
  // If ticked, the particle time is the delay time.
  bool isReturnByParticleTime = false;

  float ReturnDelayTime() const override;

 private:
  // The longest start lifetime of the object's particle systems, each at its own simulation speed.
  float ParticleTime() const;
};
