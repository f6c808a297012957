#include "battle/CharacterLogic/BossUnit/BossController.h"

#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"
#include "core/Data/Player.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"

void BossController::InitStatData(int unitId_, bool isPlayer_, bool isSpecialUnit_, bool isBuff, float /*buffPercent*/,
                                  bool /*isDecoy*/, float /*decoyHealthPercent*/) {
  ResetLife(unitId_, isPlayer_, isSpecialUnit_, isBuff);
  FinalStat = StatHelper::GetFinalStatBoss(unitId);
  CurrentHp = MaxHp = GetStatValue(StatType::Hp);

  bossRunState.parentController = this;
  bossAttackState.parentController = this;
  bossIdleState.parentController = this;
  bossDeadState.parentController = this;
  bossWinState.parentController = this;

  const BossDataConfigItem* row =
      DesignTableOf<BossDataConfig>().GetBossDataConfigItem(Player::CurrentUser().curBossAgeIndex);
  _bossDataConfigItem = row ? std::optional(*row) : std::nullopt;
  bossProjectileNumber = row ? static_cast<int>(row->projectileBossData.size()) : 0;

  InitUnitBehaviour();
  if (bossView) bossView->InitView(isBuff, isSpecialUnit);
  StartLife(unitId != WalkingBossId);
}

engine::Task<> BossController::OnDamaged(float damage, bool isForceKill) {
  const int life = lifeCount;  // as for every unit: a hit belongs to the life it was aimed at
  co_await BaseCharacterController::OnDamaged(damage, isForceKill);
  if (!InLife(life)) co_return;
  if (bossView) co_await bossView->ShowFlash();
  if (!InLife(life)) co_return;
  CurrentHp = isForceKill ? 0 : CurrentHp - damage;
  NotificationCenter::Instance().Post(NT::UpdateVisualBossHpBar);
}

engine::Task<> BossController::SpawnProjectile(BaseCharacterController* target, int projectileIndex) {
  const auto* kinds = _bossDataConfigItem ? &_bossDataConfigItem->projectileBossData : nullptr;
  std::size_t index = static_cast<std::size_t>(projectileIndex);
  if (!kinds || projectileIndex < 0 || index >= kinds->size() || !bossView ||
      index >= bossView->spawnProjectilePos.size() || !bossView->spawnProjectilePos[index]) {
    engine::Debug::LogError("Boss " + std::to_string(unitId) + " has no projectile kind " +
                            std::to_string(projectileIndex) + " with a launch point");
    co_return;
  }
  ProjectileBossData kind = (*kinds)[index];
  engine::Handle<BaseCharacterController> aim(target);
  engine::GameObject* projectile =
      co_await PoolManager::Instance()->Get(std::to_string(kind.projectileId), GetCancellationTokenOnDestroy(), true);
  // The launch point is the boss's position plus the anchor's place on the boss. The anchors are parts of the
  // boss's figure, so that sum is the anchor's world position: adding the boss's position to it once more would
  // launch every shot, stun and summoning a whole boss's distance behind it.
  const engine::Transform* anchor = bossView->spawnProjectilePos[index];
  projectile->transform()->SetPosition(anchor->position());
  if (auto* shot = projectile->GetComponent<BaseProjectile>())
    shot->InitProjectile(aim.Get(), this, hitVFXName, false, nullptr, kind.projectileScale);
}
