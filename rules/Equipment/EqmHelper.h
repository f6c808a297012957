#pragma once
#include <vector>

#include "rules/GameData/EquipmentDataConfig.h"

// Rules of the equipment collection over the equipment table.
class EqmHelper {
 public:
  // The option rows named by the item's passiveOpts / heroOpts, in that order: nullptr where the option table has no
  // such id, and an empty list for an item the table lacks.
  static std::vector<const EqmOptInfo*> GetListPassiveOpt(int eqmId);
  static std::vector<const EqmOptInfo*> GetListHeroOpt(int eqmId);

  // The cumulative fragment threshold of a level (first upgrade row); the largest int at the top level.
  static int GetRequiredFragmentToLevel(int level);
  // The current player owns the item and holds enough fragments for its next level.
  static bool CanUpgradeEquipment(int eqmId);
};
