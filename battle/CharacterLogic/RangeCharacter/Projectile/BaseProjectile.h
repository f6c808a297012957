#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/CharacterLogic/IGetStat.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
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

  // The target as launched at: null once its object is gone or has started a new life in the pool.
  BaseCharacterController* Target() const { return SameLife(currentTarget, targetLife); }

 protected:
  static constexpr float HitFxHeight = 0.75f;

  // Where effects aim on a target: its view's hit anchor, else its own position.
  static engine::Vector3 HitPoint(const BaseCharacterController& target);
  static BaseCharacterController* SameLife(const engine::Handle<BaseCharacterController>& target, int life);

  void Awake() override;
  void SpawnHitFx();
  // The pooled effect `key` at the target's hit point (else its position), raised by `height`, read when the
  // effect is ready; where the projectile stands now when the target is gone by then. Nothing for an empty key.
  void SpawnTargetFx(const std::string& key, bool atHitPoint, float height);
  // The shooter's live Damage stat; 0 once the shooter is gone.
  float ShooterDamage() const;
  // The shooter's damage after the critical roll against the target's side, times scaleNumber. The critical
  // effect shows on `target` whenever the result exceeds the unscaled damage, so a scale above 1 shows it on
  // every hit.
  float FinalDamage(BaseCharacterController* target);
  // The unit-hit sound, then the shooter's callback when given.
  void NotifyHit(const std::function<void()>& callback);
  void ReturnToPool();

  engine::Handle<BaseCharacterController> currentTarget;
  int targetLife = 0;
  // The target's side at launch: a splash still finds the side when the target itself is gone.
  bool targetIsPlayer = false;
  std::string fxKey;
  float scaleNumber = 1;
  engine::Vector3 _originalScale = engine::Vector3::one();
  engine::Tween flight;

 private:
  static engine::Task<> PlaceEffect(std::string key, std::function<engine::Vector3()> where, float height,
                                    engine::CancellationToken token);

  IGetStat* stats = nullptr;
  // The shooter's liveness: a shooter destroyed since launch reads as no stats.
  std::shared_ptr<engine::Life> statsLife;
};
