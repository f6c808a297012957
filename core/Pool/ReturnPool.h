#pragma once
#include "engine/core/Component.h"

// Gives its object back to the pool a while after each enable. The wait counts game time and is read at enable
// time; disabling the object drops it, so a copy that went back early is not returned a second time.
class ReturnPool : public engine::Component {
 public:
  // The shortest delay a template may set.
  static constexpr float kMinimumDelay = 0.001f;

  virtual float ReturnDelayTime() const = 0;
  // Detaches the object to the scene root and hands it to the pool.
  virtual void InvokeReturnPool();

 protected:
  void OnEnable() override;
  bool WantsUpdate() const override { return false; }
};
