#pragma once
#include <vector>

#include "core/Data/EqmData.h"
#include "engine/core/Sprite.h"
#include "engine/tasks/Task.h"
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

  // ---- draws, order and sprites (EqmHelperGacha.cpp, EqmHelperSprites.cpp) ----
  static constexpr const char* EqmIconAtlas = "sprite_eqm_icon_atlas";

  // The Boss dungeon's equipment draw of an age, in draw order (duplicates possible). Each draw picks, in this order,
  // a rarity by the age's weights, a type among the player's desired types, and an index in [0, 5) among the items
  // of that rarity and type. Throws std::out_of_range for an age without a reward or weights, and with "The eqmIndex
  // is out of range." when the table holds too few items.
  static std::vector<EqmInfo> GachaEquipments(int age);
  // Descending rarity, stable; an id the table lacks counts as Grey. The map is reordered in place.
  static void SortByRarityDescending(engine::OrderedMap<int, EqmData>& unsortedEqm);
  static std::vector<int> SortByRarityDescending(const std::vector<int>& eqmIds);

  // Sprites of the equipment atlas, loaded on the first call and kept for the run; a failed or cancelled load ends
  // the task with its error. None when the atlas has no such sprite.
  static engine::Task<engine::Sprite> LoadEqmIcon(int eqmId, engine::CancellationToken token = {});
  static engine::Task<engine::Sprite> LoadEqmBackground(int eqmId, engine::CancellationToken token = {});
  static engine::Task<engine::Sprite> LoadEqmSlot(EqmType eqmType, engine::CancellationToken token = {});
};
