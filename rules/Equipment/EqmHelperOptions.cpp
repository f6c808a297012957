/*
 * Resolves an item's options in two steps: the item's row is found by id, then its passive or hero
 * id list is turned into option rows. An unknown item stops after the first step.
 */
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"

std::vector<const EqmOptInfo*> EqmHelper::GetListPassiveOpt(int eqmId) {
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  const EqmInfo* info = table.GetEqmInfo(eqmId);
  return info ? table.GetListOpt(info->passiveOpts) : std::vector<const EqmOptInfo*>{};
}

std::vector<const EqmOptInfo*> EqmHelper::GetListHeroOpt(int eqmId) {
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  const EqmInfo* info = table.GetEqmInfo(eqmId);
  return info ? table.GetListOpt(info->heroOpts) : std::vector<const EqmOptInfo*>{};
}
