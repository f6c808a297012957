#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"

// Collections list their items highest rarity first; items of equal rarity keep their order. rarityOf gives the
// rarity of an id from the item's design table.
template <class RarityOf>
std::vector<int> SortedByRarityDescending(std::vector<int> ids, RarityOf rarityOf) {
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return rarityOf(a) > rarityOf(b); });
  return ids;
}

template <class V, class RarityOf>
engine::OrderedMap<int, V> SortedByRarityDescending(const engine::OrderedMap<int, V>& map, RarityOf rarityOf) {
  std::vector<std::pair<int, V>> entries(map.begin(), map.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const auto& a, const auto& b) { return rarityOf(a.first) > rarityOf(b.first); });
  engine::OrderedMap<int, V> sorted;
  for (auto& [id, value] : entries) sorted.Set(id, std::move(value));
  return sorted;
}
