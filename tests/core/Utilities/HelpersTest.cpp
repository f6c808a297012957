/*
 * Checks the stateless helpers for numbers, colours, text and lists, mostly through tables of
 * input and expected output. The tables concentrate on edges: where a unit begins, how rounding
 * behaves near it, and which inputs are left alone or rejected. Helpers that draw random numbers
 * take them from the engine, so that test creates one and scripts the draws to make the results
 * exact.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Extensions/EnumExtensions.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/Extensions/ListExtensions.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/NumberExtensions.h"
#include "engine/core/Engine.h"

namespace {

TEST(GlobalFunctionTest, ShortFormat) {
  // Shortening starts at 9999, which rounds to 10K, while 9998 is written in full. The unit is
  // chosen before rounding, so 999999 becomes 1000K and not 1M. At most two decimals are kept,
  // trailing zeros are dropped, and negative values are not shortened.
  const std::pair<std::int64_t, const char*> cases[] = {
      {9998, "9998"},        {9999, "10K"},      {15000, "15K"},     {1500000, "1.5M"},    {999999, "1000K"},
      {1000000000000, "1T"}, {-50000, "-50000"}, {1234567, "1.23M"}, {2500000000, "2.5B"}, {0, "0"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(GlobalFunction::ShortFormat(value), text) << value;
  EXPECT_EQ(GlobalFunction::ShortFormat(12.5f), "12.5");
  EXPECT_EQ(GlobalFunction::ShortFormat(20000.0), "20K");
}

TEST(GlobalFunctionTest, ProcessNumber) {
  // Chapters hold ten stages and both counts start at 1: the chapter is (n - 1) / 10 + 1 and the
  // stage (n - 1) % 10 + 1, so 20 gives (2, 10) and 21 gives (3, 1).
  const std::tuple<int, int, int> cases[] = {{7, 1, 7}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}};
  for (auto [input, chapter, stage] : cases)
    EXPECT_EQ(GlobalFunction::ProcessNumber(input), std::make_pair(chapter, stage)) << input;
}

TEST(GlobalFunctionTest, FormatRateAndNumberFormat) {
  // Values below 10 get three decimals and larger ones two. The choice is made before rounding, so
  // 9.9996 keeps three decimals although it prints as 10.000.
  EXPECT_EQ(GlobalFunction::FormatRate(9.9996f), "10.000");
  EXPECT_EQ(GlobalFunction::FormatRate(12.345f), "12.35");
  EXPECT_EQ(GlobalFunction::FormatRate(0.5f), "0.500");
  EXPECT_EQ(GlobalFunction::FormatRate(0.0625f), "0.062");  // a true tie rounds to even
  // Below a million the dot separates thousands, so this is the whole number and not a fraction; M
  // and B always carry two decimals.
  EXPECT_EQ(NumberExtensions::GetFormatNumber(std::int64_t{999999}), "999.999");
  EXPECT_EQ(NumberExtensions::GetFormatNumber(std::int64_t{1500000}), "1.50M");
  EXPECT_EQ(NumberExtensions::GetFormatNumber(std::int64_t{2000000000}), "2.00B");
  EXPECT_EQ(NumberExtensions::GetFormatNumber(1500000.0), "1.50M");
  EXPECT_EQ(NumberExtensions::SimpleFormat(12345, "C0"), "12.345");
  EXPECT_EQ(NumberExtensions::SimpleFormat(0.5, "C2"), "0.50");
}

TEST(GlobalFunctionTest, Colours) {
  EXPECT_EQ(GameExtensions::GetStringFromColor(GlobalFunction::GetColorByRarity(Rarity::Purple)), "#B91FB7");
  EXPECT_EQ(GameExtensions::GetStringFromColor(GlobalFunction::GetGreenColor()), "#61FF00");
  // A value outside the enumerators throws instead of yielding a default colour.
  EXPECT_THROW(GlobalFunction::GetColorByRarity(static_cast<Rarity>(9)), std::out_of_range);
  // The tag carries alpha as a fourth byte, unlike the six digits from GetStringFromColor.
  EXPECT_EQ(GameExtensions::ToColorString("hi", engine::Color(1, 0, 0, 1)), "<color=#FF0000FF>hi</color>");
  EXPECT_EQ(GameExtensions::DecToHex(5), "05");
  EXPECT_EQ(GameExtensions::FloatNormalizedToHext(0.5f), "80");  // 127.5 rounds to even 128
}

TEST(StringExtensionsTest, CaseFormats) {
  // Each capital starts a new word, so HP splits into h_p. A run of digits is split off as one
  // word, as in spawn_unit_12, except after a single letter: A1 stays a1.
  const std::pair<const char*, const char*> snake[] = {{"AdBoost", "ad_boost"},
                                                       {"Hit1", "hit_1"},
                                                       {"A1", "a1"},
                                                       {"HP", "h_p"},
                                                       {"", ""},
                                                       {"CoinInGame", "coin_in_game"},
                                                       {"SpawnUnit12", "spawn_unit_12"}};
  for (auto [in, out] : snake) EXPECT_EQ(StringExtensions::ToSnakeCase(in), out) << in;
  EXPECT_EQ(GameExtensions::ToIronSourcePlacementFormat("DoubleCoin"), "Double_Coin");
  // This format keeps capitals, raises the first letter and separates words and digits with
  // underscores.
  EXPECT_EQ(GameExtensions::ToIronSourcePlacementFormat("revive2"), "Revive_2");
  EXPECT_EQ(GameExtensions::ToTrackingFormat(StatType::BonusFoodProduction), "bonus_food_production");
  EXPECT_EQ(GameExtensions::ToUIFormat("hELLO"), "Hello");
  EXPECT_EQ(GameExtensions::ToLowercaseFormat(Rarity::Gold), "gold");
  EXPECT_EQ(StringExtensions::GetFirstNumberElement(4321), 4);
  EXPECT_EQ(StringExtensions::GetFirstNumberElement(7), 7);
  // Parsing ignores case; an unknown name throws.
  EXPECT_EQ(EnumExtensions::ParseEnum<Rarity>("purple"), Rarity::Purple);
  EXPECT_THROW(EnumExtensions::ParseEnum<Rarity>("pink"), std::invalid_argument);
}

TEST(ListExtensionsTest, RandomHelpersUseTheEngineSource) {
  engine::Engine e;
  std::vector<int> one{5};
  ListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
  std::vector<int> three{1, 2, 3};
  // The list goes from {1, 2, 3} to {3, 2, 1} after the first swap and to {2, 3, 1} after the
  // second.
  e.random().ScriptInts({0, 0});  // n=3 swaps 0<->2, n=2 swaps 0<->1
  ListExtensions::Shuffle(three);
  EXPECT_EQ(three, (std::vector<int>{2, 3, 1}));
  // With no weight to draw from, the result is -1, so callers must check it before using it as an
  // index.
  EXPECT_EQ(GameExtensions::ChooseRandomItem({0, 0}), -1);
  // 0.6 of the total weight 4 is 2.4; the first two items cover only up to 2, so the third is
  // chosen.
  e.random().ScriptFloats({0.6f});
  EXPECT_EQ(GameExtensions::ChooseRandomItem({1, 1, 2}), 2);
  // The draw of 0.3 lies below the probability 0.5, which counts as a success.
  e.random().ScriptFloats({0.3f});
  EXPECT_TRUE(GlobalFunction::RandomProbability(0.5f));
  engine::OrderedMap<int, int> map{{1, 10}, {2, 20}};
  // Replace overwrites the value of an existing key and adds a key that is not there yet.
  GameExtensions::Replace(map, 1, 11);
  GameExtensions::Replace(map, 3, 30);
  EXPECT_EQ(map.Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(map.at(1), 11);
}

}  // namespace
