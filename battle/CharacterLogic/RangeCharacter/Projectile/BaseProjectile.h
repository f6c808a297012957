#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/CharacterLogic/IGetStat.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class BaseCharacterController;

// A pooled shot at one target. The shooter places it at its muzzle and calls InitProjectile; from then on the
// projectile alone decides how it travels, whom it damages, which effect it leaves and when it goes back to the
// pool. This base kind flies straight to the point where the target could be hit at launch and shows the hit
// effect there.
class BaseProjectile : public engine::Component {
 public:
  static constexpr float BuffScale = 1.3f;

  // Set on the template: world units per second.
  float bulletSpeed = 10;

  // The target view's hit anchor, else the target's own position.
  virtual engine::Vector3 GetTargetPosition();
  // Setup, then Move. `callback` may be empty; when given it is called once, after the damage.
  virtual void InitProjectile(BaseCharacterController* target, IGetStat* getStatObject, std::string fxKey, bool isBuff,
                              std::function<void()> callback, float scaleNumber);
  virtual void Setup(BaseCharacterController* target, IGetStat* getStatObject, std::string fxKey, bool isBuff,
                     float scaleNumber);
  // Flies to the target point read now, then OnComplete.
  virtual void Move(std::function<void()> callback);
  // Arrival: damage, the hit sound, the callback, back to the pool.
  virtual void OnComplete(std::function<void()> callback);
  virtual void CauseDamage();

 protected:
  void Awake() override;
  void SpawnHitFx();
  // The shooter's live Damage stat; 0 once the shooter is gone.
  float ShooterDamage() const;

  engine::Handle<BaseCharacterController> currentTarget;
  std::string fxKey;
  float scaleNumber = 1;
  engine::Vector3 _originalScale = engine::Vector3::one();
  engine::Tween flight;

 private:
  IGetStat* stats = nullptr;
  // The shooter's liveness: a shooter destroyed since launch reads as no stats.
  std::shared_ptr<engine::Life> statsLife;
};
