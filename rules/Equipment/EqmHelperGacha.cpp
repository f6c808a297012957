/*
 * Rolls the Boss dungeon's equipment reward and puts equipment in rarity order. A draw takes its
 * count from the dungeon table, its weights from the equipment table and its candidate types from
 * the current player, then collects the chosen table rows. Nothing is added to the player here;
 * the caller does that with the returned items. Both sorts share one rarity lookup, so maps and id
 * lists follow the same order.
 */
#include <stdexcept>
#include <string>

#include "core/Data/Player.h"
#include "engine/core/Random.h"
#include "rules/Common/RarityOrder.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

// Items of each rarity and type that a draw can reach; the table holds at least this many.
constexpr int DrawnIndexCount = 5;
// Row of the dungeon table holding the Boss dungeon.
constexpr std::size_t BossDungeonRow = 2;

// The rarities offered to the weighted roll; one left out of this list is not offered.
const std::vector<Rarity> DrawRarities{Rarity::Grey, Rarity::Blue, Rarity::Purple, Rarity::Gold};

// The reward's value is the number of items: a value of 3 means three draws. A missing dungeon row
// and a missing age end in the same exception.
int NumberOfDraws(int age) {
  const auto& dungeons = DesignTableOf<DungeonConfig>().items;
  const ResourceData* reward =
      dungeons.size() > BossDungeonRow ? dungeons[BossDungeonRow].GetRewardDataByAge(age) : nullptr;
  if (!reward) throw std::out_of_range("no Boss dungeon reward for age " + std::to_string(age));
  return static_cast<int>(reward->value);
}

Rarity RarityOf(int eqmId) { return DesignTableOf<EquipmentDataConfig>().GetRarityById(eqmId); }

}  // namespace

std::vector<EqmInfo> EqmHelper::GachaEquipments(int age) {
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  int count = NumberOfDraws(age);
  const EqmGachaData* gacha = table.GetEqmGachaData(age);
  if (!gacha) throw std::out_of_range("no equipment draw weights for age " + std::to_string(age));
  // The list holds at least weapon and armor, so the range of the type roll below is not empty.
  // With those two types the roll gives 0 or 1.
  std::vector<EqmType> types = Player::CurrentUser().GetDesiredEqmTypes();
  std::vector<EqmInfo> items;
  for (int i = 0; i < count; ++i) {
    // Three random numbers are used per item in this order, so moving a roll changes the result of
    // a repeatable random sequence.
    Rarity rarity = gacha->GetGachaRarityIndex(DrawRarities);
    EqmType type = types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(types.size())))];
    int index = engine::Random::Range(0, DrawnIndexCount);
    items.push_back(table.GetEqmInfo(rarity, type, index));
  }
  return items;
}

void EqmHelper::SortByRarityDescending(engine::OrderedMap<int, EqmData>& unsortedEqm) {
  // The map is replaced by a sorted copy, so do not keep pointers to its items across this call.
  unsortedEqm = SortedByRarityDescending(unsortedEqm, RarityOf);
}

std::vector<int> EqmHelper::SortByRarityDescending(const std::vector<int>& eqmIds) {
  return SortedByRarityDescending(eqmIds, RarityOf);
}
