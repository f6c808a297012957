#include "modes/Scenes/DungeonScene/BossScene.h"

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "rules/GameData/BossDataConfig.h"
#include "rules/GameData/DesignTableOf.h"

void BossScene::OnSkillsReady() {
  const BossDataConfigItem* boss =
      DesignTableOf<BossDataConfig>().GetBossDataConfigItem(Player::CurrentUser().curBossAgeIndex);
  if (!boss) return;  // refused at table load
  const engine::Vector3 at = bossTransOffset ? bossTransOffset->position() : engine::Vector3{};
  GameServices::Instance().SpawnBoss(boss->bossId, at, bossHealthBarView, {}).Forget();
}

void BossScene::OnKillEnemy() {
  if (GameServices::Instance().enemyList.empty()) StartWin();
}

// The draw is for the stage selected after the win's step, as the reward has always been drawn.
void BossScene::GrantReward(const DungeonAgeData&) { Player::CurrentUser().ProcessEquipmentGacha(); }

void BossScene::FinishWin() { GameServices::Instance().ResetGamePlayDungeon(); }
