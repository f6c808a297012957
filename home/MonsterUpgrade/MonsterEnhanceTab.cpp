/*
 * Feeds the shared enhance page from the event record instead of the main user record. The page
 * asks for food and base hit-point progress and calls back to pay; both payments go through
 * UpgradeHelper, which gets ReloadUI as its callback to redraw the page.
 */
#include "home/MonsterUpgrade/MonsterEnhanceTab.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "rules/Upgrade/UpgradeHelper.h"

EnhancePage::Progression MonsterEnhanceTab::Food() const {
  Progression p;
  // The call fills in value and price by reference and returns whether the level is at its
  // maximum.
  p.atMax = Player::CurrentUserEvent().IsMaxFoodProgression(p.value, p.price);
  return p;
}

EnhancePage::Progression MonsterEnhanceTab::BaseHp() const {
  Progression p;
  p.atMax = Player::CurrentUserEvent().IsMaxBaseHpProgression(p.value, p.price);
  return p;
}

void MonsterEnhanceTab::ClearUpgradeBadge() {
  // The upgrade badge also announces a possible evolution, so it is cleared only when no evolution
  // is left to announce.
  if (!UpgradeHelper::CanMonsterEvolveNotify()) NotificationCenter::Instance().PostBadge(BadgeType::MonsterUpgrade, 0);
}

void MonsterEnhanceTab::DrawCards() {
  EnhancePage::DrawCards(Player::CurrentUserEvent().CurrentUnits, characterItemViews);
}

// Level and balance go unused here, as the upgrade rule is given nothing but the callback.
void MonsterEnhanceTab::PayFood(const Progression&, std::int64_t) {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  UpgradeHelper::UpgradeMonsterFood([this] { ReloadUI(); });
}

void MonsterEnhanceTab::PayBaseHp(const Progression&, std::int64_t) {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  UpgradeHelper::UpgradeMonsterHpBase([this] { ReloadUI(); });
}
