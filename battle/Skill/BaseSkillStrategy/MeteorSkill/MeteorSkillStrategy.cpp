/*
 * Drops the meteors one after another and deals area damage at each impact. Run fetches a meteor,
 * chooses its landing point, hooks the damage to the animation's impact event and waits before the
 * next one. OnDamaged then measures from the meteor to the enemies as they stand at the impact,
 * not as they stood when the meteor was placed.
 */
#include "battle/Skill/BaseSkillStrategy/MeteorSkill/MeteorSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/tasks/Tasks.h"

namespace {
constexpr float kMeteorScale = 0.4f;
}

void MeteorSkillStrategy::InitAction(const MeteorSkillModel& skillModel) {
  _meteorCount = skillModel.MeteorCount;
  _meteorRange = skillModel.MeteorRange;
  _meteorHitRate = skillModel.MeteorHitRate;
  _meteorDamage = skillModel.MeteorDamage;
  _meteorHitDelay = skillModel.MeteorHitDelay;
}

// A rate of 0.3 succeeds for draws below 0.3. The comparison is strict, so a rate of 0 never
// succeeds, not even on a draw of exactly 0.
bool MeteorSkillStrategy::RandomPercent(float percent) { return engine::Random::Range(0.0f, 1.0f) < percent; }

engine::Vector3 MeteorSkillStrategy::GetRandomHitPosition() {
  float x = engine::Random::Range(-MaxX, MaxX);
  float y = engine::Random::Range(-MaxY, MaxY);
  return {x, y, 0};
}

engine::Task<> MeteorSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  // Run works on a by-value snapshot of the numbers, so initialising the strategy again does not
  // alter a shower already under way.
  return Run({_meteorCount, _meteorRange, _meteorHitRate, _meteorDamage, _meteorHitDelay}, cancellationToken);
}

engine::Task<> MeteorSkillStrategy::Run(Numbers numbers, engine::CancellationToken cancellationToken) {
  for (int i = 0; i < numbers.count; ++i) {
    engine::GameObject* meteor =
        co_await PoolManager::Instance()->Get(PREFAB_SPINE_METEOR_SKILL, cancellationToken, true);
    meteor->transform()->localScale = engine::Vector3::one() * kMeteorScale;
    // The roll is drawn even when there is no enemy to aim at.
    bool aimed = RandomPercent(numbers.hitRate);
    // Looked up anew for each meteor, after the pool wait, so the aim follows whoever is first at
    // that moment.
    BaseCharacterController* first = SkillTargets::FirstEnemy();
    // The target's position is copied once; the meteor does not follow an enemy that walks on. The
    // random point is drawn only when the aim fails or no enemy is there.
    meteor->transform()->SetPosition(first && aimed ? first->transform()->position() : GetRandomHitPosition());
    // The impact comes later, when the meteor may be gone, so the callback holds a handle and
    // checks it before doing damage. The sound plays either way.
    engine::Handle<engine::Transform> where(meteor->transform());
    SpineSkillPresenter::SetStartDamagingEvent(meteor, [where, range = numbers.range, damage = numbers.damage] {
      SoundManager::Instance()->Play(SoundName::METEOR_SKILL_SOUND, false);
      if (where) OnDamaged(where.Get(), range, damage);
    });
    // Counted from the placement, not from the impact, so with a short delay several meteors can
    // be falling at once.
    co_await engine::Delay(numbers.hitDelay, engine::DelayType::Real, cancellationToken);
  }
}

void MeteorSkillStrategy::OnDamaged(engine::Transform* meteorObject, float meteorRange, float damage) {
  engine::Vector3 impact = meteorObject->position();
  SkillTargets::ForEachEnemy([&](BaseCharacterController& enemy) {
    // Squares are compared, which spares a square root: with range 2 an enemy 1.5 away is hit
    // (2.25 < 4), one exactly 2 away is not. The damage task is not awaited, so one enemy's
    // reaction does not hold up the next.
    if (SkillTargets::PlanarDistanceSquared(enemy.transform()->position(), impact) < meteorRange * meteorRange)
      enemy.OnDamaged(damage, false).Forget();
  });
}
