#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A state-machine animation (hit flashes, simple effects), reduced to the state it plays.
class Animator : public Component {
 public:
  // Plays the state from its start; ignored while the animator is not active and enabled, as nothing would run it.
  void Play(const std::string& stateName) {
    if (isActiveAndEnabled()) state = stateName;
  }
  const std::string& currentState() const { return state; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  std::string state;
};

}  // namespace engine
