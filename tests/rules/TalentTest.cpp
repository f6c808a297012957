/*
 * Drives the talent tree from a reset root through learning and upgrading nodes, and checks the
 * stats, token counts, notification dots and connector lines that follow from it. Tree cases use
 * the three-node table of UseSmallTree, whose level counts are the lengths of the value lists;
 * badge cases use the shipped tables. A node is locked while TalentData has no entry for it, so
 * presence and level together decide its status.
 */
#include <gtest/gtest.h>

#include "RulesWorld.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Talent/TalentHelper.h"

using namespace rules_test;

namespace {

// Taken from the loaded table, so the two cases around the price stay on its boundary if the data
// changes. A World must be loaded before the call.
std::int64_t SkillPrice() { return DesignTableOf<SkillCommonConfig>().FirstOnlyConfig().costGacha_1.value; }

// Root 1 (three levels of Damage), node 2 (two levels of Hp), node 3 (one level).
void UseSmallTree(World& w, std::vector<float> rootValues = {0.1f, 0.25f, 0.5f}) {
  w.Rows<TalentDataConfig>(
      "items", Json::array({TalentNode(1, StatType::Damage, rootValues), TalentNode(2, StatType::Hp, {0.1f, 0.2f}),
                            TalentNode(3, StatType::Hp, {0.3f})}));
  w.Load();
}

}  // namespace

TEST(TalentTree, AResetTreeHoldsOnlyItsUnlockedRoot) {
  for (bool rootHasLevels : {true, false}) {
    World w;
    UseSmallTree(w, rootHasLevels ? std::vector<float>{0.1f} : std::vector<float>{});
    // Progress beyond the root must disappear on a reset, so node 2 is filled first and has to
    // read as locked afterwards.
    w.User().TalentData.Set(2, TalentNodeData(1, 2));
    w.User().ResetTalentTree();
    ASSERT_EQ(w.User().TalentData.size(), 1u);
    EXPECT_EQ(w.User().TalentData.at(1), TalentNodeData(0, 0));
    // A root without values is already at its maximum at level 0, because 0 of 0 levels are left.
    EXPECT_EQ(w.User().GetTalentNodeStatus(1), rootHasLevels ? TalentNodeStatus::Unlock : TalentNodeStatus::Max);
    EXPECT_EQ(w.User().GetTalentNodeStatus(2), TalentNodeStatus::Lock);
  }
}

TEST(TalentTree, StatusFollowsTheLevelAndUpgradesStopAtTheMaximum) {
  World w;
  UseSmallTree(w);
  UserInfo& u = w.User();
  EXPECT_FALSE(TalentHelper::IsNodeMaxLevel(2));
  // The second argument is the node being learnt. The first is stored with it, as the comparison
  // with TalentNodeData(1, 2) below shows.
  u.AddTalent(1, 2);
  EXPECT_EQ(u.GetTalentNodeStatus(2), TalentNodeStatus::Unlock);
  u.UpgradeTalent(2);
  u.UpgradeTalent(2);
  EXPECT_EQ(u.GetTalentNodeStatus(2), TalentNodeStatus::Max);
  EXPECT_TRUE(TalentHelper::IsNodeMaxLevel(2));
  // Node 2 has two values, so this third upgrade must leave the level at 2. Going further would
  // index past the end of the value list.
  u.UpgradeTalent(2);
  EXPECT_EQ(u.TalentData.at(2).currentLevel, 2);
  EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.2f);  // the top level's value still reads

  // Learning the node again from another place must neither replace the stored 1 with 4 nor put
  // the level back to 0.
  u.AddTalent(4, 2);  // already learnt: kept as it is
  EXPECT_EQ(u.TalentData.at(2), TalentNodeData(1, 2));
  u.UpgradeTalent(3);  // locked: nothing
  EXPECT_FALSE(u.TalentData.Contains(3));
}

TEST(TalentTree, AddingAndUpgradingRefreshTheStats) {
  World w;
  UseSmallTree(w);
  UserInfo& u = w.User();
  // This read fills the stat cache. The changes below are seen without a ResetCache, so AddTalent
  // and UpgradeTalent must clear it themselves.
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::Damage), 1.0f);
  u.AddTalent(0, 1);
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::Damage), 1.0f);
  // A node at level 0 already has an entry in the talent table, though the combined value stays
  // neutral.
  EXPECT_TRUE(StatHelper::GetBonusStatFromTalent()->Contains(StatType::Damage));
  u.UpgradeTalent(1);
  EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Damage), 1.1f);
}

TEST(TalentTree, CurrentValuesAndTokensSpent) {
  World w;
  UseSmallTree(w);
  UserInfo& u = w.User();
  EXPECT_EQ(u.GetNodeStatCurrentValue(1), 0.0f);  // locked
  u.TalentData.Set(1, TalentNodeData(0, 0));
  EXPECT_EQ(u.GetNodeStatCurrentValue(1), 0.0f);
  u.TalentData.Set(1, TalentNodeData(0, 2));
  // Level 2 reads the second value, 0.25, alone; the values of the levels are not summed.
  EXPECT_EQ(u.GetNodeStatCurrentValue(1), 0.25f);

  u.TalentData = {{1, TalentNodeData(0, 3)}, {2, TalentNodeData(1, 0)}, {3, TalentNodeData(1, 5)}};
  // Each level counts as one token: 3 + 0 + 5 = 8. The recorded levels are summed as they stand,
  // even the 5 of node 3, which has a single value.
  EXPECT_EQ(u.GetTalentTokenSpent(), 8);
}

// Below timeline 7 the dot stays off. From there a tab that was never opened lights it even
// without tokens; once opened, it needs at least one token and no visit to the tab in the current
// session.
TEST(TalentBadges, TheTalentDotFromTimelineSeven) {
  struct Case {
    int timeline;
    std::int64_t tokens;
    bool everOpened;
    bool openedNow;
    bool dot;
  };
  const Case cases[] = {{6, 5, false, false, false},
                        {7, 0, true, false, false},
                        {7, 1, true, false, true},
                        {7, 1, true, true, false},
                        {7, 0, false, false, true}};
  for (const auto& c : cases) {
    World w;
    w.Load();
    UserInfo& u = w.User();
    u.CurrentTimeLine = c.timeline;
    u.SetResource(ResourceID::TalentToken, c.tokens);
    // ClickedTab is the lasting record of opened tabs, while AddClickedTabSession below marks only
    // the current visit.
    if (c.everOpened) u.ClickedTab.push_back(static_cast<int>(BadgeType::Talent));
    if (c.openedNow) u.AddClickedTabSession(BadgeType::Talent);
    u.UpdateTalentNotify();
    EXPECT_EQ(w.Badge(BadgeType::Talent), c.dot ? 1 : 0)
        << c.timeline << " " << c.tokens << " " << c.everOpened << " " << c.openedNow;
  }
}

// One dot stands for both tabs, so the starting state keeps each of them quiet and every lit case
// adds a single reason. A skill draw needs strictly more Essence than its price: an equal balance
// leaves the dot off.
TEST(TalentBadges, TheGachaDotSumsUpTheSkillAndRuneDots) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    bool dot;
  };
  // Timeline 3: the hero and talent dots are off; the skill and rune tabs were opened before.
  const Case cases[] = {
      {"nothing to do", [](World&) {}, false},
      {"Essence equal to the skill draw price",
       [](World& w) { w.User().SetResource(ResourceID::Essence, SkillPrice()); }, false},
      {"Essence above the skill draw price",
       [](World& w) { w.User().SetResource(ResourceID::Essence, SkillPrice() + 1); }, true},
      {"a skill can level up", [](World& w) { w.User().UnlockSkills.Set(1, SkillData(1, 0)); }, true},
      {"a skill can level up but the skill tab was opened this visit",
       [](World& w) {
         w.User().UnlockSkills.Set(1, SkillData(1, 0));
         w.User().AddClickedTabSession(BadgeType::Skill);
       },
       false},
      {"the skill tab never opened", [](World& w) { w.User().ClickedTab = {static_cast<int>(BadgeType::Rune)}; }, true},
      {"the skill tab never opened at timeline 2",
       [](World& w) {
         // At timeline 2 an unopened skill tab does not count yet; the same record lights the dot
         // at timeline 3.
         w.User().CurrentTimeLine = 2;
         w.User().ClickedTab = {static_cast<int>(BadgeType::Rune)};
       },
       false},
      {"a rune draw affordable", [](World& w) { w.User().SetResource(ResourceID::Gem, 1000); }, true},
      {"a rune can level up",
       [](World& w) { w.User().CurrentRunes.Set(DesignTableOf<RuneDataConfig>().items[0].id, RuneData(1, 0)); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Load();
    UserInfo& u = w.User();
    u.CurrentTimeLine = 3;
    u.ClickedTab = {static_cast<int>(BadgeType::Skill), static_cast<int>(BadgeType::Rune)};
    // The change comes after the quiet starting state, so it can override the timeline or the list
    // of opened tabs.
    c.change(w);
    u.UpdateGachaNotify();
    EXPECT_EQ(w.Badge(BadgeType::Gacha), c.dot ? 1 : 0);
  }
}

// The three flags say which connector slots are drawn for one node, given the size of its row, the
// size of the row below in the same layout and its index. One node over two lights slots 0 and 2,
// giving {1, 0, 1}. Row sizes outside one to three light nothing.
TEST(TalentTree, TheConnectorLinesOfEachPlaceInTheTree) {
  struct Case {
    int nodes, below, index;
    std::array<int, 3> lines;
  };
  const std::array<int, 3> none{0, 0, 0};
  const Case cases[] = {
      {1, 0, 0, none},  // the first row
      {1, 1, 0, {0, 1, 0}}, {1, 2, 0, {1, 0, 1}}, {1, 3, 0, {1, 1, 1}}, {2, 1, 0, {1, 0, 0}}, {2, 1, 1, {0, 0, 1}},
      {2, 2, 0, {0, 1, 0}}, {2, 2, 1, {0, 1, 0}}, {2, 3, 1, {0, 1, 0}}, {3, 1, 0, {1, 0, 0}}, {3, 1, 1, {0, 1, 0}},
      {3, 1, 2, {0, 0, 1}}, {3, 2, 0, {0, 0, 1}}, {3, 2, 1, none},      {3, 2, 2, {0, 0, 1}}, {3, 3, 0, {0, 1, 0}},
      {3, 3, 2, {0, 1, 0}}, {4, 3, 0, none},  // wider rows than the layout has
      {2, 4, 0, none},      {0, 1, 0, none},
  };
  for (const Case& c : cases) {
    const TalentLineData place{1, c.nodes, c.below, c.index};
    EXPECT_EQ(TalentHelper::GetActiveLinePosArray(place), c.lines) << c.nodes << " over " << c.below << " #" << c.index;
    // The count must agree with the flags, so {1, 0, 1} counts as 2.
    EXPECT_EQ(TalentHelper::CountActiveLines(place), c.lines[0] + c.lines[1] + c.lines[2]);
  }
}
