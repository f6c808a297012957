/*
 * Plays event battles on the real battle screen in a fresh world and checks how they are set up,
 * how a freeze runs, and how they settle. The tests share one path: write the event record, start
 * the battle with both bases standing, then drop one base to end it. The record and the user data
 * are global state read through the current player, so they must be written before the battle
 * starts. Ages in the record count from 1 while the design tables count from 0, so age 2 is looked
 * up as items[1].
 */
#include <gtest/gtest.h>

#include "ModesWorld.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "fixtures/DesignTables.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Scenes/MonsterBattleScene/MonsterBattleScene.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

namespace modes_test {
namespace {

constexpr int FramesPerSecond = 60;

// Returns a reference to the current player's record, so an assignment through it changes what the
// game reads next. Do not keep it across two worlds.
UserInfoEvent& Event() { return Player::CurrentUserEvent(); }

// Looks at the whole parent chain through activeInHierarchy, so a widget under a hidden parent
// counts as hidden. The widget must not be null.
bool Shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }

// What the event's battle page does: one more battle, the state Monster and the event battle screen pushed over the
// event home screen (a stand-in here); steps until both bases stand.
MonsterBattleScene* StartMonsterBattle(ModesWorld& world) {
  engine::SceneManager& scenes = *world.scenes;
  const std::string home(SceneName::MonsterHomeScene);
  if (!scenes.IsInStack(home)) {
    scenes.Register(home, [](engine::GameObject& root) { return root.AddComponent<StubScreen>(); });
    scenes.PushScreen(home);
  }
  world.User().BattleCount += 1;
  world.SetState(GameState::Monster);
  scenes.PushScreen(std::string(SceneName::MonsterBattleScene));
  // EXPECT is used because ASSERT macros need a void function and this one returns the screen. A
  // timeout after 30 steps is therefore reported while the test goes on.
  EXPECT_TRUE(world.engine.StepUntil([&] { return world.Services().playerTower && world.Services().enemyTower; }, 30));
  return scenes.Find<MonsterBattleScene>(std::string(SceneName::MonsterBattleScene));
}

// A world with an event record of a new player, fighting the first event age.
struct EventWorld : ModesWorld {
  // The base class is built first, with any edited tables, so the body already finds a player to
  // initialise. The enemy age is set after InitNewPlayer so that the record ends up at age 1
  // whatever the initialisation leaves there.
  explicit EventWorld(std::function<void(const fixtures::TempDir&)> editAssets = {}) : ModesWorld(editAssets) {
    Event().InitNewPlayer();
    Event().curEnemyAgeIndex = 1;
  }
};

// Ends the battle through the tower itself: zero damage with the flag set brings the base down,
// whatever its hit points are. A win fells the enemy base, a loss the player's. Both towers must
// already stand, which StartMonsterBattle waits for, and the returned task is dropped because the
// tests look at its effects.
void FinishBattle(ModesWorld& world, bool win) {
  TowerController* fallen = win ? world.Services().enemyTower.Get() : world.Services().playerTower.Get();
  fallen->OnDamaged(0, true).Forget();
}

// Sends the freeze by notification, with its length in seconds in the table, so the screen is
// reached as a listener and not by a direct call.
void PostFreeze(float seconds) {
  NotificationCenter::Instance().Post(NT::UpdateFreezeBehaviour, Hashtable{{HashTableData::FreezeData, seconds}});
}

TEST(MonsterBattleSceneTest, TheEventRecordAndTheEventTablesSetTheBattle) {
  EventWorld world;
  Event().HighestEnemyAgeIndex = 2;
  Event().curEnemyAgeIndex = 2;
  // Starts at 1 so that a countdown at the end of the battle would show as 0.
  world.User().adsUpgradeFoodCoolDown = 1;
  const int battles = world.User().BattleCount;
  MonsterBattleScene* screen = StartMonsterBattle(world);
  EXPECT_EQ(world.User().BattleCount, battles + 1);
  EXPECT_EQ(screen->battleTitle->text, "Battle 2");
  const std::vector<SpawnElement>* schedule = DesignTableOf<MonsterSpawnConfig>().GetCurrentSpawnElement(2);
  // Stops here on a missing schedule, since the next checks dereference it.
  ASSERT_NE(schedule, nullptr);
  ASSERT_EQ(screen->aiSpawn().size(), schedule->size());
  EXPECT_FLOAT_EQ(screen->aiSpawn().front().time, schedule->front().time);
  // The new player is at event age 1, hence items[0] for the army, although the enemy chosen above
  // is of age 2.
  const DetailAge& lineUp = DesignTableOf<MonsterTimelineConfig>().items[0].playerUnit;
  EXPECT_TRUE(Shown(screen->heroUIList[0]));
  EXPECT_EQ(screen->heroUIList[0]->unitId(), lineUp.firstUnit);
  // A new event player owns just the first unit of the line-up, so the second slot stays hidden.
  EXPECT_FALSE(Shown(screen->heroUIList[1]));
  EXPECT_FALSE(screen->heroSpawnButton->activeInHierarchy());
  // The starting food is tied to the price of the first unit: three short of it, whatever the
  // table says the unit costs.
  EXPECT_EQ(world.User().GetResource(ResourceID::Food),
            DesignTableOf<UnitStatConfig>().GetCostFood(lineUp.firstUnit) - 3);
  const std::string ambience = DesignTableOf<MonsterTimelineConfig>().items[1].ambienceId;
  bool looping = false;
  // Several sources may loop at once, so one match among them is enough.
  for (const auto& sound : SoundManager::Instance()->loopingAudioSources()) looping |= sound.soundInfo.id == ambience;
  EXPECT_TRUE(looping) << "the chosen event age's ambience loops";

  FinishBattle(world, true);
  EXPECT_EQ(world.User().adsUpgradeFoodCoolDown, 1);  // campaign battles count it, event battles do not
  EXPECT_TRUE(world.Events("battle_end").empty());
  EXPECT_TRUE(world.Events("battle_start_3").empty());
}

TEST(MonsterBattleSceneTest, TheFoodRateCountsTheEventBonusButTheStripOnlyThePlainSpeed) {
  struct Case {
    float speed;
    float bonus;
    bool strip;
  };
  // The first case has a plain speed of 1.2 and a bonus of 0.5, giving a rate of 1.2 * 1.5 = 1.8
  // and about 0.56 s per food, yet no strip. The second reaches 1.5 without a bonus, about 0.67 s
  // per food, and shows it. A strip that followed the total rate would appear in the first case
  // too.
  for (Case c : {Case{1.2f, 0.5f, false}, Case{1.5f, 0, true}}) {
    // The table is edited from within the constructor, before the world is ready for a battle, so
    // each case needs a world of its own.
    EventWorld world([&](const fixtures::TempDir& assets) {
      fixtures::EditTable<UpgradeConfig>(
          assets, [&](nlohmann::ordered_json& table) { table["items"][0]["foodSpeed"] = c.speed; });
    });
    world.User().UpdateStatBonus(StatType::BonusMonsterFoodGained, c.bonus);
    const float multiplier = StatHelper::GetMultiplierStat(StatType::BonusMonsterFoodGained);
    // Checks the multiplier first, as the expected food time below is computed from it.
    ASSERT_FLOAT_EQ(multiplier, 1 + c.bonus) << c.speed;
    MonsterBattleScene* screen = StartMonsterBattle(world);
    EXPECT_FLOAT_EQ(screen->timeFood(), 1 / (c.speed * multiplier)) << c.speed;
    EXPECT_EQ(Shown(screen->backgroundScroller), c.strip) << c.speed;
    EXPECT_EQ(Shown(screen->animImage), !c.strip) << c.speed;
  }
}

TEST(MonsterBattleSceneTest, AFreezeKeepsCountingDownWhileTheFightIsNotOn) {
  EventWorld world;
  MonsterBattleScene* screen = StartMonsterBattle(world);
  PostFreeze(2);
  world.SetState(GameState::Battle);  // any state but the event's own
  // 122 frames, two more than the freeze lasts, so rounding of the frame time cannot leave a
  // remainder.
  world.Step(2 * FramesPerSecond + 2);
  world.SetState(GameState::Monster);
  // The campaign screen would hold its schedule 2 s more; here the freeze ran out meanwhile.
  const float clock = screen->aiTimeSpawn();
  // Half a second is shorter than the freeze, so a freeze that had waited for the fight to resume
  // would still hold the clock and fail the comparison.
  world.Step(FramesPerSecond / 2);
  EXPECT_GT(screen->aiTimeSpawn(), clock);
}

TEST(MonsterBattleSceneTest, TheEndSettlesTheEventAgesAndConsolationThenThePopupLeadsBack) {
  struct Case {
    const char* name;
    bool win;
    int highestEnemyAge;  // and the chosen one
    std::int64_t coins;
    int ageAfter;
    std::int64_t coinsAfter;  // -1: the consolation of the event player's age
  };
  // A win moves both ages up by one, from 1 to 2, but at the last age 4 stays 4. A loss leaves
  // them alone. Consolation is expected for the loser who holds no coins.
  constexpr int lastAge = 4;
  for (Case c : {Case{"won with coins", true, 1, 25, 2, 25}, Case{"lost without coins", false, 1, 0, 1, -1},
                 Case{"won at the last age", true, lastAge, 7, lastAge, 7}}) {
    EventWorld world;
    ASSERT_EQ(DesignTableOf<MonsterTimelineConfig>().items.size(), lastAge);
    // The units are refreshed after the age changes because they depend on it. Age 2 also makes
    // the expected consolation come from items[1], which tells the player's age apart from the
    // enemy's.
    Event().CurPlayerAgeIndex = 2;
    Event().UpdateCurPlayerUnits();
    Event().HighestEnemyAgeIndex = c.highestEnemyAge;
    Event().curEnemyAgeIndex = c.highestEnemyAge;
    world.User().BattleCount = 0;  // the popup follows every event battle, the first too
    StartMonsterBattle(world);
    // Written after the start and right before the fall, so the settlement works on exactly this
    // amount.
    world.User().SetResource(ResourceID::CoinInGame, c.coins);
    FinishBattle(world, c.win);
    // No frame is stepped between the fall and these checks: ages and coins must be settled at
    // once, while the popup may take up to ten seconds.
    EXPECT_EQ(Event().curEnemyAgeIndex, c.ageAfter) << c.name;
    EXPECT_EQ(Event().HighestEnemyAgeIndex, c.ageAfter) << c.name;
    const std::int64_t consolation = DesignTableOf<MonsterTimelineConfig>().items[1].compensateCoin;
    EXPECT_EQ(world.User().GetResource(ResourceID::CoinInGame), c.coinsAfter < 0 ? consolation : c.coinsAfter)
        << c.name;

    const std::string popup(SceneName::DoubleGoldPopup);
    ASSERT_TRUE(world.engine.StepUntil([&] { return world.scenes->IsPopupOpen(popup); }, 10 * FramesPerSecond))
        << c.name;
    EXPECT_FALSE(world.scenes->OpenPopups().back().data.HasValue()) << c.name;
    // The back key closes the popup, and closing it is what returns the state to Lobby and
    // uncovers the event home screen.
    world.scenes->HandleBackKey();
    world.Step(2);
    EXPECT_EQ(world.Services().gameState(), GameState::Lobby) << c.name;
    EXPECT_EQ(world.scenes->CurrentScreenName(), SceneName::MonsterHomeScene) << c.name;
  }
}

}  // namespace
}  // namespace modes_test
