/*
 * Decides whether an owned item can level up by comparing its fragment total with the threshold of
 * its current level, taken from the first upgrade row.
 */
#include "core/Data/Player.h"
#include "rules/Common/FragmentThreshold.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"

int EqmHelper::GetRequiredFragmentToLevel(int level) {
  const auto& upgrades = DesignTableOf<EquipmentDataConfig>().eqmUpgradeConfig;
  return RequiredFragmentToLevel(upgrades.empty() ? std::vector<int>{} : upgrades.front().fragmentRequired, level);
}

bool EqmHelper::CanUpgradeEquipment(int eqmId) {
  const EqmData* eqm = Player::CurrentUser().OwnedEquipments().Find(eqmId);
  // With thresholds 2 and 5, an item at level 1 needs 5 fragments in total, not 5 more.
  return eqm && eqm->numberFragment >= GetRequiredFragmentToLevel(eqm->level);
}
