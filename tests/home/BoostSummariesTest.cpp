/*
 * Checks the texts that sum up the player's stat bonuses: the lines of a BoostGroup block and the
 * one-line TotalBoostMiniUI. Lines is tested directly on dictionaries, while Show is tested on
 * blocks that gather their bonuses from the user data for one source or for all of them. The mini
 * line is tested through its host, whose activation redraws it and makes it listen for stat
 * changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Boost/BoostGroup.h"
#include "home/Boost/TotalBoostMiniUI.h"
#include "rules/Stat/StatHelper.h"

namespace {

constexpr int GreyWeapon = 10101;  // hero options Damage 0.1 and AtkSpeed 0.04; passive Damage 0.01 at level 0

class BoostSummariesTest : public fixtures::ScreenTest {
 protected:
  void SetUp() override { StartGame(); }
  // A block of the group under a stand-in host, as the detail popup holds it.
  BoostGroup* Block(GroupBoostInclude group) {
    // The block is built by hand, so the group and the text it writes to have to be set before a
    // test calls Show.
    auto* block = engine::GameObject::Create("Block")->AddComponent<BoostGroup>();
    block->group = group;
    block->statText = engine::GameObject::Create("statText", block->transform())->AddComponent<engine::Text>();
    return block;
  }
};

TEST_F(BoostSummariesTest, LinesShowPercentagesAndFactorsSortedAndLeaveOutWhatAddsNothing) {
  struct Case {
    const char* what;
    StatDictionary bonuses;
    std::string lines;
  };
  // Percentage stats are printed times 100 and dropped at 0, so 0.05 reads +5.00%. Factors are
  // printed as they are and dropped at 1, except Hp and Damage, which stay even at x1.00. The
  // sorted case is written in reverse, so its expected lines show that the stat decides the order.
  const std::vector<Case> cases = {
      {"a percentage", {{StatType::BlockChance, 0.05f}}, "Block chance +5.00%\n"},
      {"a percentage of 0", {{StatType::CriticalChance, 0}}, ""},
      {"a factor of exactly 1", {{StatType::AtkSpeed, 1}}, ""},
      {"a factor above 1", {{StatType::AtkSpeed, 1.2f}}, "Attack speed x1.20\n"},
      {"Hp and Damage whatever they are",
       {{StatType::Damage, 1}, {StatType::Hp, 0.5f}},
       "Hit points x0.50\nDamage x1.00\n"},
      {"never-listed stats", {{StatType::SkipZombie, 1}, {StatType::LifeSteal, 2}, {StatType::BattleReset, 5}}, ""},
      {"sorted by stat",
       {{StatType::AdBoost, 0.1f}, {StatType::MoveSpeed, 1.5f}, {StatType::Hp, 1.25f}},
       "Hit points x1.25\nMove speed x1.50\nAd reward boost +10.00%\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(BoostGroup::Lines(c.bonuses), c.lines) << c.what;
}

TEST_F(BoostSummariesTest, WithoutBonusesOnlyTheAllSourcesBlockShowsWithDamageAndHp) {
  for (GroupBoostInclude group : {GroupBoostInclude::None, GroupBoostInclude::Rune, GroupBoostInclude::Talent,
                                  GroupBoostInclude::Equipment, GroupBoostInclude::Hero}) {
    BoostGroup* block = Block(group);
    block->Show();
    // None stands for all sources together. That block stays visible with its two fixed lines,
    // while a block for a single source hides itself when it has nothing to list.
    const bool all = group == GroupBoostInclude::None;
    EXPECT_EQ(block->gameObject()->activeSelf(), all) << static_cast<int>(group);
    if (all) {
      EXPECT_EQ(block->statText->text, "Hit points x1.00\nDamage x1.00\n");
    }
  }
}

TEST_F(BoostSummariesTest, TheHeroBlockListsTheWornItemsOptionsUnderTheOneStatNameFamily) {
  User().OwnedEquipments().Set(GreyWeapon, EqmData(0, 0, false));
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  // The equipment was changed directly in the user data, so the cached stats are dropped before
  // they are read. The worn weapon then gives 1 + 0.1 = 1.10 and 1 + 0.04 = 1.04, and owning it
  // gives 1 + 0.01 = 1.01.
  StatHelper::ResetCache();
  BoostGroup* hero = Block(GroupBoostInclude::Hero);
  hero->Show();
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(hero->statText->text, "Damage x1.10\nAttack speed x1.04\n");
  BoostGroup* passive = Block(GroupBoostInclude::Equipment);
  passive->Show();
  EXPECT_EQ(passive->statText->text, "Damage x1.01\n");
}

TEST_F(BoostSummariesTest, TheMiniLineFollowsStatChangesOnlyWhileShown) {
  auto listeners = [] { return NotificationCenter::Instance().ListenerCount(NT::ChangeStat); };
  // Counted before the line exists, so the later checks hold however many other listeners the home
  // screen has.
  const int others = listeners();
  auto* host = engine::GameObject::Create("Host");
  // The host stays off during Build, so the line first becomes active when it is complete.
  host->SetActive(false);
  TotalBoostMiniUI* line = TotalBoostMiniUI::Build(host->transform(), GroupBoostInclude::Rune);
  host->SetActive(true);
  EXPECT_EQ(line->currentTotalBoost->text, "<sprite index=13> x1.00  <sprite index=14> x1.00");

  User().UpdateStatBonus(StatType::Damage, 0.5f);
  NotificationCenter::Instance().Post(NT::ChangeStat);
  EXPECT_EQ(line->currentTotalBoost->text, "<sprite index=13> x1.50  <sprite index=14> x1.00");

  host->SetActive(false);
  EXPECT_EQ(listeners(), others);
  // Hp changes while the line is hidden, so the old text has to survive the post. Showing the host
  // again then gives 1 + 1 = x2.00.
  User().UpdateStatBonus(StatType::Hp, 1);
  NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  EXPECT_EQ(line->currentTotalBoost->text, "<sprite index=13> x1.50  <sprite index=14> x1.00");
  host->SetActive(true);  // redrawn when shown again
  EXPECT_EQ(line->currentTotalBoost->text, "<sprite index=13> x1.50  <sprite index=14> x2.00");
  host->SetActive(false);
  host->SetActive(true);
  EXPECT_EQ(listeners(), others + 1);  // one listener however often it is shown
}

}  // namespace
