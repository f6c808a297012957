#include "core/Data/DesignTableOf.h"
#include "rules/Equipment/EqmHelper.h"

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
