/*
 * Checks the button that calls the equipped hero into a battle: when it shows, where the hero
 * appears and when a tap uses it up. The tests equip a hero in a ModesWorld, start a battle, click
 * and step frames until a special unit turns up among the player's units. Equipping comes before
 * StartBattle, because the button takes its hero from the user's data as a battle begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModesWorld.h"
#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/ui/Image.h"
#include "modes/HeroUI/HeroSpawnButton.h"

namespace modes_test {
namespace {

constexpr int Aric = 3000001, Lyra = 3000002;

HeroSpawnButton* Button(BattleScene* screen) { return screen->heroSpawnButton->GetComponent<HeroSpawnButton>(); }

bool Shown(const HeroSpawnButton* button) { return button->gameObject()->activeInHierarchy(); }

// The heroes on the field: the player's special units.
std::vector<BaseCharacterController*> Heroes(ModesWorld& world) {
  std::vector<BaseCharacterController*> heroes;
  // Entries can be empty handles, so each is tested before it is asked for its kind.
  for (const auto& unit : world.Services().playerList)
    if (unit && unit->IsSpecialUnit()) heroes.push_back(unit.Get());
  return heroes;
}

// Passes through EndGame to Lobby, then steps two frames so that the change is processed before
// another battle starts.
void EndBattle(ModesWorld& world) {
  world.SetState(GameState::EndGame);
  world.SetState(GameState::Lobby);
  world.Step(2);
}

void EquipHero(ModesWorld& world, int heroId) {
  world.User().AddHero(heroId);
  world.User().EquipHeroToBattle(heroId);
}

TEST(HeroSpawnButtonTest, WithoutABattleHeroTheButtonHides) {
  ModesWorld world;
  HeroSpawnButton* button = Button(world.StartBattle());
  EXPECT_FALSE(Shown(button));
  EXPECT_EQ(button->heroId(), 0);
}

TEST(HeroSpawnButtonTest, TwoQuickTapsCallOneHeroInFrontOfTheBase) {
  ModesWorld world;
  EquipHero(world, Aric);
  HeroSpawnButton* button = Button(world.StartBattle());
  ASSERT_TRUE(Shown(button));
  EXPECT_FALSE(button->goAd->activeSelf());
  EXPECT_FALSE(button->goSale->activeSelf());
  EXPECT_TRUE(button->spawnHeroButton->interactable);
  EXPECT_EQ(button->spawnHeroButton->image()->sprite.name, "sprite_ui_hero_spawn_3000001");

  ASSERT_TRUE(button->spawnHeroButton->Click());
  // The result is left unchecked, because this second click may be refused; what counts is that
  // one hero results.
  button->spawnHeroButton->Click();
  ASSERT_TRUE(world.engine.StepUntil([&] { return !Heroes(world).empty(); }, 10));
  // Gives a wrongly called second hero time to appear before the heroes are counted.
  world.Step(3);
  ASSERT_EQ(Heroes(world).size(), 1u);
  BaseCharacterController* hero = Heroes(world)[0];
  EXPECT_EQ(hero->UnitId(), Aric);
  EXPECT_TRUE(hero->IsPlayer());
  EXPECT_FALSE(button->spawnHeroButton->interactable);
  EXPECT_TRUE(button->isSpawned());
}

TEST(HeroSpawnButtonTest, TheHeroStandsExactlyAtTheBasePlusTwoAndAHalf) {
  ModesWorld world;
  EquipHero(world, Aric);
  HeroSpawnButton* button = Button(world.StartBattle());
  const engine::Vector3 base = world.Services().playerTower->transform()->position();
  button->spawnHeroButton->Click();
  ASSERT_TRUE(world.engine.StepUntil([&] { return !Heroes(world).empty(); }, 10));
  // The offset is 2 along x and 0.5 along y from the base, compared exactly and without tolerance.
  EXPECT_EQ(Heroes(world)[0]->transform()->position(), (base + engine::Vector3{2, 0.5f, 0}));
}

// Two taps call no hero but differ in what they cost. Without a base the button stays unspent;
// after EndGame the tap marks it as spent.
TEST(HeroSpawnButtonTest, ATapAfterTheEndSpendsTheButtonAndATapBeforeTheBaseStandsDoesNot) {
  ModesWorld world;
  EquipHero(world, Aric);
  BattleScene* screen = world.StartBattle();
  HeroSpawnButton* button = Button(screen);

  // The player's base is placed over the first frames of a battle; a tap before then has nowhere to call to.
  engine::Handle<TowerController> tower = world.Services().playerTower;
  world.Services().playerTower = {};
  button->spawnHeroButton->Click();
  world.Step(3);
  EXPECT_FALSE(button->isSpawned());
  EXPECT_TRUE(Heroes(world).empty());
  world.Services().playerTower = tower;

  world.SetState(GameState::EndGame);
  ASSERT_TRUE(button->spawnHeroButton->Click());
  world.Step(3);
  EXPECT_TRUE(button->isSpawned());
  EXPECT_TRUE(Heroes(world).empty());
}

TEST(HeroSpawnButtonTest, AFailedCallLeavesTheButtonUsable) {
  ModesWorld world;
  constexpr int Unknown = 3999999;  // no unit row, no figure, no icon
  EquipHero(world, Unknown);
  HeroSpawnButton* button = Button(world.StartBattle());
  ASSERT_TRUE(Shown(button));
  // Has to exist before the click, since it is there to catch what the failed call logs.
  engine::LogCapture log;
  ASSERT_TRUE(button->spawnHeroButton->Click());
  world.Step(3);
  EXPECT_TRUE(Heroes(world).empty());
  EXPECT_FALSE(button->isSpawned());
  // Spending the button must depend on a successful call; otherwise a failure would cost the
  // player the hero for this battle.
  EXPECT_TRUE(button->spawnHeroButton->interactable);
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "no object template"));
}

// The same button object serves three battles, so hero, spent flag and icon must be renewed at
// each start. Aric is replaced by Lyra, and with no hero equipped the button hides again.
TEST(HeroSpawnButtonTest, TheNextBattleReadsTheBattleHeroAgain) {
  ModesWorld world;
  EquipHero(world, Aric);
  HeroSpawnButton* button = Button(world.StartBattle());
  button->spawnHeroButton->Click();
  world.Step(3);
  ASSERT_TRUE(button->isSpawned());
  EndBattle(world);

  EquipHero(world, Lyra);
  world.StartBattle();
  EXPECT_EQ(button->heroId(), Lyra);
  EXPECT_FALSE(button->isSpawned());
  EXPECT_TRUE(button->spawnHeroButton->interactable);
  EXPECT_EQ(button->spawnHeroButton->image()->sprite.name, "sprite_ui_hero_spawn_3000002");
  button->spawnHeroButton->Click();
  ASSERT_TRUE(world.engine.StepUntil([&] { return !Heroes(world).empty(); }, 10));
  EXPECT_EQ(Heroes(world)[0]->UnitId(), Lyra);

  EndBattle(world);
  world.User().RemoveHeroFromBattle(Lyra);
  world.StartBattle();
  EXPECT_FALSE(Shown(button));
}

}  // namespace
}  // namespace modes_test
