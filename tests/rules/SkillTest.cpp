/*
 * Pins down the skill rules: gaining, equipping, levelling and drawing skills, then the popup's
 * stat line. Tests that need rules build a World and load a small price and threshold table
 * through UseSkillTables; the text tests also install templates that print their arguments. Draws
 * take scripted rolls from the shared random source, and RewardIds records what their callbacks
 * receive. SkillData is written as fragments first and level second throughout.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "CollectionTestSupport.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Extensions/ColorText.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "rules/Skill/SkillDataUIFactory.h"
#include "rules/Skill/SkillHelper.h"

using namespace rules_test;

namespace {

// The user's skill methods and maps take plain int ids, so the enum values are converted once
// here.
constexpr int Freeze = static_cast<int>(SkillType::Freeze);
constexpr int Meteor = static_cast<int>(SkillType::Meteor);
constexpr int Morale = static_cast<int>(SkillType::Morale);
constexpr int Shock = static_cast<int>(SkillType::Shock);
constexpr int Top = Constants::MAX_SKILL_LEVEL;

// Thresholds 1, 3, 6; one draw costs 100 Essence, ten draws 900.
void UseSkillTables(World& w) {
  // The thresholds are indexed by the current level: leaving level 0 takes 1 fragment, level 1
  // takes 3 and level 2 takes 6.
  w.Rows<SkillCommonConfig>("items", Json::array({{{"fragmentRequired", {1, 3, 6}},
                                                   {"costGacha_1", Resource(ResourceID::Essence, 100)},
                                                   {"costGacha_10", Resource(ResourceID::Essence, 900)}}}));
  w.Load();
}

// Fills the map directly and so bypasses gains and level-ups. The skill ids start at 1, so passing
// 0 excepts none and leaves the user with all of them at the top.
void OwnAllAtTopBut(UserInfo& user, int exceptSkill) {
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values)
    if (static_cast<int>(type) != exceptSkill) user.UnlockSkills.Set(static_cast<int>(type), SkillData(0, Top));
}

}  // namespace

TEST(SkillGains, TheFirstCopyIsTheSkillAndLaterCopiesAreFragments) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  user.AddSkill(Meteor, 1);
  // The copy that unlocks the skill does not count as a fragment.
  EXPECT_EQ(user.UnlockSkills.at(Meteor), SkillData(0, 0));
  EXPECT_TRUE(user.UnlockSkills.at(Meteor).isNew);
  user.AddSkill(Meteor, 1);
  EXPECT_EQ(user.UnlockSkills.at(Meteor).fragmentCount, 1);
  EXPECT_TRUE(user.AcquiredSkill(Meteor));
  EXPECT_TRUE(user.activeSkills.empty());  // a drawn skill is not equipped by itself
}

TEST(SkillGains, APremiumSkillKeepsItsFragmentsAndIsEquippedOnlyWhenNothingIs) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  // Unlike AddSkill, the premium gain stores its amount as fragments even when it unlocks the
  // skill, so 1 gives 1 and not 0.
  user.AddSkillPremium(Freeze, 1);
  EXPECT_EQ(user.UnlockSkills.at(Freeze).fragmentCount, 1);
  EXPECT_EQ(user.activeSkills, std::vector<int>{Freeze});

  user.AddSkillPremium(Meteor, 2);
  // Adding to an owned skill sums up: 1 + 3 = 4. Neither gain changes the equipped list, which
  // already holds Freeze.
  user.AddSkillPremium(Freeze, 3);
  EXPECT_EQ(user.UnlockSkills.at(Meteor).fragmentCount, 2);
  EXPECT_EQ(user.UnlockSkills.at(Freeze).fragmentCount, 4);
  EXPECT_EQ(user.activeSkills, std::vector<int>{Freeze});
}

TEST(SkillEquip, TheTimelineCapDropsTheOldestAndNoSkillIsEquippedTwice) {
  struct Case {
    int timeline;
    std::vector<int> loaded;
    std::vector<int> equips;
    std::vector<int> expected;
  };
  const std::vector<Case> cases{
      {5, {}, {1, 2}, {2}},              // one slot up to timeline 5
      {6, {}, {1, 2}, {1, 2}},           // two from 6
      {8, {}, {1, 2, 3}, {2, 3}},        // still two at 8
      {9, {}, {1, 2, 3, 4}, {2, 3, 4}},  // three from 9: the fourth drops the oldest
      {9, {}, {1, 2, 1}, {1, 2}},        // an equipped skill stays where it is
      {5, {1, 2, 3}, {4}, {4}},          // a loaded list over the cap loses its oldest entries
      {6, {1, 2, 3}, {3}, {1, 2, 3}},    // ... but equipping one of them changes nothing
  };
  for (const Case& c : cases) {
    // A new World per case gives fresh player records, so no equipped skill carries over.
    World w;
    UseSkillTables(w);
    UserInfo& user = w.User();
    user.CurrentTimeLine = c.timeline;
    // Set directly, as a loaded save would be, so the list may start above the cap. It is cut down
    // when a further skill is equipped: at timeline 5, {1, 2, 3} plus 4 leaves {4}.
    user.activeSkills = c.loaded;
    for (int id : c.equips) user.EquipSkill(id);
    EXPECT_EQ(user.activeSkills, c.expected) << "timeline " << c.timeline;
  }
}

TEST(SkillEquip, UnequipAndMembership) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  // Timeline 9 opens three slots, so none of the three skills is pushed out before the unequip.
  user.CurrentTimeLine = 9;
  for (int id : {Freeze, Meteor, Shock}) user.EquipSkill(id);
  user.UnEquipSkill(Meteor);
  user.UnEquipSkill(Morale);  // not equipped: nothing happens
  // The remaining skills close up and keep their order.
  EXPECT_EQ(user.activeSkills, (std::vector<int>{Freeze, Shock}));
  EXPECT_TRUE(user.IsSkillActive(Shock));
  EXPECT_FALSE(user.IsSkillActive(Meteor));
}

TEST(SkillLevels, CumulativeThresholdsDecideUpgradesAndNothingIsSpent) {
  World w;
  UseSkillTables(w);
  struct Case {
    int level;
    int fragments;
    bool canUpgrade;
  };
  // A threshold is met at equality: level 1 fails with 2 fragments and passes with 3. Level 3 has
  // no threshold left, so even 1000 fragments do not help.
  for (const Case& c :
       std::vector<Case>{{0, 0, false}, {0, 1, true}, {1, 2, false}, {1, 3, true}, {2, 6, true}, {3, 1000, false}}) {
    w.User().UnlockSkills.Set(Freeze, SkillData(c.fragments, c.level));
    EXPECT_EQ(SkillHelper::CanUpgradeSkill(Freeze), c.canUpgrade) << "level " << c.level << " with " << c.fragments;
  }
  EXPECT_FALSE(SkillHelper::CanUpgradeSkill(Meteor));  // not owned
  // Out-of-range levels get values that work in a comparison: 0 below the first level, and the
  // largest int past the last, which no normal fragment count reaches.
  EXPECT_EQ(SkillHelper::GetRequiredFragmentToLevel(-1), 0);
  EXPECT_EQ(SkillHelper::GetRequiredFragmentToLevel(1), 3);
  EXPECT_EQ(SkillHelper::GetRequiredFragmentToLevel(3), std::numeric_limits<int>::max());

  w.User().UnlockSkills.Set(Freeze, SkillData(3, 1));
  w.User().LevelUpSkill(Freeze);
  w.User().LevelUpSkill(Meteor);  // not owned: nothing
  // The level rises and the 3 fragments stay, which is why the thresholds are totals and not
  // prices per step.
  EXPECT_EQ(w.User().UnlockSkills.at(Freeze), SkillData(3, 2));
  EXPECT_FALSE(w.User().AcquiredSkill(Meteor));
  EXPECT_EQ(w.User().GetLevelByIdSkill(Freeze), 2);
  // A skill that is not owned also reads as level 0, the same as a new one. Use AcquiredSkill to
  // tell them apart.
  EXPECT_EQ(w.User().GetLevelByIdSkill(Meteor), 0);
}

TEST(SkillLevels, TopLevelOfOneAndOfAllSkills) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  // A skill that is not owned is not at the top level, and the lookup does not fail.
  EXPECT_FALSE(user.IsSkillMaxLevel(Shock));
  OwnAllAtTopBut(user, Shock);
  EXPECT_TRUE(user.IsSkillMaxLevel(Freeze));
  EXPECT_FALSE(user.IsAllSkillMaxLevel());  // seven of eight owned
  user.UnlockSkills.Set(Shock, SkillData(0, Top - 1));
  EXPECT_FALSE(user.IsAllSkillMaxLevel());
  // The step is taken with 0 fragments: LevelUpSkill leaves the threshold to CanUpgradeSkill,
  // which the caller has to ask first.
  user.LevelUpSkill(Shock);
  EXPECT_TRUE(user.IsAllSkillMaxLevel());
}

TEST(SkillDraws, TheSmallDrawPaysPicksUniformlyAndAddsOneFragment) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  user.AddResource(ResourceID::Essence, 150, false);
  // Created after the Essence was added, so that the count covers the draw alone.
  PostCounter updates{std::string(NT::UpdateResource)};
  RewardIds reward;
  // The roll is a zero-based position while the ids start at 1, so position 2 is id 3, Morale.
  engine::Random::Source().ScriptInts({2});  // position 2 of the eight skills
  user.GachaSmallSkill(reward.Callback());
  EXPECT_EQ(reward.ids, std::vector<int>{Morale});
  EXPECT_EQ(user._skillRewardIDs, std::vector<int>{Morale});
  EXPECT_EQ(user.GetResource(ResourceID::Essence), 50);
  EXPECT_EQ(updates.count, 1);
  EXPECT_EQ(user.UnlockSkills.at(Morale), SkillData(0, 0));

  // The same roll gives the same skill, because a skill that is owned but below the top stays in
  // the pool.
  engine::Random::Source().ScriptInts({2});
  user.GachaSmallSkill();  // no callback: fine
  EXPECT_EQ(user.UnlockSkills.at(Morale).fragmentCount, 1);
  EXPECT_EQ(user.GetResource(ResourceID::Essence), -50);  // the draw does not check the balance
}

TEST(SkillDraws, OnlySkillsBelowTheTopLevelCanBeDrawn) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  OwnAllAtTopBut(user, Shock);
  RewardIds reward;
  // With the other seven at the top the pool holds one skill, so position 0 is Shock and no longer
  // the first skill of the enum.
  engine::Random::Source().ScriptInts({0});
  user.GachaSmallSkill(reward.Callback());
  EXPECT_EQ(reward.ids, std::vector<int>{Shock});

  engine::Random::Source().ScriptInts(std::vector<int>(10, 0));
  user.GachaBigSkill(reward.Callback());
  // The ten picks all come from that pool of one, since repeats are allowed within a draw.
  EXPECT_EQ(reward.ids, std::vector<int>(10, Shock));
  // The first copy added the skill; the small draw's and the other ten copies are fragments.
  EXPECT_EQ(user.UnlockSkills.at(Shock).fragmentCount, 10);
  // Starting from 0, the small draw took 100 and the big one 900.
  EXPECT_EQ(user.GetResource(ResourceID::Essence), -1000);
}

TEST(SkillDraws, TheBigDrawKeepsDrawOrderWithRepeats) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  RewardIds reward;
  // Each roll plus 1 is the id: 1, 1, 0, 7 become 2, 2, 1, 8. Skills are reported as drawn,
  // whereas runes are sorted by rarity.
  engine::Random::Source().ScriptInts({1, 1, 0, 7, 1, 2, 3, 4, 5, 6});
  user.GachaBigSkill(reward.Callback());
  EXPECT_EQ(reward.ids, (std::vector<int>{2, 2, 1, 8, 2, 3, 4, 5, 6, 7}));
  // Id 2 came up three times.
  EXPECT_EQ(user.UnlockSkills.at(Meteor), SkillData(2, 0));  // new, then two fragments
  EXPECT_EQ(user.UnlockSkills.at(Freeze), SkillData(0, 0));
  EXPECT_EQ(user.GetResource(ResourceID::Essence), -900);
  EXPECT_EQ(reward.calls, 1);
}

TEST(SkillDraws, WithEverySkillAtTheTopNothingIsPaidOrDrawn) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  OwnAllAtTopBut(user, 0);
  // Left over from an earlier draw, to show that an empty draw clears the stored reward.
  user._skillRewardIDs = {1};
  RewardIds small;
  RewardIds big;
  user.GachaSmallSkill(small.Callback());
  user.GachaBigSkill(big.Callback());
  // The callback still runs, with an empty list, so a waiting caller is answered.
  EXPECT_EQ(small.calls, 1);
  EXPECT_TRUE(small.ids.empty());
  EXPECT_TRUE(big.ids.empty());
  EXPECT_TRUE(user._skillRewardIDs.empty());
  EXPECT_EQ(user.GetResource(ResourceID::Essence), 0);
  // The helpers signal the empty pool in two ways: a marker value for one skill and an empty list
  // for ten.
  EXPECT_EQ(SkillHelper::GachaSmallSkill(), SkillHelper::NoSkill);
  EXPECT_TRUE(SkillHelper::GachaBigSkill().empty());
}

TEST(SkillHelperRows, PricesAreTheCommonRow) {
  World w;
  UseSkillTables(w);
  EXPECT_EQ(SkillHelper::GetCostGachaSmallSkill(), (ResourceData{ResourceID::Essence, 100}));
  EXPECT_EQ(SkillHelper::GetCostGachaBigSkill(), (ResourceData{ResourceID::Essence, 900}));
}

TEST(SkillBadge, TheSkillDotFollowsTheSkillRule) {
  World w;
  UseSkillTables(w);
  UserInfo& user = w.User();
  user.CurrentTimeLine = 3;
  user.UpdateSkillNotify();
  EXPECT_EQ(w.Badge(BadgeType::Skill), 1);  // the tab was never opened
  // Opening the tab clears the dot only once the notification is worked out again, so the update
  // has to follow.
  user.AddClickedTabSession(BadgeType::Skill);
  user.UpdateSkillNotify();
  EXPECT_EQ(w.Badge(BadgeType::Skill), 0);
}

TEST(SkillIcons, IconsComeFromTheSkillAtlasAndColoursAreTheCardColours) {
  World w;
  UseSkillTables(w);
  // The atlas holds one real icon and the placeholder, so that Shock's icon is missing.
  engine::ContentLoader::Current().Catalogue().AddAtlas(
      std::string(SkillHelper::SkillIconAtlas),
      {engine::Sprite("sprite-ui-freeze-icon"), engine::Sprite(std::string(SkillHelper::EmptySkillIconName))});
  EXPECT_EQ(SkillHelper::GetSkillIconName(Freeze), "sprite-ui-freeze-icon");
  // The name is built from the skill alone and does not depend on the atlas having that sprite.
  EXPECT_EQ(SkillHelper::GetSkillIconName(Shock), "sprite-ui-shock-icon");
  EXPECT_EQ(SkillHelper::GetSkillIcon("sprite-ui-freeze-icon").name, "sprite-ui-freeze-icon");
  // A missing icon gives an empty sprite. The placeholder is not put in its place, although the
  // atlas has it.
  EXPECT_FALSE(SkillHelper::GetSkillIcon("sprite-ui-shock-icon"));
  EXPECT_EQ(SkillHelper::GetGreenColor(), ColorText::FromHex("#61FF00"));
  EXPECT_EQ(SkillHelper::GetGreyColor(), ColorText::FromHex("#989898"));
}

// ---- the skill popup's stat line ----

namespace {

// Takes the vector by value because it writes the levels into it. The results are shared pointers
// to const rows, which is how differently typed rows fit into one SkillRows list.
template <class Row>
SkillRows RowsOf(std::vector<Row> rows) {
  SkillRows out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The position is the level, so callers list their rows from level 0 upwards.
    rows[i].skillLevel = static_cast<int>(i);
    out.push_back(std::make_shared<const Row>(rows[i]));
  }
  return out;
}

// Percentages are fractions in the rows and whole numbers in the text: 0.25 is shown as 25. The
// duration is shown as it is.
FreezeSkillDataConfigItem FreezeRow(float damage, float duration) {
  FreezeSkillDataConfigItem row;
  row.freezeDamagePercent = damage;
  row.freezeDuration = duration;
  return row;
}

MoraleSkillDataConfigItem MoraleRow(float scale) {
  MoraleSkillDataConfigItem row;
  row.moraleScalePercent = scale;
  return row;
}

MeteorSkillDataConfigItem MeteorRow(int count, float damage) {
  MeteorSkillDataConfigItem row;
  row.meteorCount = count;
  row.meteorDamagePercent = damage;
  return row;
}

// Texts that show their arguments, so a test reads which form was used and with what.
void UseSkillTexts(World& w) {
  Json texts = Json::object();
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values) {
    std::string lower = GameExtensions::ToLowercaseFormat(type);
    // The plain form has two slots and the upgrade form four. A slot that gets no argument stays
    // in the text as {1} or {2}, so the expected strings also show how many arguments were passed.
    texts["gacha_skill_stat_description_" + lower] = lower + " {0}|{1}";
    texts["gacha_skill_stat_upgrade_description_" + lower] = lower + " up {0}|{1}|{2}|{3}";
  }
  UseTexts(w, texts);
}

// Ownership and fragments come from the current user, so a test sets those before calling this.
std::string Line(SkillType type, int level, const SkillRows& rows) {
  return SkillDataUIFactory::GetSkillDataUI(type, level, rows).description;
}

}  // namespace

TEST(SkillTexts, FreezeShowsPercentagesAndTheirRiseWhenTheSkillCanLevelUp) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  SkillRows rows = RowsOf<FreezeSkillDataConfigItem>({FreezeRow(0.25f, 2.0f), FreezeRow(0.30f, 2.5f)});
  w.User().UnlockSkills.Set(Freeze, SkillData(0, 0));  // 0 of 1 fragments: the plain form
  EXPECT_EQ(Line(SkillType::Freeze, 0, rows), "freeze 25|2");
  // One fragment meets the first threshold and a next row exists, so the upgrade form is used. Its
  // slots pair each value with its rise: 25 and 5, then 2 and 0.5.
  w.User().UnlockSkills.Set(Freeze, SkillData(1, 0));
  EXPECT_EQ(Line(SkillType::Freeze, 0, rows), "freeze up 25|5|2|0.5");
  // Subtracting these durations as floats gives slightly more than 0.15, so the rise has to be
  // cleaned up before it is printed.
  SkillRows close = RowsOf<FreezeSkillDataConfigItem>({FreezeRow(0.25f, 2.0f), FreezeRow(0.30f, 2.15f)});
  EXPECT_EQ(Line(SkillType::Freeze, 0, close), "freeze up 25|5|2|0.15");  // the tables' numbers, no float noise
}

TEST(SkillTexts, TheTopRowAlwaysUsesThePlainForm) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  SkillRows rows = RowsOf<FreezeSkillDataConfigItem>({FreezeRow(0.25f, 2.0f), FreezeRow(0.30f, 2.5f)});
  // With 100 fragments the skill could level up by its threshold of 3. The missing next row is
  // what decides for the plain form.
  w.User().UnlockSkills.Set(Freeze, SkillData(100, 1));
  EXPECT_EQ(Line(SkillType::Freeze, 1, rows), "freeze 30|2.5");
}

TEST(SkillTexts, RisesRoundHalfToEven) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  w.User().UnlockSkills.Set(Morale, SkillData(1, 0));
  struct Case {
    float current;
    float next;
    std::string expected;
  };
  // Only the rise is rounded; the current value keeps its fraction, as in 12.5. The last case
  // guards against cutting off instead of rounding: 0.45 - 0.3 in floats falls just below 0.15,
  // which would show as 14.
  for (const Case& c : std::vector<Case>{{0.10f, 0.125f, "morale up 10|2|{2}|{3}"},    // a rise of 2.5
                                         {0.125f, 0.16f, "morale up 12.5|4|{2}|{3}"},  // a rise of 3.5
                                         {0.3f, 0.45f, "morale up 30|15|{2}|{3}"}}) {
    SkillRows rows = RowsOf<MoraleSkillDataConfigItem>({MoraleRow(c.current), MoraleRow(c.next)});
    EXPECT_EQ(Line(SkillType::Morale, 0, rows), c.expected);
  }
}

TEST(SkillTexts, MeteorShowsItsCountAndItsRise) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  // The count is shown as a plain number and the damage as a percentage, so the rises are 5 - 3 =
  // 2 and 60 - 50 = 10.
  SkillRows rows = RowsOf<MeteorSkillDataConfigItem>({MeteorRow(3, 0.5f), MeteorRow(5, 0.6f)});
  EXPECT_EQ(Line(SkillType::Meteor, 0, rows), "meteor 3|50");  // not owned: the plain form
  w.User().UnlockSkills.Set(Meteor, SkillData(1, 0));
  EXPECT_EQ(Line(SkillType::Meteor, 0, rows), "meteor up 3|2|50|10");
}

TEST(SkillTexts, EverySinglePercentageSkillUsesItsOwnRowAndKey) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  // Sets one member through a pointer to member and lets the row's own type choose the RowsOf
  // instance. A single row is also the top row, so the plain form is used.
  auto one = [](auto row, float value, auto field) {
    row.*field = value;
    return RowsOf<decltype(row)>({row});
  };
  EXPECT_EQ(Line(SkillType::Buff, 0, one(BuffSkillDataConfigItem{}, 0.2f, &BuffSkillDataConfigItem::buffScalePercent)),
            "buff 20|{1}");
  EXPECT_EQ(
      Line(SkillType::Decoy, 0, one(DecoySkillDataConfigItem{}, 0.3f, &DecoySkillDataConfigItem::decoyHealthPercent)),
      "decoy 30|{1}");
  EXPECT_EQ(
      Line(SkillType::Recover, 0, one(RecoverSkillDataConfigItem{}, 0.4f, &RecoverSkillDataConfigItem::recoverPercent)),
      "recover 40|{1}");
  EXPECT_EQ(Line(SkillType::Push, 0, one(PushSkillDataConfigItem{}, 0.5f, &PushSkillDataConfigItem::pushDamagePercent)),
            "push 50|{1}");
  EXPECT_EQ(
      Line(SkillType::Shock, 0, one(ShockSkillDataConfigItem{}, 0.6f, &ShockSkillDataConfigItem::shockDamagePercent)),
      "shock 60|{1}");
}

TEST(SkillTexts, AnUnknownSkillTypeOrForeignRowsAreErrors) {
  World w;
  UseSkillTables(w);
  UseSkillTexts(w);
  SkillRows freeze = RowsOf<FreezeSkillDataConfigItem>({FreezeRow(0.25f, 2.0f)});
  try {
    // The skill ids run from 1 to 8, so 9 matches none. The message is checked because a level
    // without a row throws the same type, as the last line shows.
    Line(static_cast<SkillType>(9), 0, freeze);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "skillType");
  }
  // The rows must be of the type that belongs to the skill. Freeze rows passed for Meteor are
  // refused, not read as something else.
  EXPECT_THROW(Line(SkillType::Meteor, 0, freeze), std::invalid_argument);
  EXPECT_THROW(Line(SkillType::Freeze, 1, freeze), std::out_of_range);
}

TEST(SkillTexts, TheShippedStringTableHoldsBothFormsOfEverySkill) {
  // Needs no World, since the shipped file is parsed directly.
  Json texts = engine::json::Parse(ReadShippedAsset("KTR.en.json"));
  // The keys are derived from the enum, so a skill type added without both of its texts fails
  // here.
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values) {
    std::string lower = GameExtensions::ToLowercaseFormat(type);
    EXPECT_TRUE(texts.contains("gacha_skill_stat_description_" + lower)) << name;
    EXPECT_TRUE(texts.contains("gacha_skill_stat_upgrade_description_" + lower)) << name;
  }
}
