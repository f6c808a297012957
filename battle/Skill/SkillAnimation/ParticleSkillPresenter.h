#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BaseCharacterController;

// A status effect (freeze, stun, shock) on a unit. It stays where the unit placed it and goes back to the pool when
// its time has run out, the unit has no hit points left or the battle has ended.
class ParticleSkillPresenter : public engine::Component {
 public:
  void InitModel(BaseCharacterController* controller, float activeDuration);
  // Seconds of game time left.
  float ActiveDuration() const { return _activeDuration; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Handle<BaseCharacterController> _controller;
  float _activeDuration = 0;
  bool _isInPool = false;
};
