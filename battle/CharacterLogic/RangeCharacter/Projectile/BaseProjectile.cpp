/*
 * Flies a pooled projectile in a straight line to its target's hit point, then causes the impact,
 * reports the hit and returns the object to the pool. Setup records the shooter's stats, the
 * target and the target's life; Move must come after it because it reads them. Shooter and target
 * may both vanish during the flight, so each is checked again when used.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/CharacterLogic/BaseCharacterView.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "rules/Stat/StatHelper.h"

// Setup multiplies this stored scale, not the current one, so a buffed shot does not enlarge the
// object's next use.
void BaseProjectile::Awake() { _originalScale = transform()->localScale; }

void BaseProjectile::InitProjectile(BaseCharacterController* target_, IGetStat* getStatObject, std::string fxKey_,
                                    bool isBuff, std::function<void()> callback, float scaleNumber_) {
  Setup(target_, getStatObject, std::move(fxKey_), isBuff, scaleNumber_);
  Move(std::move(callback));
}

void BaseProjectile::Setup(BaseCharacterController* target_, IGetStat* getStatObject, std::string fxKey_, bool isBuff,
                           float scaleNumber_) {
  stats = getStatObject;
  // IGetStat says nothing about lifetime, so the life token is taken when the source is also an
  // engine object. ShooterDamage uses it to avoid reading the stats of a destroyed shooter.
  auto* object = dynamic_cast<engine::Object*>(getStatObject);
  statsLife = object ? object->LifeToken() : nullptr;
  currentTarget = target_;
  // The life number tells this target from the same object started again in a later life.
  targetLife = target_ ? target_->LifeCount() : 0;
  // Copied at launch so that FinalDamage can still be worked out when the target is gone.
  targetIsPlayer = target_ && target_->IsPlayer();
  fxKey = std::move(fxKey_);
  scaleNumber = scaleNumber_;
  transform()->localScale = _originalScale * (isBuff ? BuffScale : 1.0f);
}

engine::Vector3 BaseProjectile::HitPoint(const BaseCharacterController& target) {
  BaseCharacterView* view = target.CharacterView();
  return view ? view->HitTargetPosition() : target.transform()->position();
}

BaseCharacterController* BaseProjectile::SameLife(const engine::Handle<BaseCharacterController>& target, int life) {
  BaseCharacterController* aim = target.Get();
  return aim && aim->InLife(life) ? aim : nullptr;
}

engine::Vector3 BaseProjectile::GetTargetPosition() {
  BaseCharacterController* aim = Target();
  // Without a living target the projectile's own position is returned, so Move covers no distance
  // and the shot completes where it is.
  return aim ? HitPoint(*aim) : transform()->position();
}

void BaseProjectile::Move(std::function<void()> callback) {
  // The end point is fixed at launch and the flight does not follow a moving target. A distance of
  // 6 at speed 12 takes 0.5 seconds.
  engine::Vector3 point = GetTargetPosition();
  float distance = engine::Vector3::Distance(transform()->position(), point);
  // A template without a speed arrives at once rather than never.
  float duration = bulletSpeed > 0 ? distance / bulletSpeed : 0;
  // A tween left from an earlier flight would pull the object elsewhere and complete a second
  // time.
  flight.Kill();
  flight = engine::TweenMove(transform(), point, duration);
  flight.SetEase(engine::Ease::Linear).OnComplete([this, callback = std::move(callback)] { OnComplete(callback); });
}

void BaseProjectile::OnComplete(std::function<void()> callback) {
  // The object goes back to the pool last, because the impact still reads its position, target and
  // effect key.
  CauseDamage();
  NotifyHit(callback);
  ReturnToPool();
}

void BaseProjectile::NotifyHit(const std::function<void()>& callback) {
  SoundManager::Instance()->Play(SoundName::UnitHitSound(), false);
  if (callback) callback();
}

void BaseProjectile::ReturnToPool() { PoolManager::Instance()->Remove(gameObject()); }

void BaseProjectile::CauseDamage() { SpawnHitFx(); }

void BaseProjectile::SpawnHitFx() { SpawnTargetFx(fxKey, false, HitFxHeight); }

void BaseProjectile::SpawnTargetFx(const std::string& key, bool atHitPoint, float height) {
  // Copies are captured instead of this, since the projectile may be launched at someone else
  // before the effect is ready. The fallback keeps the impact point for a target whose life has
  // ended.
  engine::Handle<BaseCharacterController> aim = currentTarget;
  int life = targetLife;
  engine::Vector3 fallback = transform()->position();
  PlaceEffect(
      key,
      [aim, life, atHitPoint, fallback] {
        BaseCharacterController* now = SameLife(aim, life);
        if (!now) return fallback;
        return atHitPoint ? HitPoint(*now) : now->transform()->position();
      },
      height, GetCancellationTokenOnDestroy())
      .Forget();
}

engine::Task<> BaseProjectile::PlaceEffect(std::string key, std::function<engine::Vector3()> where, float height,
                                           engine::CancellationToken token) {
  if (key.empty()) co_return;
  engine::GameObject* fx = co_await PoolManager::Instance()->Get(key, token, true);
  fx->transform()->SetPosition(where() + engine::Vector3(0, height, 0));
}

float BaseProjectile::ShooterDamage() const {
  // A shooter that died as an object gives 0 damage, as does a table without a Damage entry.
  if (!stats || (statsLife && !statsLife->alive)) return 0;
  const float* damage = stats->GetStats().Find(StatType::Damage);
  return damage ? *damage : 0;
}

float BaseProjectile::FinalDamage(BaseCharacterController* target) {
  float damage = ShooterDamage();
  // The scale applies after the roll: a rolled 10 with scale 0.5 gives 5.
  float finalDamage = StatHelper::GetFinalDamage(damage, targetIsPlayer) * scaleNumber;
  if (finalDamage > damage && target) target->SpawnCriticalFx().Forget();
  return finalDamage;
}
