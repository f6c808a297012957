/*
 * Checks the row of unit buttons in a battle: a unit is bought with food, appears beside the base
 * and may carry a one-time buff. The fixture starts a battle and takes the player's first current
 * unit and its price from the design table, so the tests hold for whatever the price is. SetFood
 * changes the balance and posts the refresh that the buttons wait for, and Tap clicks and lets two
 * frames pass so the spawn can finish.
 */
#include <gtest/gtest.h>

#include "ModesWorld.h"
#include "battle/CharacterLogic/BaseCharacterController.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "modes/HeroUI/HeroUI.h"
#include "rules/GameData/DesignTableOf.h"

namespace modes_test {
namespace {

class HeroUITest : public ::testing::Test {
 protected:
  // `world` is declared before the other members and so is complete when this body runs.
  HeroUITest() {
    screen = world.StartBattle();
    unitId = world.User().CurrentUnits.begin()->first;
    cost = DesignTableOf<UnitStatConfig>().GetCostFood(unitId);
  }
  HeroUI* First() const { return screen->heroUIList[0]; }
  void SetFood(std::int64_t food) {
    world.User().SetResource(ResourceID::Food, food);
    // Writing the resource alone doesn't stand for a refresh; the post makes the buttons compare
    // price and food again.
    NotificationCenter::Instance().Post(NT::UpdateGamePlayUI);
  }
  bool Playing(std::string_view id) const {
    for (const auto& sound : SoundManager::Instance()->playingAudioSources())
      if (sound.soundInfo.id == id && sound.audioSource) return true;
    return false;
  }
  std::size_t PlayerUnits() const { return world.Services().playerList.size() - 1; }  // less the base
  void Tap() {
    First()->spawnHeroButton->Click();
    world.Step(2);
  }

  ModesWorld world;
  BattleScene* screen = nullptr;
  int unitId = 0;
  int cost = 0;
};

TEST_F(HeroUITest, TheButtonIsReadyExactlyWhenTheFoodCoversTheCost) {
  // The case below the price uses cost - 1, which must remain a positive amount of food.
  ASSERT_GT(cost, 1);
  struct Case {
    std::int64_t food;
    bool ready;
  };
  // Exactly the price is enough, one less is not. The last case checks that a button that turned
  // grey recovers.
  for (Case c : {Case{cost, true}, Case{cost - 1, false}, Case{cost + 5, true}}) {
    SetFood(c.food);
    EXPECT_EQ(First()->spawnHeroButton->interactable, c.ready) << c.food;
    EXPECT_EQ(First()->spawnHeroButton->image()->sprite.name, c.ready ? "sprite-ui-btn-blue" : "sprite-ui-btn-grey");
    EXPECT_EQ(First()->resourceText->text, std::to_string(cost));
    EXPECT_EQ(First()->resourceText->color, c.ready ? engine::Color::white() : engine::Color(1, 0, 0, 1));
  }
  // The locked units of the age have no button.
  EXPECT_FALSE(screen->heroUIList[1]->gameObject()->activeSelf());
}

TEST_F(HeroUITest, ATapPaysSpawnsNextToTheBaseAndRefreshesTheRow) {
  SetFood(cost);
  const int spentBefore = world.Services().foodSpend;
  PostCounter refreshes{std::string(NT::UpdateGamePlayUI)};
  Tap();
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 0);
  EXPECT_EQ(world.Services().foodSpend, spentBefore + cost);
  ASSERT_EQ(PlayerUnits(), 1u);
  EXPECT_EQ(world.Services().playerList.back()->UnitId(), unitId);
  // At least one refresh is required, not exactly one, so further posts don't break the test.
  EXPECT_GE(refreshes.count, 1);
  EXPECT_FALSE(First()->spawnHeroButton->interactable);
  EXPECT_TRUE(world.User().Tutorial.IsComplete(SoftTutorialType::FirstUnit));
}

TEST_F(HeroUITest, ABuffGoesToTheNextSpawnOnlyWithItsSound) {
  // Pays for exactly three spawns: a plain one as the measure, a buffed one and a plain one again.
  SetFood(3 * cost);
  Tap();
  const float plainDamage = world.Services().playerList.back()->GetStatValue(StatType::Damage);
  NotificationCenter::Instance().Post(
      NT::UpdateBuffBehaviour, Hashtable{{HashTableData::BuffBehaviour, true}, {HashTableData::BuffPercent, 0.5f}});
  EXPECT_TRUE(screen->heroUIList[0]->isBuff());
  // Clicked directly and not through Tap, so that the sound is looked for before any frame passes.
  First()->spawnHeroButton->Click();
  EXPECT_TRUE(Playing("buff_skill"));
  world.Step(2);
  // A buff of 0.5 adds half: 100 damage would become 150. The next spawn must be back at the plain
  // value.
  EXPECT_FLOAT_EQ(world.Services().playerList.back()->GetStatValue(StatType::Damage), plainDamage * 1.5f);
  EXPECT_FALSE(First()->isBuff());
  Tap();
  EXPECT_FLOAT_EQ(world.Services().playerList.back()->GetStatValue(StatType::Damage), plainDamage);
  EXPECT_EQ(PlayerUnits(), 3u);
}

TEST_F(HeroUITest, ATapAfterTheBattleIsDecidedIsFree) {
  SetFood(cost);
  world.SetState(GameState::EndGame);
  Tap();
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), cost);
  EXPECT_EQ(PlayerUnits(), 0u);
}

// Two taps before the buttons refresh: only the food at hand is spent, never below 0.
TEST_F(HeroUITest, TwoQuickTapsPayAndSpawnOnlyWhatTheFoodCovers) {
  SetFood(cost);
  First()->spawnHeroButton->Click();
  // Forces the second click through the button's own guard, so the food check on payment has to
  // stop it.
  First()->spawnHeroButton->interactable = true;  // as a stale button still would be
  First()->spawnHeroButton->Click();
  world.Step(2);
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 0);
  EXPECT_EQ(PlayerUnits(), 1u);
}

TEST_F(HeroUITest, ATapBeforeThePlayerBaseStandsDoesNothing) {
  SetFood(cost);
  world.Services().playerTower.Reset();
  Tap();
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), cost);
  // Only the handle to the base was cleared; the base itself is still in the list, which makes the
  // one entry.
  EXPECT_EQ(world.Services().playerList.size(), 1u);
}

}  // namespace
}  // namespace modes_test
