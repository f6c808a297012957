/*
 * Decides whether an equipment tab shows its red dot: the tab must not be recorded as clicked this
 * session, and at least one owned item of its type must be ready to level up.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Equipment/EqmTypeBadge.h"
#include "rules/GameData/DesignTableOf.h"

std::vector<int> UserInfo::GetEqmIdsByType(EqmType type) {
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  std::vector<int> ids;
  for (const auto& [eqmId, eqm] : OwnedEquipments())
    if (table.GetEqmTypeById(eqmId) == type) ids.push_back(eqmId);
  return ids;
}

bool UserInfo::CanEquipmentNotify(EqmType type) {
  BadgeType badge = EqmTypeBadge(type);
  // The click test comes first, so a visited tab skips the scan of the collection.
  if (badge != BadgeType::None && HoldsTab(ClickedTabSession, badge)) return false;
  for (int eqmId : GetEqmIdsByType(type))
    if (EqmHelper::CanUpgradeEquipment(eqmId)) return true;
  return false;
}
