/*
 * Attaches a morale animation to each eligible player unit and applies the boost when that
 * animation reaches its impact. Run walks the player list and awaits one pool fetch per unit, so
 * units can vanish at two points: during the fetch and before the impact. A handle checked at both
 * points covers this.
 */
#include "battle/Skill/BaseSkillStrategy/MoraleSkill/MoraleSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Handle.h"

namespace {
constexpr float kMoraleScale = 0.1f;
}

void MoraleSkillStrategy::InitAction(const MoraleSkillModel& skillModel) {
  _moraleScalePercent = skillModel.MoraleScalePercent;
}

engine::Task<> MoraleSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  return Run(_moraleScalePercent, cancellationToken);
}

engine::Task<> MoraleSkillStrategy::Run(float moraleScalePercent, engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::MORALE_SKILL_SOUND, false);
  // By index over the live list: units spawned meanwhile get their turn too.
  const CharacterList& players = GameServices::Instance().playerList;
  // Entry 0 is never boosted. The size is read again on every pass because the list can change
  // during the wait below.
  for (std::size_t i = 1; i < players.size(); ++i) {
    // A handle rather than a plain pointer, since it has to survive the wait and the callback.
    engine::Handle<BaseCharacterController> unit = players[i];
    if (!unit || unit->IsSpecialUnit()) continue;
    engine::GameObject* morale =
        co_await PoolManager::Instance()->Get(PREFAB_SPINE_MORALE_SKILL, cancellationToken, true);
    // The unit vanished during the fetch, so the unused animation goes back to the pool.
    if (!unit) {
      PoolManager::Instance()->Remove(morale);
      continue;
    }
    // As a child of the unit the animation moves along with it. Position and scale are set after
    // this because they are relative to the parent: 0.1 here means a tenth of the unit's own
    // scale.
    morale->transform()->SetParent(unit->transform(), false);
    morale->transform()->localPosition = engine::Vector3::zero();
    morale->transform()->localScale = engine::Vector3::one() * kMoraleScale;
    SpineSkillPresenter::SetStartDamagingEvent(morale, [unit, moraleScalePercent] {
      if (unit) unit->OnTriggerMoraleSkill(moraleScalePercent);
    });
  }
}
