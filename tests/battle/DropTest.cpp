/*
 * Checks what units pay when they die or are recovered: coins, event coins and food, with the
 * bonuses, the random doubling and the icon that flies to a counter. The fixture adds four units
 * with different food costs, so a food balance tells which unit's price was used. The tests spawn
 * held units, start a drop as a task and compare the user's balances with the posted resource
 * tables and the effects shown. Rolls have to be scripted before the drop that uses them, and a
 * counter's posts add up over the whole test.
 */
#include <gtest/gtest.h>

#include "UnitWorld.h"
#include "core/Data/DesignTableOf.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Camera.h"
#include "rules/Stat/StatHelper.h"

namespace unit_test {
namespace {

constexpr int kRaider = 914001;      // drops 7 coins, costs 5 food
constexpr int kPricey = 914002;      // costs 7 food
constexpr int kLineUp = 914003;      // costs 9 food: prices the extra food of a campaign battle
constexpr int kEventFirst = 914004;  // costs 11 food: the monster event's first unit

class DropTest : public ::testing::Test {
 protected:
  // The names in missing are passed to the world before anything loads, so a derived fixture can
  // take an icon away and still use the rest of the set-up.
  explicit DropTest(std::set<std::string> missing = {}) : world(std::move(missing)) {
    Json pricey = UnitRow(kPricey, 100, 10);
    pricey["costFood"] = 7;
    Json lineUp = UnitRow(kLineUp, 100, 10);
    lineUp["costFood"] = 9;
    Json eventFirst = UnitRow(kEventFirst, 100, 10);
    eventFirst["costFood"] = 11;
    world.AddRows(UnitStatConfig::AssetKey, {UnitRow(kRaider, 100, 10), pricey, lineUp, eventFirst});
    world.Load();
    for (int id : {kRaider, kPricey, kLineUp, kEventFirst}) world.Register(id, UnitKind::Melee);
    UserInfo& user = world.User();
    // The campaign line-up is emptied first so that kLineUp becomes its first unit; extra food in
    // a campaign battle is then worth 9, whatever units the user had before.
    user.CurrentUnits.clear();
    user.CurrentUnits.Set(kLineUp, true);
    Player::CurrentUserEvent().CurrentUnits.Set(kEventFirst, true);
    user.BattleCount = 10;  // quests are open
    // Drops fly to the counters under the main camera.
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    world.SetState(GameState::Battle);
  }

  // Places the player's unit at x -3 and an enemy at x 3. The cooldown, with the stun of a
  // player's unit or the freeze of an enemy, holds the unit for longer than a test runs, so the
  // drops under test are the ones the test starts.
  BaseCharacterController* Unit(int unitId, bool isPlayer) {
    BaseCharacterController* unit = world.Spawn(unitId, isPlayer, {isPlayer ? -3.0f : 3.0f, 0, 0});
    unit->AttackCoolDown = 1000;
    (isPlayer ? unit->StunDuration : unit->FreezeDuration) = 1000;
    return unit;
  }
  std::int64_t Balance(ResourceID id) { return world.User().GetResource(id); }
  // Runs a drop until its icon has reached its counter.
  void Fly(engine::Task<> drop, PostCounter& posts, int expected = 1) {
    // The count covers all posts since the counter was made, not just those of this drop. A second
    // drop on the same counter has to ask for 2, or the wait would end before its icon has
    // arrived.
    drop.Forget();
    ASSERT_TRUE(world.engine.StepUntil([&] { return posts.count >= expected; }, 300));
  }

  UnitWorld world;
};

// A roll below ExtraCoinDrop doubles the coins. With a chance of 0.5 the scripted 0.7 leaves them
// alone and 0.2 doubles them.
TEST_F(DropTest, ADeadEnemysCoinsCarryTheBonusAndMayBeDoubled) {
  world.User().IAPBonus.Set(StatType::BonusCoinGained, 0.5f);
  world.User().CurrentQuest = QuestData(1, QuestType::CollectGold, 100, 0);
  BaseCharacterController* enemy = Unit(kRaider, false);
  enemy->FinalStat.Set(StatType::ExtraCoinDrop, 0.5f);
  PostCounter posts{std::string(NT::UpdateResource)};

  world.engine.random().ScriptFloats({0.7f});  // no double
  Fly(enemy->DropGold(0), posts);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 10);  // 7 x 1.5, truncated
  EXPECT_EQ(world.User().CurrentQuest.progress, 10);
  const Hashtable& first = posts.tables.at(0);
  EXPECT_EQ(first.Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::CoinInGame));
  EXPECT_EQ(first.Get<std::int64_t>(HashTableData::PreValue), 0);
  EXPECT_EQ(first.Get<std::int64_t>(HashTableData::TargetValue), 10);
  EXPECT_EQ(world.Shown("drop_gold_item"), 1);

  world.engine.random().ScriptFloats({0.2f});  // doubled
  Fly(enemy->DropGold(0), posts, 2);
  // The bonus is applied and truncated before the doubling: 7 x 1.5 gives 10, twice that is 20,
  // and 10 + 20 = 30. Doubling first would pay 21 and end at 31.
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 30);
  EXPECT_EQ(world.Shown("vfx_coin"), 1);
  EXPECT_EQ(posts.tables.at(1).Get<std::int64_t>(HashTableData::PreValue), 10);
  EXPECT_EQ(posts.tables.at(1).Get<std::int64_t>(HashTableData::TargetValue), 30);
}

// An amount passed in still gets the coin bonus, 7 x 1.5 = 10 after truncation, but the quest
// advances by the bare 7. A drop of the unit's own value advances it by the 10 that were paid.
TEST_F(DropTest, ABasesCoinsCountTheirOwnAmountTowardsTheQuest) {
  world.User().IAPBonus.Set(StatType::BonusCoinGained, 0.5f);
  world.User().CurrentQuest = QuestData(1, QuestType::CollectGold, 100, 0);
  BaseCharacterController* enemy = Unit(kRaider, false);
  enemy->FinalStat.Set(StatType::ExtraCoinDrop, 1.0f);  // only a drop of the unit's own value may double
  PostCounter posts{std::string(NT::UpdateResource)};
  Fly(enemy->DropGold(7), posts);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 10);
  EXPECT_EQ(world.User().CurrentQuest.progress, 7);
}

// Every case tries all three drops on one unit, so a row also proves that the other drops pay
// nothing. In Battle an enemy's 7 coins come from DropGold alone; in Monster they come from
// DropMonsterCoin alone, or the balance would be 14.
TEST_F(DropTest, DropsPayOnlyOnTheirSideAndInTheirMode) {
  struct Case {
    GameState state;
    bool isPlayer;
    std::int64_t coins, food;
  };
  const Case cases[] = {
      {GameState::Battle, false, 7, 0},  {GameState::Battle, true, 0, 2},  {GameState::Zombie, false, 0, 0},
      {GameState::Monster, false, 7, 0}, {GameState::Monster, true, 0, 2}, {GameState::EndGame, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.isPlayer);
    // The previous case left its own state behind, so each unit is spawned in Battle and the state
    // under test is set only afterwards.
    world.SetState(GameState::Battle);
    BaseCharacterController* unit = Unit(kRaider, c.isPlayer);
    world.User().SetResource(ResourceID::CoinInGame, 0);
    world.User().SetResource(ResourceID::Food, 0);
    world.SetState(c.state);
    // The engine is not stepped before the balances are read, so the payment has to happen inside
    // the call, before the task waits for its icon.
    unit->DropGold(0).Forget();
    unit->DropMonsterCoin(0).Forget();
    unit->DropFoodByRecover(0.5f).Forget();
    EXPECT_EQ(Balance(ResourceID::CoinInGame), c.coins);
    EXPECT_EQ(Balance(ResourceID::Food), c.food);
  }
}

// Halves go to the even neighbour: 5 x 0.5 = 2.5 pays 2 and 7 x 0.5 = 3.5 pays 4. Truncation would
// pay 3 in the second case, and rounding halves up would pay 3 in the first. 7 x 0.3 = 2.1 is no
// tie and pays 2.
TEST_F(DropTest, RecoverRefundsPartOfTheFoodCostRoundedToEven) {
  struct Case {
    int unit;
    float percent;
    std::int64_t food;
  };
  const Case cases[] = {{kRaider, 0.5f, 2}, {kPricey, 0.5f, 4}, {kPricey, 0.3f, 2}, {kRaider, 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " at " << c.percent);
    world.User().SetResource(ResourceID::Food, 0);
    Unit(c.unit, true)->DropFoodByRecover(c.percent).Forget();
    EXPECT_EQ(Balance(ResourceID::Food), c.food);
  }
}

// A bonus of 1.0 doubles both kinds of drop: the unit's own 7 becomes 14, and an explicit 3
// becomes 6, which makes 20. The refund still posts Food as its resource; only its icon is the
// event's coin, hence three coins shown and no food item.
TEST_F(DropTest, TheMonsterEventPaysItsCoinsWithItsBonusAndShowsRefundsAsMonsterCoins) {
  world.SetState(GameState::Monster);
  world.User().IAPBonus.Set(StatType::BonusMonsterCoinGained, 1.0f);
  BaseCharacterController* enemy = Unit(kRaider, false);
  BaseCharacterController* player = Unit(kRaider, true);
  PostCounter posts{std::string(NT::UpdateResource)};
  Fly(enemy->DropMonsterCoin(0), posts);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 14);
  Fly(enemy->DropMonsterCoin(3), posts, 2);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 20);
  Fly(player->DropFoodByRecover(1), posts, 3);
  EXPECT_EQ(world.Shown("drop_monster_coin"), 3);
  EXPECT_EQ(world.Shown("drop_food_item"), 0);
  EXPECT_EQ(posts.tables.at(2).Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::Food));
}

TEST_F(DropTest, ExtraFoodIsPricedByTheModesFirstUnitAndPostsNoTarget) {
  struct Case {
    GameState state;
    std::int64_t food;
  };
  // The Zombie and Boss stages of the shipped dungeon table start with these units.
  world.User().curZombieAgeIndex = 1;
  // Stage numbers start at 1 while modeData starts at 0, so stage 1 is priced by modeData[0] in
  // the cases below.
  world.User().curBossAgeIndex = 1;
  const auto& dungeons = DesignTableOf<DungeonConfig>().items;
  const auto& units = DesignTableOf<UnitStatConfig>();
  const Case cases[] = {
      {GameState::Battle, 9},
      {GameState::Monster, 11},
      {GameState::Zombie, units.GetCostFood(dungeons[0].modeData[0].playerUnit.firstUnit)},
      {GameState::Boss, units.GetCostFood(dungeons[2].modeData[0].playerUnit.firstUnit)},
  };
  BaseCharacterController* enemy = Unit(kRaider, false);
  PostCounter posts{std::string(NT::UpdateResource)};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_GT(c.food, 0);
    world.SetState(c.state);
    world.User().SetResource(ResourceID::Food, 0);
    Fly(enemy->DropFoodByExtraFoodDrop(), posts, ++expected);
    EXPECT_EQ(Balance(ResourceID::Food), c.food);
    const Hashtable& table = posts.tables.back();
    EXPECT_EQ(table.Get<std::int64_t>(HashTableData::PreValue), 0);
    // The table has the balance before the payment but no target, so a receiver has to check for
    // the key before reading it.
    EXPECT_FALSE(table.ContainsKey(HashTableData::TargetValue));
  }
}

// The coin roll is drawn before the food roll, so the order of the scripted values matters. The
// food paid is the 9 of the line-up's first unit, not the 5 the dead enemy costs.
TEST_F(DropTest, ALuckyDeathDropsFoodAsWellAsCoins) {
  BaseCharacterController* enemy = Unit(kRaider, false);
  enemy->FinalStat.Set(StatType::ExtraFoodDrop, 0.5f);
  enemy->FinalStat.Set(StatType::ExtraCoinDrop, 0);
  world.engine.random().ScriptFloats({0.9f, 0.1f});  // the double-coin roll fails, the food roll succeeds
  enemy->CurrentHp = 0;
  world.Step(3);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 7);
  EXPECT_EQ(Balance(ResourceID::Food), 9);
  EXPECT_EQ(world.Shown("vfx_food"), 1);
  EXPECT_EQ(world.Shown("vfx_coin"), 0);
}

TEST_F(DropTest, ThePlayersDropBonusesMakeAnEnemysDeathLuckier) {
  world.User().IAPBonus.Set(StatType::ExtraCoinDrop, 0.5f);
  world.User().IAPBonus.Set(StatType::ExtraFoodDrop, 0.5f);
  // Without the reset, stats cached before the bonuses were set could still be served and the
  // rolls would miss the new chances.
  StatHelper::ResetCache();
  BaseCharacterController* enemy = Unit(kRaider, false);
  ASSERT_EQ(enemy->GetStatValue(StatType::ExtraCoinDrop), 0);  // its own table gives neither chance
  world.engine.random().ScriptFloats({0.4f, 0.4f});            // both rolls below the player's 0.5
  enemy->CurrentHp = 0;
  world.Step(3);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 14);
  EXPECT_EQ(Balance(ResourceID::Food), 9);
}

// The gold icon is the one asset this world lacks; the food icon still loads, which the second
// half of the test needs.
class DropWithoutIconTest : public DropTest {
 protected:
  DropWithoutIconTest() : DropTest({"drop_gold_item"}) {}
};

// Payment does not depend on the icon. The failed load is logged as an error and the 7 coins stay
// paid; a dropper destroyed right after the call leaves its 7 food paid and no icon shown.
TEST_F(DropWithoutIconTest, CoinsArePaidWhenTheIconCannotBeLoadedOrTheDropperIsGone) {
  engine::LogCapture log;
  BaseCharacterController* enemy = Unit(kRaider, false);
  enemy->DropGold(0).Forget();
  world.Step(3);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 7);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "drop_gold_item"));

  BaseCharacterController* player = Unit(kPricey, true);
  player->DropFoodByRecover(1).Forget();
  world.engine.scene().DestroyImmediate(player->gameObject());
  world.Step(3);
  EXPECT_EQ(Balance(ResourceID::Food), 7);
  EXPECT_EQ(world.Shown("drop_food_item"), 0);
}

}  // namespace
}  // namespace unit_test
