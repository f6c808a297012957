/*
 * Turns equipment, runes, bought bonuses and talents into combined bonuses, then checks the unit,
 * enemy, hero and boss stats and the damage computed from them. The cases load the small tables
 * through UseStatTables, write records on the UserInfo of a World and read results through static
 * StatHelper calls. Combined bonuses are cached between those calls, so a record written directly
 * after the first read shows only once ResetCache has run. Expected numbers follow from the table
 * values, so changing a row here changes the results of several tests.
 */
#include <gtest/gtest.h>

#include "RulesWorld.h"
#include "engine/core/Debug.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"

using namespace rules_test;

namespace {

constexpr int Unit = 1;
constexpr int StrongUnit = 2;
constexpr int Hero = 3000001;
constexpr int Boss = 4000001;
constexpr int TwoHpOptionsItem = 11;   // passive: +0.1 Hp twice; hero: +0.5 Hp, +0.1 CriticalChance
constexpr int MissingOptionItem = 12;  // passive names an option the table lacks
constexpr int HpRune = 31;             // +0.2 Hp at level 0, +0.3 at level 1
constexpr int NegativeCritRune = 32;   // -0.1 CriticalChance

// Small unit, hero, equipment, rune, talent and boss tables with the values the cases below rely on.
void UseStatTables(World& w) {
  // The hero's own row is all zero, so whatever hit points or damage a hero shows must come from a
  // line-up unit and the hero row's modifiers.
  w.Rows<UnitStatConfig>("items", Json::array({UnitRow(Unit, 100, 10), UnitRow(StrongUnit, 200, 20),
                                               UnitRow(Hero, 0, 0), UnitRow(Boss, 1000, 50)}));
  w.Rows<HeroDataConfig>("items", Json::array({{{"unitId", Hero}, {"hpMod", 6.0}, {"damageMod", 3.0}}}));
  w.Edit<EquipmentDataConfig>([](Json& t) {
    auto option = [](int id, StatType stat, float base, float step) {
      return Json{{"id", id}, {"statType", static_cast<int>(stat)}, {"baseValue", base}, {"stepValue", step}};
    };
    // Options 101 and 102 give the same stat on purpose: they show that two bonuses from one item
    // multiply instead of adding up.
    t["eqmOptList"] =
        Json::array({option(101, StatType::Hp, 0.1f, 0), option(102, StatType::Hp, 0.1f, 0),
                     option(201, StatType::Hp, 0.5f, 0.25f), option(202, StatType::CriticalChance, 0.1f, 0)});
    auto item = [](int id, std::vector<int> hero, std::vector<int> passive) {
      return Json{{"id", id}, {"rarity", 0}, {"eqmType", 1}, {"heroOpts", hero}, {"passiveOpts", passive}};
    };
    // The second item names option 999, which is not in the list above, so its lookup fails while
    // the item itself is found.
    t["items"] = Json::array({item(TwoHpOptionsItem, {201, 202}, {101, 102}), item(MissingOptionItem, {}, {999})});
  });
  // A rune level is a zero-based index into "accumulate": level 0 of the Hp rune reads 0.2 and
  // level 1 reads 0.3.
  w.Edit<RuneDataConfig>([](Json& t) {
    t["OptList"] =
        Json::array({{{"id", 301}, {"stat", static_cast<int>(StatType::Hp)}, {"accumulate", {0.2f, 0.3f}}},
                     {{"id", 302}, {"stat", static_cast<int>(StatType::CriticalChance)}, {"accumulate", {-0.1f}}}});
    t["items"] = Json::array(
        {{{"id", HpRune}, {"rarity", 0}, {"opts", {301}}}, {{"id", NegativeCritRune}, {"rarity", 0}, {"opts", {302}}}});
  });
  // Talent levels count from one, unlike rune levels: level 2 of node 1 reads its second value,
  // 0.2, and level 0 has no value yet. Nodes 2 and 3 carry switches instead of amounts.
  w.Rows<TalentDataConfig>("items", Json::array({TalentNode(1, StatType::Damage, {0.1f, 0.2f}),
                                                 TalentNode(2, StatType::SkipTimeline, {1.0f}),
                                                 TalentNode(3, StatType::BattleReset, {1.0f})}));
  w.Edit<BossDataConfig>([](Json& t) {
    t["items"] = Json::array({{{"age", 1},
                               {"bossId", Boss},
                               {"scaleDamage", 2.0},
                               {"scaleHealth", 3.0},
                               {"projectileBossData", Json::array()}}});
  });
  w.Load();
  // The order matters, because hero stats are built from the first unit of the line-up.
  w.User().CurrentUnits = {{Unit, true}, {StrongUnit, false}};
}

}  // namespace

// Neutral depends on how a stat combines: 1 for a stat that is multiplied, 0 for one that is
// added. Either leaves the base unchanged, so the final table equals the base table entry by
// entry.
TEST(StatHelperBonus, APlayerWithoutBonusesGetsNeutralValuesAndBaseStats) {
  World w;
  UseStatTables(w);
  EXPECT_TRUE(StatHelper::GetAllBonusStat()->empty());
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.0f);
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::CriticalChance), 0.0f);
  StatDictionary final = StatHelper::GetFinalStat(Unit, true, false);
  StatDictionary base = DesignTableOf<UnitStatConfig>().GetBaseUnitStat(Unit);
  EXPECT_EQ(final, base);
  EXPECT_EQ(final.size(), 23u);
}

// A multiplied stat starts at 1 and takes a factor of 1 + bonus from each source: 1.1 * 1.1 =
// 1.21, and with the rune 1.21 * 1.2 = 1.452. An additive stat starts at 0 and sums its bonuses,
// except when the running value is negative.
TEST(StatHelperBonus, SourcesCombineByTheRuleOfEachStat) {
  struct Case {
    const char* name;
    std::function<void(UserInfo&)> give;
    StatType stat;
    float expected;
  };
  const Case cases[] = {
      {"two +0.1 options multiply",
       [](UserInfo& u) { u.OwnedEquipments().Set(TwoHpOptionsItem, EqmData(0, 0, false)); }, StatType::Hp, 1.21f},
      {"then a +0.2 rune",
       [](UserInfo& u) {
         u.OwnedEquipments().Set(TwoHpOptionsItem, EqmData(0, 0, false));
         u.CurrentRunes.Set(HpRune, RuneData(0, 0));
       },
       StatType::Hp, 1.452f},
      {"a rune level picks its value", [](UserInfo& u) { u.CurrentRunes.Set(HpRune, RuneData(0, 1)); }, StatType::Hp,
       1.3f},
      {"bought bonuses of an additive stat add", [](UserInfo& u) { u.IAPBonus.Set(StatType::BonusCoinGained, 0.25f); },
       StatType::BonusCoinGained, 0.25f},
      {"a negative running value is replaced",
       [](UserInfo& u) {
         // The rune is combined before the bought bonus and leaves -0.1. A plain sum would then
         // give 0.2; the expected 0.3 shows that the next source overwrites a value below zero.
         u.CurrentRunes.Set(NegativeCritRune, RuneData(0, 0));
         u.IAPBonus.Set(StatType::CriticalChance, 0.3f);
       },
       StatType::CriticalChance, 0.3f},
      {"a talent at level 2 multiplies", [](UserInfo& u) { u.TalentData.Set(1, TalentNodeData(0, 2)); },
       StatType::Damage, 1.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new World for each case keeps the records and cached bonuses of one case out of the next.
    World w;
    UseStatTables(w);
    c.give(w.User());
    EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(c.stat), c.expected);
  }
}

TEST(StatHelperBonus, PlayerUnitsMultiplyTheirBaseByTheCombinedBonusOrAddItToAChance) {
  World w;
  UseStatTables(w);
  w.User().OwnedEquipments().Set(TwoHpOptionsItem, EqmData(0, 0, false));
  w.User().IAPBonus.Set(StatType::CriticalChance, 0.3f);
  StatDictionary stats = StatHelper::GetFinalStat(Unit, true, false);
  EXPECT_FLOAT_EQ(stats[StatType::Hp], 100 * 1.21f);
  // No source gives Damage here, so the base of 10 comes through exactly and needs no tolerance.
  EXPECT_EQ(stats[StatType::Damage], 10.0f);
  // An additive stat (a chance) adds the bonus to its base, here 0.
  EXPECT_FLOAT_EQ(stats[StatType::CriticalChance], 0.3f);
  EXPECT_FLOAT_EQ(StatHelper::GetFinalStatValue(Unit, StatType::Hp), 121.0f);
}

// The item is worn but not entered as owned, so its two passive options do not count for ordinary
// units. Its hero option is reported separately, as the factor 1 + 0.5 = 1.5.
TEST(StatHelperBonus, HeroEquipmentIsLeftOutOfTheCombinedBonus) {
  World w;
  UseStatTables(w);
  w.User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, TwoHpOptionsItem);
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.0f);
  EXPECT_FLOAT_EQ(StatHelper::GetBonusStatHeroFromEquipment()->at(StatType::Hp), 1.5f);
}

// The factor stays 1 up to timeline 4 and grows by 1.2 for each timeline after it: 1.2 at 5 and
// 1.2 * 1.2 = 1.44 at 6. Only hit points and damage are expected to follow it.
TEST(StatHelperEnemy, ScalingAppliesFromTimelineFourInSinglePrecision) {
  struct Case {
    int timeline;
    bool canScale;
    float factor;
  };
  const Case cases[] = {{3, true, 1.0f}, {4, true, 1.0f}, {5, true, 1.2f}, {6, true, 1.44f}, {6, false, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeline);
    World w;
    UseStatTables(w);
    w.User().CurrentTimeLine = c.timeline;
    w.User().IAPBonus.Set(StatType::Hp, 1.0f);  // bonuses never reach enemies
    StatDictionary stats = StatHelper::GetFinalStat(Unit, false, c.canScale);
    // The comparison is exact, so the product has to be computed in float; a double intermediate
    // could round to another value.
    EXPECT_EQ(stats[StatType::Hp], 100 * c.factor);
    EXPECT_EQ(stats[StatType::Damage], 10 * c.factor);
    EXPECT_EQ(stats[StatType::MoveSpeed], 1.5f);
    // GetMultiplierStatEnemy takes only the timeline and knows nothing of canScale, so the case
    // with scaling switched off cannot be compared with it.
    if (c.canScale) {
      EXPECT_EQ(StatHelper::GetMultiplierStatEnemy(c.timeline), c.factor);
    }
  }
}

TEST(StatHelperDamage, TheCriticalRollUsesTheEngineRandomSource) {
  struct Case {
    const char* name;
    bool withCriticalDamage;
    bool targetIsPlayer;
    GameState state;
    float roll;
    float expected;
  };
  const Case cases[] = {
      {"roll below the chance", true, false, GameState::Battle, 0.1f, 225.0f},
      {"roll at the chance", true, false, GameState::Battle, 0.2f, 100.0f},
      {"roll above the chance", true, false, GameState::Battle, 0.9f, 100.0f},
      {"no critical damage entry", false, false, GameState::Battle, 0.0f, 100.0f},
      {"player-side target", true, true, GameState::Battle, 0.0f, 100.0f},
      {"monster event", true, false, GameState::Monster, 0.0f, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    UseStatTables(w);
    w.gameState = c.state;
    w.User().IAPBonus.Set(StatType::CriticalChance, 0.2f);
    if (c.withCriticalDamage) w.User().IAPBonus.Set(StatType::CriticalDamage, 0.5f);
    // Scripting the next float makes the outcome repeatable.
    w.engine.random().ScriptFloats({c.roll});
    EXPECT_EQ(StatHelper::GetFinalDamage(100, c.targetIsPlayer), c.expected);
  }
}

TEST(StatHelperDamage, WithoutACriticalChanceNoRollIsDrawn) {
  World w;
  UseStatTables(w);
  w.User().IAPBonus.Set(StatType::CriticalDamage, 0.5f);
  // A roll of 0 is the most favourable one. It stays in the script, which shows that a zero chance
  // ends the calculation before the random source is touched and leaves the sequence for other
  // users as it was.
  w.engine.random().ScriptFloats({0.0f});
  EXPECT_EQ(StatHelper::GetFinalDamage(100, false), 100.0f);
  EXPECT_TRUE(w.engine.random().HasScript());
}

// Having the node in the record is enough for a switch, even at level 0, where an ordinary talent
// adds nothing. Node 3 exists in the table but is not learnt, so its switch stays off.
TEST(StatHelperSwitches, ATalentNodeTurnsItsSwitchOnAtLevelZero) {
  World w;
  UseStatTables(w);
  EXPECT_FALSE(StatHelper::IsSkipTimelineActive());
  // The check above has already filled the cache, and writing TalentData directly does not clear
  // it.
  StatHelper::ResetCache();
  w.User().TalentData.Set(2, TalentNodeData(1, 0));
  EXPECT_TRUE(StatHelper::IsSkipTimelineActive());
  EXPECT_FALSE(StatHelper::IsBattleResetActive());
  EXPECT_FALSE(StatHelper::IsSkipZombieActive());
  EXPECT_FALSE(StatHelper::IsSkipBossActive());
}

// Hero stats are the first unit's stats times the hero row: 100 * 6 = 600 hit points and 10 * 3 =
// 30 damage. Worn equipment multiplies that result.
TEST(StatHelperHero, HitPointsFollowTheFirstLineUpUnitAndTheHeroEquipmentAppliesOnTop) {
  World w;
  UseStatTables(w);
  EXPECT_EQ(StatHelper::GetFinalStatHero(Hero)[StatType::Hp], 600.0f);
  EXPECT_EQ(StatHelper::GetFinalStatHero(Hero)[StatType::Damage], 30.0f);

  // No reset is needed after this change: the line-up is read at each call, while only the bonuses
  // are cached.
  w.User().CurrentUnits = {{StrongUnit, true}, {Unit, false}};
  EXPECT_EQ(StatHelper::GetFinalStatHero(Hero)[StatType::Hp], 1200.0f);

  w.User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, TwoHpOptionsItem);
  w.User().OutfittedEquipments().Set(EqmSlotType::Ring, 0);  // an empty slot
  StatHelper::ResetCache();
  StatDictionary stats = StatHelper::GetFinalStatHero(Hero);
  // StrongUnit gives 200 * 6 = 1200, and the worn item's hero option raises it by 1.5 to 1800.
  EXPECT_EQ(stats[StatType::Hp], 1800.0f);
  // An additive stat of 0 is replaced by the equipment's sum.
  EXPECT_FLOAT_EQ(stats[StatType::CriticalChance], 0.1f);
}

TEST(StatHelperBoss, BossAndChildUnitsScaleOnlyHitPointsAndDamage) {
  World w;
  UseStatTables(w);
  // This bonus would double the hit points of a player unit; the results below show that neither
  // the boss nor the child unit receives it.
  w.User().IAPBonus.Set(StatType::Hp, 1.0f);
  // The index selects the boss row with age 1, whose scales give 1000 * 3 hit points and 50 * 2
  // damage.
  w.User().curBossAgeIndex = 1;
  StatDictionary boss = StatHelper::GetFinalStatBoss(Boss);
  EXPECT_EQ(boss[StatType::Hp], 3000.0f);
  EXPECT_EQ(boss[StatType::Damage], 100.0f);
  EXPECT_EQ(boss[StatType::AtkRange], 2.0f);
  StatDictionary child = StatHelper::GetFinalStatChildUnit(Unit, 1.5f);
  EXPECT_EQ(child[StatType::Hp], 150.0f);
  EXPECT_EQ(child[StatType::Damage], 15.0f);
  EXPECT_EQ(child[StatType::AtkSpeed], 1.0f);
}

TEST(StatHelperCache, ANewBonusShowsOnlyAfterResetAndHandedOutTablesStayValid) {
  World w;
  UseStatTables(w);
  // Holding this table across the reset lets the checks below tell a rebuilt table from the old
  // one and show that clearing the cache does not invalidate a table already handed out.
  SharedStatDictionary before = StatHelper::GetAllBonusStat();
  w.User().CurrentRunes.Set(HpRune, RuneData(0, 0));
  EXPECT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.0f);
  EXPECT_EQ(StatHelper::GetAllBonusStat(), before);

  StatHelper::ResetCache();
  EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.2f);
  EXPECT_NE(StatHelper::GetAllBonusStat(), before);
  EXPECT_TRUE(before->empty());  // the old holder still reads its own table

  // A bought bonus clears the caches itself.
  w.User().UpdateStatBonus(StatType::Hp, 1.0f);
  // The rune and the purchase multiply: 1.2 * (1 + 1) = 2.4.
  EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 2.4f);
}

TEST(StatHelperCache, AFailedBuildLeavesNoCachedTable) {
  World w;
  UseStatTables(w);
  w.User().CurrentRunes.Set(HpRune, RuneData(0, 5));  // past the option's values
  engine::LogCapture log;
  EXPECT_THROW(StatHelper::GetAllBonusStat(), std::out_of_range);
  EXPECT_TRUE(log.Contains("Level out of index Stat"));
  // There is deliberately no ResetCache after the correction. The right value can appear only if
  // the build that threw stored nothing, not even a partial table.
  w.User().CurrentRunes.Set(HpRune, RuneData(0, 1));
  EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.3f);
}

TEST(StatHelperMissingRows, ARowTheTablesLackAddsNothingAndIsLoggedOnce) {
  World w;
  UseStatTables(w);
  engine::LogCapture log;
  w.User().OwnedEquipments().Set(777, EqmData(0, 0, false));                // an item the table lacks
  w.User().OwnedEquipments().Set(MissingOptionItem, EqmData(0, 0, false));  // an option the table lacks
  w.User().OutfittedEquipments().Set(EqmSlotType::Armor, 777);
  w.User().CurrentRunes.Set(888, RuneData(0, 0));
  w.User().CurrentRunes.Set(HpRune, RuneData(0, 0));
  // The second pass rebuilds everything and meets the same missing rows again, so the error count
  // shows that the once-only logging outlives a cache reset.
  for (int i = 0; i < 2; ++i) {
    StatHelper::ResetCache();
    EXPECT_FLOAT_EQ(StatHelper::GetMultiplierStat(StatType::Hp), 1.2f);
    EXPECT_TRUE(StatHelper::GetBonusStatHeroFromEquipment()->empty());
    // Without a hero row the hero copies the first unit; without a boss row the boss keeps its base stats.
    EXPECT_FLOAT_EQ(StatHelper::GetFinalStatHero(Unit)[StatType::Hp], 120.0f);
    // No boss age was chosen, so the lookup uses age 0, which has no row. The rune's bonus does
    // not reach the boss either.
    EXPECT_EQ(StatHelper::GetFinalStatBoss(Boss)[StatType::Hp], 1000.0f);
  }
  // One error each for item 777, the option of item 12, rune 888, the hero row and the boss row.
  // Item 777 is both owned and worn but is still reported once.
  EXPECT_EQ(log.Count(engine::LogType::Error), 5);
  EXPECT_TRUE(log.Contains("equipment item 777"));
  EXPECT_TRUE(log.Contains("option of equipment item 12"));
  EXPECT_TRUE(log.Contains("rune 888"));
  EXPECT_TRUE(log.Contains("hero 1"));
  EXPECT_TRUE(log.Contains("boss of Boss-dungeon age 0"));
}
