/*
 * Decides whether a trial offer applies, from its table row, the player's owned heroes and a
 * battle count.
 */
#include "rules/GameData/TrialPremiumConfig.h"

#include "core/Data/Player.h"

bool TrialPremiumConfig::CheckBattleActive(TrialPremiumType type, int battleCount) const {
  const TrialPremiumConfigItem* trial = GetConfig(type);
  if (!trial) return false;
  return !Player::CurrentUser().AcquiredHero(trial->premiumId) && battleCount >= trial->battleCount;
}
