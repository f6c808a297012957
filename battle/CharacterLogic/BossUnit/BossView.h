#pragma once
#include <vector>

#include "battle/CharacterLogic/BaseCharacterView.h"

// The boss is never shown buffed; each projectile kind has its own attack animation and launch point.
class BossView : public BaseCharacterView {
 public:
  std::vector<engine::Transform*> spawnProjectilePos;
  std::string animSecondAttack, animThirdAttack;

  void InitView(bool isBuff, bool hasAppearAnimation) override;
  void HandleComplete(engine::TrackEntry& trackEntry) override;
  // Slot 2 plays the third attack, slot 1 the second, any other the first; fitted like every attack.
  void PlayAnimOnBossSkill(float attackTime, int skillIndex);
};
