/*
 * Counts an effect's time down on each update and gives its object back to the pool once per use;
 * OnEnable arms it again. InitModel supplies the unit and the time that Update checks.
 */
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/Time.h"

void ParticleSkillPresenter::InitModel(BaseCharacterController* controller, float activeDuration) {
  _controller = controller;
  _activeDuration = activeDuration;
}

void ParticleSkillPresenter::OnEnable() { _isInPool = false; }

void ParticleSkillPresenter::Update() {
  if (_activeDuration > 0) _activeDuration -= engine::Time::deltaTime();
  if (_isInPool) return;
  // A unit that is gone counts as one without hit points.
  BaseCharacterController* unit = _controller.Get();
  // The null test comes first because the hit points are read through the pointer.
  if (!unit || unit->CurrentHp <= 0 || _activeDuration <= 0 ||
      GameServices::Instance().gameState() == GameState::EndGame) {
    _isInPool = true;
    PoolManager::Instance()->Remove(gameObject());
  }
}
