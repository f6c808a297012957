#pragma once
#include "engine/core/Component.h"

namespace engine {

// A particle effect. Headless it emits nothing; what the game reads is whether it plays and how long its particles
// live: the largest start lifetime, played at simulationSpeed (2 lives twice as fast).
class ParticleSystem : public Component {
 public:
  float startLifetimeMax = 5;
  float simulationSpeed = 1;

  // Starts playing (again), with the systems on child objects when withChildren. A system whose object is
  // inactive does not play.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const { return playing; }

 protected:
  void OnDisable() override { playing = false; }
  bool WantsUpdate() const override { return false; }

 private:
  bool playing = false;
};

}  // namespace engine
