/*
 * Fills the label and rate texts of a draw-rate popup, matching texts to rarities by array index
 * and skipping null texts. Weights need not add up to 100, because ShowRates divides each by their
 * sum.
 */
#include "popups/Rune/RarityRates.h"

#include <algorithm>

#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/EnumNames.h"

namespace {

// The order must match that of Texts, or a rate would appear beside another rarity's label.
constexpr std::array<Rarity, 4> Rarities{Rarity::Grey, Rarity::Blue, Rarity::Purple, Rarity::Gold};

}  // namespace

std::string RarityRates::Name(Rarity rarity) {
  return LocalizationUtils::GetGeneralLocalized(StringExtensions::ToSnakeCase(engine::EnumToString(rarity)));
}

void RarityRates::ShowLabels(const Texts& labels) {
  for (std::size_t i = 0; i < Rarities.size(); ++i)
    if (labels[i]) labels[i]->text = Name(Rarities[i]);
}

void RarityRates::ShowRates(const Texts& rates, const engine::OrderedMap<Rarity, float>& weights) {
  float total = 0;
  // Sums every entry in the map: weights of 1 and 3 give a total of 4 and shares of 25 and 75
  // percent.
  for (const auto& [rarity, weight] : weights) total += weight;
  for (std::size_t i = 0; i < Rarities.size(); ++i) {
    if (!rates[i]) continue;
    const float* weight = weights.Find(Rarities[i]);
    // A level without weights has no defined rate: it reads 0 rather than a division by zero.
    const float share = total > 0 && weight ? std::clamp(*weight / total, 0.0f, 1.0f) : 0.0f;
    rates[i]->text = GlobalFunction::FormatRate(share * 100) + "%";
  }
}
