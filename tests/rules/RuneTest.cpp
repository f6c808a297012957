/*
 * Pins down the rune rules against a table of five runes: how the paid-draw count picks a level,
 * how random numbers become runes, and what a draw costs, counts, stores and reports. Each test
 * builds a World and loads its tables through UseRuneTables before touching RuneHelper or the
 * user. Draws read the shared random source, so a test scripts its rolls just before the draw that
 * takes them, one roll per rune and in order. RewardIds supplies the callback and keeps the ids it
 * was given and the number of calls.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CollectionTestSupport.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Extensions/ColorText.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Stat/StatHelper.h"

using namespace rules_test;

namespace {

constexpr int GreyA = 30001;
constexpr int GreyB = 30002;
constexpr int Blue = 30101;
constexpr int Purple = 30201;
constexpr int Gold = 30301;
// Has no row in the items table, for the paths where a lookup fails.
constexpr int MissingRune = 39999;

Json Element(int id, int weight) { return {{"id", id}, {"weight", weight}}; }

// Levels from 0, 10, 30 and 1000 paid draws, each with its own weights; a single draw costs 30 Gems, ten cost 270.
// Runes level up at 1 and then 2 fragments. `tweak` changes the table before it loads.
void UseRuneTables(World& w, const std::function<void(Json&)>& tweak = {}) {
  // The edit has to come before the load at the end, because the rules read the loaded tables and
  // not the file.
  w.Edit<RuneDataConfig>([&](Json& t) {
    t["OptList"] = Json::array({{{"id", 1}, {"stat", 0}, {"accumulate", {0.1, 0.2, 0.3}}}});
    t["items"] = Json::array();
    for (auto [id, rarity] : std::vector<std::pair<int, Rarity>>{{GreyA, Rarity::Grey},
                                                                 {GreyB, Rarity::Grey},
                                                                 {Blue, Rarity::Blue},
                                                                 {Purple, Rarity::Purple},
                                                                 {Gold, Rarity::Gold}})
      t["items"].push_back({{"id", id}, {"rarity", static_cast<int>(rarity)}, {"opts", {1}}});
    // The levels are told apart by what they can yield: level 2 gives just Purple and level 3 just
    // Gold, so the drawn rune reveals which row was used. Blue has weight 0 in level 1 to check
    // that a zero weight is passed over.
    t["GachaList"] =
        Json::array({{{"level", 1},
                      {"numberGachaRequired", 0},
                      {"gachaList", {Element(GreyA, 10), Element(Blue, 0), Element(Gold, 30)}}},
                     {{"level", 2}, {"numberGachaRequired", 10}, {"gachaList", {Element(Purple, 1)}}},
                     {{"level", 3}, {"numberGachaRequired", 30}, {"gachaList", {Element(Gold, 5)}}},
                     {{"level", 4},
                      {"numberGachaRequired", 1000},
                      {"gachaList", {Element(GreyA, 1), Element(Gold, 1), Element(GreyB, 1), Element(Purple, 1)}}}});
    t["CommonRuneConfigs"] = Json::array({{{"fragmentRequired", {1, 2}},
                                           {"CostGacha_1", Resource(ResourceID::Gem, 30)},
                                           {"CostGacha_10", Resource(ResourceID::Gem, 270)}}});
    // Runs last so that it sees the finished table and can break single parts of it. The default
    // is an empty function, which would throw if called, hence the check.
    if (tweak) tweak(t);
  });
  w.Load();
}

}  // namespace

TEST(RuneDrawLevels, TheLevelFollowsThePaidDrawsMade) {
  World w;
  UseRuneTables(w);
  // A threshold counts as reached when the count equals it: 9 draws are still level 1 and 10 are
  // level 2. Past the last threshold the level stays at 4.
  for (auto [count, level] :
       std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {999, 3}, {1000, 4}, {5000, 4}})
    EXPECT_EQ(RuneHelper::GetLevelGacha(count), level) << count << " draws";
  // Levels 0 and 1 need nothing. A level past the last row asks for the largest int, so it reads
  // as out of reach instead of failing.
  for (auto [level, required] : std::vector<std::pair<int, int>>{
           {0, 0}, {1, 0}, {2, 10}, {3, 30}, {4, 1000}, {5, std::numeric_limits<int>::max()}})
    EXPECT_EQ(RuneHelper::GetRequiredGachaToLevel(level), required) << "level " << level;
}

TEST(RuneDraws, AWeightedDrawWalksTheWeightsInOrder) {
  World w;
  UseRuneTables(w);
  // Weights 10, 0, 30 over [0, 40).
  for (auto [roll, id] : std::vector<std::pair<int, int>>{{0, GreyA}, {9, GreyA}, {10, Gold}, {39, Gold}}) {
    // The first weight covers rolls 0 to 9. Blue's weight of 0 covers none, so roll 10 falls
    // straight to Gold, which runs to 39.
    engine::Random::Source().ScriptInts({roll});
    EXPECT_EQ(RuneHelper::SmallGacha(1)->id, id) << "roll " << roll;
  }
  engine::Random::Source().ScriptInts({0});
  EXPECT_EQ(RuneHelper::SmallGacha(7)->id, GreyA);  // an unknown level uses the first row
  // Level 3 holds one rune of weight 5, so any roll from 0 to 4 gives Gold. Three rolls serve the
  // three runes asked for.
  engine::Random::Source().ScriptInts({0, 3, 0});
  std::vector<const RuneInfo*> runes = RuneHelper::CustomGacha(3, 3);
  ASSERT_EQ(runes.size(), 3u);
  for (const RuneInfo* rune : runes) EXPECT_EQ(rune->id, Gold);
}

TEST(RuneDraws, ADrawThatFindsNoRuneAddsNothing) {
  World w;
  UseRuneTables(w, [](Json& t) {
    t["GachaList"][0]["gachaList"] = {Element(GreyA, 0), Element(Blue, 0)};  // weights adding up to 0
    t["GachaList"][1]["gachaList"] = {Element(MissingRune, 5)};              // an id the table lacks
  });
  // The two null results have different causes: level 1 has no weight to roll over, and level 2
  // picks an id that has no rune row. BigGacha drops such picks, so its list comes back empty and
  // holds no null entries.
  EXPECT_EQ(RuneHelper::SmallGacha(1), nullptr);
  EXPECT_EQ(RuneHelper::SmallGacha(2), nullptr);
  EXPECT_TRUE(RuneHelper::BigGacha(2).empty());

  UserInfo& user = w.User();
  // Ten paid draws put the user on level 2, whose one entry is the missing id.
  user.numberGachaRune = 10;
  RewardIds reward;
  user.HandleCustomGacha(2, reward.Callback());
  user.HandleSmallGacha(reward.Callback());
  // The callback runs once per request even when nothing was drawn, so a caller waiting for it is
  // still answered.
  EXPECT_EQ(reward.calls, 2);
  EXPECT_TRUE(reward.ids.empty());
  EXPECT_TRUE(user.CurrentRunes.empty());
}

TEST(RuneDraws, PicksByRarityAreUniformAmongThatRarity) {
  World w;
  UseRuneTables(w);
  // Here a roll is a position among the runes of that rarity in table order, not a weight: 0 is
  // GreyA and 1 is GreyB.
  engine::Random::Source().ScriptInts({1, 0, 1});
  std::vector<int> ids;
  for (const RuneInfo* rune : RuneHelper::CustomGachaByRarity(3, Rarity::Grey)) ids.push_back(rune->id);
  EXPECT_EQ(ids, (std::vector<int>{GreyB, GreyA, GreyB}));
}

TEST(RuneDraws, ARarityWithoutRunesDrawsNothing) {
  World w;
  // The array is erased by position: index 2 is the third item.
  UseRuneTables(w, [](Json& t) { t["items"].erase(2); });  // the Blue rune
  engine::Random::Source().ScriptInts({7});                // stays unread
  EXPECT_TRUE(RuneHelper::CustomGachaByRarity(2, Rarity::Blue).empty());
  // Getting the scripted 7 back shows that the empty draw took no roll. Had it taken one, later
  // draws would shift.
  EXPECT_EQ(engine::Random::Source().Range(0, 10), 7);
}

TEST(RuneCollection, AddAndLevelUp) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  // Taken before the rune is owned, to show below that owning it at level 0 already changes the
  // bonus.
  SharedStatDictionary before = StatHelper::GetBonusStatFromRune();
  // The first gain creates the rune and ignores the amount: 4 copies leave 0 fragments, not 3.
  user.AddRune(Blue, 4);
  EXPECT_EQ(user.CurrentRunes.at(Blue).numberFragment, 0);
  EXPECT_TRUE(user.CurrentRunes.at(Blue).isNew);
  EXPECT_NE(StatHelper::GetBonusStatFromRune(), before);
  // From the second gain on the amount is added, and 1 fragment meets the first threshold of 1.
  user.AddRune(Blue, 1);
  EXPECT_TRUE(RuneHelper::CanUpgradeRune(Blue));
  user.LevelUpRune(Blue);
  // Levelling a rune that is not owned must not create an entry for it.
  user.LevelUpRune(MissingRune);
  EXPECT_EQ(user.CurrentRunes.at(Blue).level, 1);
  EXPECT_EQ(user.CurrentRunes.at(Blue).numberFragment, 1);  // nothing spent
  EXPECT_FALSE(user.CurrentRunes.Contains(MissingRune));
  // Fragments are compared with the threshold of the current level and are not used up: level 1
  // asks for 2, and the rune still has 1.
  EXPECT_FALSE(RuneHelper::CanUpgradeRune(Blue));
}

TEST(RunePaidDraws, TheSingleDrawPaysCountsAndUsesTheLevelBeforeIt) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.AddResource(ResourceID::Gem, 100, false);
  // One short of level 2, so the draw itself crosses the threshold. Were the count raised first,
  // the draw would use level 2 and give Purple.
  user.numberGachaRune = 9;
  // Created after the Gems were added, so that just the posts made by the draw are counted.
  PostCounter updates{std::string(NT::UpdateResource)};
  RewardIds reward;
  engine::Random::Source().ScriptInts({5});  // level 1 (9 draws before): GreyA
  user.HandleSmallGacha(reward.Callback());
  EXPECT_EQ(reward.ids, std::vector<int>{GreyA});
  // The user keeps the last reward as well as passing it to the callback.
  EXPECT_EQ(user._runeRewardIDs, reward.ids);
  EXPECT_EQ(user.numberGachaRune, 10);
  EXPECT_EQ(user.GetResource(ResourceID::Gem), 70);
  EXPECT_EQ(updates.count, 1);
  EXPECT_TRUE(user.Tutorial.IsComplete(SoftTutorialType::FirstGacha));

  engine::Random::Source().ScriptInts({0});  // now level 2: the Purple rune, which records its offer
  // Drawn without a callback, which is allowed. The count is 10 by now, so the level has moved on.
  user.HandleSmallGacha();
  EXPECT_TRUE(user.CurrentRunes.Contains(Purple));
  // A flash-sale entry appears for the Purple rune but not for the Grey one drawn before it.
  EXPECT_TRUE(user.FlashSaleSaveData().Contains(Purple));
  EXPECT_FALSE(user.FlashSaleSaveData().Contains(GreyA));
}

TEST(RunePaidDraws, TheTenDrawUsesTheLevelBeforeItAndReportsByRarity) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.numberGachaRune = 9;
  RewardIds reward;
  // Level 1 rows: GreyA for rolls below 10, Gold from 10.
  engine::Random::Source().ScriptInts({0, 20, 1, 2, 3, 4, 5, 6, 7, 8});
  // The second roll, 20, is the one Gold. It still comes first in the report, because the list is
  // ordered by rarity and not by draw.
  user.HandleBigGacha(reward.Callback());
  EXPECT_EQ(reward.ids, (std::vector<int>{Gold, GreyA, GreyA, GreyA, GreyA, GreyA, GreyA, GreyA, GreyA, GreyA}));
  EXPECT_EQ(user.numberGachaRune, 19);
  // The user started with no Gems: the draw takes its price without checking the balance, so
  // checking is up to the caller.
  EXPECT_EQ(user.GetResource(ResourceID::Gem), -270);
  EXPECT_EQ(user.CurrentRunes.at(GreyA).numberFragment, 8);  // the rune and eight fragments
  EXPECT_EQ(user.CurrentRunes.at(Gold).numberFragment, 0);
  EXPECT_TRUE(user.FlashSaleSaveData().Contains(Gold));
  EXPECT_TRUE(user.Tutorial.IsComplete(SoftTutorialType::FirstGacha));
}

TEST(RunePaidDraws, TheTenDrawLevelComesFromTheCountBefore) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.numberGachaRune = 25;  // level 2 (Purple only) before; 35 would be level 3 (Gold only)
  // One roll per rune. Level 2 has a single weight of 1, so 0 is the one valid roll.
  engine::Random::Source().ScriptInts(std::vector<int>(10, 0));
  RewardIds reward;
  user.HandleBigGacha(reward.Callback());
  EXPECT_EQ(reward.ids, std::vector<int>(10, Purple));
  EXPECT_EQ(user.numberGachaRune, 35);
}

TEST(RuneRewards, TheRewardListIsHighestRarityFirstKeepingDrawOrder) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.numberGachaRune = 1000;  // level 4: one each of GreyA, Gold, GreyB, Purple
  // Four weights of 1 make each roll the position of an entry, so the draw order is GreyA, Gold,
  // GreyB, Purple.
  engine::Random::Source().ScriptInts({0, 1, 2, 3});
  RewardIds reward;
  user.HandleCustomGacha(4, reward.Callback());
  EXPECT_EQ(reward.ids, (std::vector<int>{Gold, Purple, GreyA, GreyB}));

  // The sort is stable, and an id without a rune row ranks with the Grey ones: MissingRune stays
  // between GreyA and GreyB, where it stood in the input.
  EXPECT_EQ(RuneHelper::SortByRarityDescending(std::vector<int>{GreyA, Gold, MissingRune, GreyB, Purple}),
            (std::vector<int>{Gold, Purple, GreyA, MissingRune, GreyB}));
  engine::OrderedMap<int, RuneData> owned{
      {GreyB, RuneData(1, 0)}, {Blue, RuneData(2, 0)}, {GreyA, RuneData(3, 0)}, {Gold, RuneData(4, 0)}};
  // The map form orders the keys by the same rule and carries the data along. GreyB stays ahead of
  // GreyA because it was inserted first, although its id is higher.
  EXPECT_EQ(RuneHelper::SortByRarityDescending(owned).Keys(), (std::vector<int>{Gold, Blue, GreyB, GreyA}));
  EXPECT_EQ(RuneHelper::SortByRarityDescending(owned).at(Blue).numberFragment, 2);
}

TEST(RuneFreeDraws, NoPriceNoCountNoTutorialStep) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.numberGachaRune = 30;  // level 3: Gold only
  RewardIds reward;
  // The free draw takes its level from the user's count too, but leaves that count alone.
  engine::Random::Source().ScriptInts({0, 0});
  user.HandleCustomGacha(2, reward.Callback());
  EXPECT_EQ(reward.ids, (std::vector<int>{Gold, Gold}));
  engine::Random::Source().ScriptInts({0, 0, 1});
  user.HandleCustomGachaByRarity(3, Rarity::Grey, reward.Callback());
  EXPECT_EQ(reward.ids, (std::vector<int>{GreyA, GreyA, GreyB}));
  // The second reward replaces the first; the ids do not pile up.
  EXPECT_EQ(user._runeRewardIDs, reward.ids);
  EXPECT_EQ(user.numberGachaRune, 30);
  EXPECT_EQ(user.GetResource(ResourceID::Gem), 0);
  EXPECT_FALSE(user.Tutorial.IsComplete(SoftTutorialType::FirstGacha));
  // Two Golds were drawn: the first added the rune and the second became its one fragment.
  EXPECT_EQ(user.CurrentRunes.at(Gold).numberFragment, 1);
}

TEST(RuneHelperRows, PricesAreTheCommonRow) {
  World w;
  UseRuneTables(w);
  EXPECT_EQ(RuneHelper::GetCostSmallGacha(), (ResourceData{ResourceID::Gem, 30}));
  EXPECT_EQ(RuneHelper::GetCostBigGacha(), (ResourceData{ResourceID::Gem, 270}));
}

TEST(RuneBadge, TheRuneDotIsPosted) {
  World w;
  UseRuneTables(w);
  UserInfo& user = w.User();
  user.UpdateRuneNotify();
  EXPECT_EQ(w.Badge(BadgeType::Rune), 1);  // never opened
  // Marking the tab as opened does not repost the badge by itself here, so the update is called
  // again before the value is read.
  user.AddClickedTabSession(BadgeType::Rune);
  user.UpdateRuneNotify();
  EXPECT_EQ(w.Badge(BadgeType::Rune), 0);
}

TEST(RuneSprites, IconsCardsPacksAndColours) {
  World w;
  UseRuneTables(w);
  auto& catalogue = engine::ContentLoader::Current().Catalogue();
  // The sprite name ends in the rune id. Just Purple gets one, so that Gold can stand for a
  // missing icon.
  catalogue.AddAtlas(RuneHelper::RuneIconAtlas, {engine::Sprite("sprite_ui_rune_30201")});
  catalogue.AddAtlas(RuneHelper::RuneCardAtlas,
                     {engine::Sprite("Grey"), engine::Sprite("Purple"), engine::Sprite("Gold_Random"),
                      engine::Sprite("Rune_Gacha_1"), engine::Sprite("Rune_Gacha_3"), engine::Sprite("Rune_Gacha_10")});
  EXPECT_EQ(RuneHelper::GetIcon(Purple).name, "sprite_ui_rune_30201");
  // An icon missing from the atlas gives an empty sprite, which tests as false, and no error.
  EXPECT_FALSE(RuneHelper::GetIcon(Gold));
  EXPECT_EQ(RuneHelper::GetBgByRarity(Purple).name, "Purple");
  // An id without a rune row falls back to the Grey card.
  EXPECT_EQ(RuneHelper::GetBgByRarity(MissingRune).name, "Grey");
  EXPECT_EQ(RuneHelper::GetRuneRandomByRarity(Rarity::Gold).name, "Gold_Random");
  // The largest pack not above the quantity is used: 9 still shows the pack of 3, and 25 the pack
  // of 10.
  for (auto [quantity, name] : std::vector<std::pair<int, std::string>>{{1, "Rune_Gacha_1"},
                                                                        {2, "Rune_Gacha_1"},
                                                                        {3, "Rune_Gacha_3"},
                                                                        {9, "Rune_Gacha_3"},
                                                                        {10, "Rune_Gacha_10"},
                                                                        {25, "Rune_Gacha_10"}})
    EXPECT_EQ(RuneHelper::GetRuneRandomByQuantity(quantity).name, name) << quantity;

  EXPECT_EQ(RuneHelper::GetColorByRarity(Rarity::Grey), ColorText::FromHex("#9C9C9C"));
  EXPECT_EQ(RuneHelper::GetColorByRarity(Rarity::Blue), ColorText::FromHex("#63BCFD"));
  EXPECT_EQ(RuneHelper::GetColorByRarity(Rarity::Purple), ColorText::FromHex("#B91FB7"));
  EXPECT_EQ(RuneHelper::GetColorByRarity(Rarity::Gold), ColorText::FromHex("#FBF635"));
  try {
    RuneHelper::GetColorByRarity(static_cast<Rarity>(4));
    // Reached when nothing was thrown. A plain EXPECT_THROW would check the type but not the
    // message.
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "rarity");
  }
}
