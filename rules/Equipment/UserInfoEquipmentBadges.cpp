#include "core/Data/DesignTableOf.h"
#include "core/Data/UserInfo.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Equipment/EqmHelper.h"

namespace {

// The red-dot channel of each equipment type's tab; BadgeType::None for a value outside the five types.
BadgeType BadgeOf(EqmType type) {
  switch (type) {
    case EqmType::Weapon:
      return BadgeType::Weapon;
    case EqmType::Armor:
      return BadgeType::Armor;
    case EqmType::Helmet:
      return BadgeType::Helmet;
    case EqmType::Necklace:
      return BadgeType::Necklace;
    case EqmType::Ring:
      return BadgeType::Ring;
  }
  return BadgeType::None;
}

}  // namespace

std::vector<int> UserInfo::GetEqmIdsByType(EqmType type) {
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  std::vector<int> ids;
  for (const auto& [eqmId, eqm] : OwnedEquipments())
    if (table.GetEqmTypeById(eqmId) == type) ids.push_back(eqmId);
  return ids;
}

bool UserInfo::CanEquipmentNotify(EqmType type) {
  BadgeType badge = BadgeOf(type);
  if (badge != BadgeType::None && HoldsTab(ClickedTabSession, badge)) return false;
  for (int eqmId : GetEqmIdsByType(type))
    if (EqmHelper::CanUpgradeEquipment(eqmId)) return true;
  return false;
}
