/*
 * Supplies number texts, dungeon numbering, probability rolls and fixed colours. The methods keep
 * no state except the suffix table, which is built on first use and then shared.
 */
#include "core/Utilities/GlobalFunction.h"

#include <cmath>
#include <stdexcept>

#include "core/Utilities/Extensions/ColorText.h"
#include "engine/core/Random.h"

const std::map<std::int64_t, std::string>& GlobalFunction::ShortedMap() {
  static const std::map<std::int64_t, std::string> map{
      {1000, "K"}, {1000000, "M"}, {1000000000, "B"}, {1000000000000, "T"}};
  return map;
}

std::string GlobalFunction::ShortFormatLarge(double v) {
  const auto& map = ShortedMap();
  // The map is sorted by key, so walking it backwards finds the largest fitting unit first:
  // 2500000 passes over T and B and becomes "2.5M".
  for (auto it = map.rbegin(); it != map.rend(); ++it)
    if (static_cast<double>(it->first) <= std::fabs(v))
      return TextFormat::Number(v / static_cast<double>(it->first), "0.##") + it->second;
  return TextFormat::Number(v, "0.##");
}

std::pair<int, int> GlobalFunction::ProcessNumber(int input) {
  // Zero and negative levels also leave here, as chapter 1 with the input as stage.
  if (input <= 10) return {1, input};
  // A multiple of ten is the last stage of its chapter, not stage 0 of the next: 20 gives chapter
  // 2, stage 10, while 23 gives chapter 3, stage 3.
  int stage = input % 10 == 0 ? 10 : input % 10;
  int chapter = input / 10 + (input % 10 != 0 ? 1 : 0);
  return {chapter, stage};
}

std::string GlobalFunction::FormatRate(float rate) {
  const double value = rate;
  // The branch tests the unrounded rate, so 9.9996 still takes three decimals and reads "10.000".
  if (rate < 10) return TextFormat::Number(std::nearbyint(value * 1000.0) / 1000.0, "F3");
  return TextFormat::Number(std::nearbyint(value * 100.0) / 100.0, "F2");
}

// The comparison is strict, so a probability of 0 never succeeds.
bool GlobalFunction::RandomProbability(float probability) { return engine::Random::Range(0.0f, 1.0f) < probability; }

engine::Color GlobalFunction::GetColorByRarity(Rarity rarity) {
  switch (rarity) {
    case Rarity::Grey:
      return ColorText::FromHex("#9C9C9C");
    case Rarity::Blue:
      return ColorText::FromHex("#63BCFD");
    case Rarity::Purple:
      return ColorText::FromHex("#B91FB7");
    case Rarity::Gold:
      return ColorText::FromHex("#FBF635");
  }
  // Reached only by a value outside the four members handled above.
  throw std::out_of_range("rarity");
}

engine::Color GlobalFunction::GetGreenColor() { return ColorText::FromHex("#61FF00"); }
engine::Color GlobalFunction::GetGreyColor() { return ColorText::FromHex("#989898"); }
