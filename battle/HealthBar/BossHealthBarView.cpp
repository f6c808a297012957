/*
 * Shows the health of the boss passed to Init, refreshed by a notification while the component is
 * enabled.
 */
#include "battle/HealthBar/BossHealthBarView.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/HealthBar/WhiteFill.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"

void BossHealthBarView::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateVisualBossHpBar, this, &BossHealthBarView::UpdateHealthBarUI);
}

void BossHealthBarView::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateVisualBossHpBar, this, &BossHealthBarView::UpdateHealthBarUI);
}

void BossHealthBarView::Init(BaseCharacterController* owner) {
  _owner = owner;
  // Both fills return to full, so a new boss does not start from the last one's level.
  whiteHp->SetFillAmount(1);
  foreHp->SetFillAmount(1);
  bossName->text = LocalizationUtils::GetGeneralLocalized(TextFormat::Format("boss_name_{0}", owner->UnitId()));
  UpdateHealthBarUI();
}

void BossHealthBarView::UpdateHealthBarUI() {
  BaseCharacterController* owner = _owner.Get();
  // A notification can arrive before Init or after the boss is destroyed.
  if (!owner) return;
  foreHp->SetFillAmount(HpShare(*owner));
  // Reads the front fill just set, so the white fill gets the new value as its target.
  TrailWhiteFill(*whiteHp, foreHp->fillAmount());
}
