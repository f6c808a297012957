#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/CharacterLogic/BaseCharacterView.h"
#include "battle/CharacterLogic/HitEffect.h"
#include "battle/PoolManager/PoolManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void BaseProjectile::Awake() { _originalScale = transform()->localScale; }

void BaseProjectile::InitProjectile(BaseCharacterController* target_, IGetStat* getStatObject, std::string fxKey_,
                                    bool isBuff, std::function<void()> callback, float scaleNumber_) {
  Setup(target_, getStatObject, std::move(fxKey_), isBuff, scaleNumber_);
  Move(std::move(callback));
}

void BaseProjectile::Setup(BaseCharacterController* target_, IGetStat* getStatObject, std::string fxKey_, bool isBuff,
                           float scaleNumber_) {
  stats = getStatObject;
  auto* object = dynamic_cast<engine::Object*>(getStatObject);
  statsLife = object ? object->LifeToken() : nullptr;
  currentTarget = target_;
  fxKey = std::move(fxKey_);
  scaleNumber = scaleNumber_;
  transform()->localScale = _originalScale * (isBuff ? BuffScale : 1.0f);
}

engine::Vector3 BaseProjectile::GetTargetPosition() {
  BaseCharacterController* aim = currentTarget.Get();
  if (!aim) return transform()->position();
  BaseCharacterView* view = aim->CharacterView();
  return view ? view->HitTargetPosition() : aim->transform()->position();
}

void BaseProjectile::Move(std::function<void()> callback) {
  engine::Vector3 point = GetTargetPosition();
  float distance = engine::Vector3::Distance(transform()->position(), point);
  // A template without a speed arrives at once rather than never.
  float duration = bulletSpeed > 0 ? distance / bulletSpeed : 0;
  flight.Kill();
  flight = engine::TweenMove(transform(), point, duration);
  flight.SetEase(engine::Ease::Linear).OnComplete([this, callback = std::move(callback)] { OnComplete(callback); });
}

void BaseProjectile::OnComplete(std::function<void()> callback) {
  CauseDamage();
  SoundManager::Instance()->Play(SoundName::UnitHitSound(), false);
  if (callback) callback();
  PoolManager::Instance()->Remove(gameObject());
}

void BaseProjectile::CauseDamage() { SpawnHitFx(); }

void BaseProjectile::SpawnHitFx() {
  engine::Handle<BaseCharacterController> aim = currentTarget;
  SpawnHitEffect(
      fxKey, [aim] { return aim.Get(); }, GetCancellationTokenOnDestroy())
      .Forget();
}

float BaseProjectile::ShooterDamage() const {
  if (!stats || (statsLife && !statsLife->alive)) return 0;
  const float* damage = stats->GetStats().Find(StatType::Damage);
  return damage ? *damage : 0;
}
