/*
 * Lists a rune's option rows from the design table; an unknown rune id gives an empty list.
 */
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"

std::vector<const OptInfo*> RuneHelper::GetListOpt(int runeId) {
  const auto& table = DesignTableOf<RuneDataConfig>();
  const RuneInfo* info = table.GetRuneInfo(runeId);
  return info ? table.GetListOpt(info->opts) : std::vector<const OptInfo*>{};
}
