/*
 * Spawns the decoys at the player base, one at a time, with the health share that InitAction took
 * from the model.
 */
#include "battle/Skill/BaseSkillStrategy/DecoySkill/DecoySkillStrategy.h"

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"

namespace {
constexpr int kDecoyCount = 3;
constexpr float kOverBase = 0.5f;
}  // namespace

void DecoySkillStrategy::InitAction(const DecoySkillModel& skillModel) {
  _decoyHealthPercent = skillModel.DecoyHealthPercent;
}

engine::Task<> DecoySkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  // Run is static and takes the share by value, so the suspended coroutine does not depend on this
  // strategy staying alive.
  return Run(_decoyHealthPercent, cancellationToken);
}

engine::Task<> DecoySkillStrategy::Run(float decoyHealthPercent, engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  auto& services = GameServices::Instance();
  for (int i = 0; i < kDecoyCount; ++i) {
    // Checked on every round, since the base can go away while the previous spawn is awaited;
    // decoys already spawned stay.
    if (!services.playerTower) {
      engine::Debug::LogError("Decoy skill: no player base to spawn at");
      co_return;
    }
    // The position is read anew for each decoy, half a unit above the base: a base at y 2 gives y
    // 2.5.
    engine::Vector3 at = services.playerTower->transform()->position() + engine::Vector3(0, kOverBase, 0);
    co_await services.SpawnUnit(DECOY_UNIT_ID, at, cancellationToken, true, false, 0, true, decoyHealthPercent, false);
  }
}
