#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// A pooled effect that plays its animation and goes back to the pool a fixed time after each enable. Disabling
// the object cancels the wait, so an effect returned early is never returned twice.
class DestroyObjectInTime : public engine::Component {
 public:
  float time = 0;
  bool isDestroy = false;
  engine::Animator* animator = nullptr;
  std::string stateName = "HitAnimation";

  // Bound to animation events in the template data: destroys the object when isDestroy.
  void DestroySelf();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Task<void> ReturnAfterTime(engine::CancellationToken token);

  engine::CancellationSource lifeWait;
};
