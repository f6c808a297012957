/*
 * Gives the boss its fixed model size and its extra attack animations, and reports the end of
 * those animations through the attack-complete event.
 */
#include "battle/CharacterLogic/BossUnit/BossView.h"

void BossView::InitView(bool isBuff, bool hasAppearAnimation) {
  BaseCharacterView::InitView(isBuff, hasAppearAnimation);
  // Size 1 is applied whatever isBuff says.
  ApplyModelSize(1);
}

void BossView::HandleComplete(engine::TrackEntry& trackEntry) {
  BaseCharacterView::HandleComplete(trackEntry);
  const std::string& name = trackEntry.AnimationName();
  // Without this the second and third attacks would end without calling the handler that takes the
  // boss out of its attack state.
  if ((name == animSecondAttack || name == animThirdAttack) && AttackCompleteEvent) AttackCompleteEvent();
}

void BossView::PlayAnimOnBossSkill(float attackTime, int skillIndex) {
  const std::string& animation = skillIndex == 2 ? animThirdAttack : skillIndex == 1 ? animSecondAttack : animAtk;
  PlayAttackAnimation(animation, attackTime);
}
