#pragma once
#include <array>
#include <string>

#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Text.h"

// The four rarity rows of a draw-rate popup: each rarity's name and its share of the weights in percent
// ("5.000%", "12.50%"). A rarity without weight counts as 0.
struct RarityRates {
  using Texts = std::array<engine::Text*, 4>;  // grey, blue, purple, gold

  // The localized name of the rarity ("grey" ...).
  static std::string Name(Rarity rarity);
  static void ShowLabels(const Texts& labels);
  static void ShowRates(const Texts& rates, const engine::OrderedMap<Rarity, float>& weights);
};
