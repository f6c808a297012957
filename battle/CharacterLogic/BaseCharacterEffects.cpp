/*
 * Applies skill effects to a unit: freeze, stun, buffs, recovery, push and shock. The triggers
 * change timers and stats directly and send damage through OnDamaged, which runs as a coroutine
 * and may finish frames later. Code that acts after such a wait must therefore check that the unit
 * is still in the same life. The freeze, stun and shock visuals share SpawnStatusVFX, which waits
 * for a pooled object and then places it on the target.
 */
#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/CharacterLogic/BaseCharacterView.h"
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr float kShockEffectSeconds = 2;
// Height above the view's anchorHub at which the stun effect sits.
constexpr float kStunOverAnchor = 0.2f;
// Height above the unit's own position, used when there is no anchorHub; it is larger because it
// starts from the object's position and not from the anchor.
constexpr float kStunOverPosition = 1.1f;

// Raises a present stat by `scale` of itself; a stat the table lacks stays missing.
void RaiseStat(StatDictionary& stats, StatType type, float scale) {
  if (float* v = stats.Find(type)) *v += *v * scale;
}

}  // namespace

// Special units take the damage but are never held: they return before the duration is set and get
// no visual.
void BaseCharacterController::OnTriggerFreeze(float freezeDuration, float freezeDamage,
                                              engine::CancellationToken token) {
  if (isSpecialUnit) {
    OnDamaged(freezeDamage, false).Forget();
    return;
  }
  FreezeDuration = freezeDuration;
  OnDamaged(freezeDamage, false).Forget();
  SpawnFreezeVFX(this, freezeDuration, token).Forget();
}

// Unlike freeze, this makes no exception for special units.
void BaseCharacterController::OnTriggerStun(float stunDuration, float stunDamage, engine::CancellationToken token) {
  StunDuration = stunDuration;
  OnDamaged(stunDamage, false).Forget();
  SpawnStunVFX(this, stunDuration, token).Forget();
}

// Health grows by a share of the Hp stat, which is not raised here, while damage and ranges grow
// by a share of their present value. Two buffs of 0.2 therefore add 20 and 20 to a MaxHp of 100
// when the stat is 100, giving 140, but take a damage of 50 to 60 and then 72. CurrentHp gets the
// same absolute gain as MaxHp, so a unit at 30 of 100 goes to 50 of 120.
void BaseCharacterController::OnTriggerBuffSkill(float scalePercent) {
  float hp = GetStatValue(StatType::Hp);
  RaiseStat(FinalStat, StatType::Damage, scalePercent);
  MaxHp += hp * scalePercent;
  CurrentHp += hp * scalePercent;
  RaiseStat(FinalStat, StatType::MeleeAtkRange, scalePercent);
  RaiseStat(FinalStat, StatType::AtkRange, scalePercent);
}

// The same health and damage gain as the buff, without the ranges. It also posts the health bar
// update, as both health values have changed.
void BaseCharacterController::OnTriggerMoraleSkill(float scalePercent) {
  float hp = GetStatValue(StatType::Hp);
  RaiseStat(FinalStat, StatType::Damage, scalePercent);
  MaxHp += hp * scalePercent;
  CurrentHp += hp * scalePercent;
  NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);
}

void BaseCharacterController::OnTriggerRecoverSkill(float recoverPercent) {
  // A dying unit is still listed through its dead animation and dissolve; it is already lost, so it pays back nothing.
  if (CurrentHp <= 0 || IsDead) return;
  // The forced kill ignores the damage figure, so zero is enough; the refund is started separately
  // and does not wait for the death.
  OnDamaged(0, true).Forget();
  DropFoodByRecover(recoverPercent).Forget();
}

// The damage is awaited first, so a unit killed by the hit is not pushed. lifeCount is remembered
// because the pooled object may have been reused during the wait, and the push must not move its
// next life.
engine::Task<> BaseCharacterController::OnTriggerPushSkill(float pushDistance, float pushDuration, float pushDamage) {
  const int life = lifeCount;
  co_await OnDamaged(pushDamage, false);
  if (!InLife(life) || isSpecialUnit || CurrentHp <= 0) co_return;
  // Two running tweens would both write x, so the old one is stopped. The new goal counts from
  // where the unit stands now: x 3 with distance 2 ends at 5.
  pushTween.Kill();
  pushTween = engine::TweenMoveX(transform(), transform()->position().x + pushDistance, pushDuration);
}

// The damage is a share of this unit's own Damage stat: 40 at 0.5 deals 20 to each enemy in range.
// The visual is not awaited, so the hit does not depend on its loading.
engine::Task<> BaseCharacterController::OnTriggerShockSkill(float shockDamagePercent, float shockRange,
                                                            engine::CancellationToken token) {
  SpawnShockVFX(this, kShockEffectSeconds, token).Forget();
  OnShockDamage(shockRange, GetStatValue(StatType::Damage) * shockDamagePercent);
  co_return;
}

void BaseCharacterController::OnShockDamage(float shockRange, float damage) {
  auto& services = GameServices::Instance();
  GameState state = services.gameState();
  // In Battle and Monster entry 0 is the enemy base, which shock spares.
  std::size_t first = state == GameState::Battle || state == GameState::Monster ? 1 : 0;
  engine::Vector3 here = transform()->position();
  for (std::size_t i = first; i < services.enemyList.size(); ++i) {
    BaseCharacterController* enemy = services.enemyList[i].Get();
    if (!enemy) continue;
    engine::Vector3 d = enemy->transform()->position() - here;
    // Compares squares to avoid a root, with the rim excluded. At range 2 an offset of (1, 1)
    // gives 2 < 4 and is hit, while (2, 0) gives 4 and is spared.
    if (d.x * d.x + d.y * d.y < shockRange * shockRange) enemy->OnDamaged(damage, false).Forget();
  }
}

engine::Task<> BaseCharacterController::SpawnFreezeVFX(BaseCharacterController* controller, float duration,
                                                       engine::CancellationToken token) {
  return SpawnStatusVFX("prefab-vfx-effect-freeze", controller, duration, token, false);
}

engine::Task<> BaseCharacterController::SpawnStunVFX(BaseCharacterController* controller, float duration,
                                                     engine::CancellationToken token) {
  return SpawnStatusVFX("prefab-vfx-effect-stun", controller, duration, token, true);
}

engine::Task<> BaseCharacterController::SpawnShockVFX(BaseCharacterController* controller, float duration,
                                                      engine::CancellationToken token) {
  return SpawnStatusVFX("prefab-vfx-effect-shock", controller, duration, token, false);
}

// The key is held by value across the wait. The scale comes from the unit table, and a prefab
// without a ParticleSkillPresenter is still placed, but receives no duration.
engine::Task<> BaseCharacterController::SpawnStatusVFX(std::string key, BaseCharacterController* controller,
                                                       float duration, engine::CancellationToken token, bool overHead) {
  // A raw pointer could dangle after the wait; the handle tells whether the target still exists.
  engine::Handle<BaseCharacterController> target(controller);
  // The skill's token, and the end of this object: the effect is placed on it after the wait.
  auto linked = engine::CancellationSource::CreateLinked(token, GetCancellationTokenOnDestroy());
  engine::GameObject* fx = co_await PoolManager::Instance()->Get(key, linked.Token(), true);
  if (!target) co_return;
  float size = DesignTableOf<UnitStatConfig>().GetVisualSize(target->UnitId());
  fx->transform()->localScale = engine::Vector3(size, size, size);
  engine::Vector3 position = target->transform()->position();
  if (overHead) {
    BaseCharacterView* view = target->CharacterView();
    // The anchor moves with the buff scale, so a stun effect placed from it stays above an
    // enlarged unit.
    position = view && view->anchorHub ? view->anchorHub->position() + engine::Vector3(0, kStunOverAnchor, 0)
                                       : position + engine::Vector3(0, kStunOverPosition, 0);
  }
  fx->transform()->SetPosition(position);
  if (auto* presenter = fx->GetComponent<ParticleSkillPresenter>()) presenter->InitModel(target.Get(), duration);
}
