/*
 * Checks how the game services set up, fail and end a fight in each mode, and what they show
 * outside one. A test registers the base templates it needs, sets the game state, runs the set-up
 * task to its end and then looks at the balances, the two side lists, the towers and the children
 * of the container. Tables have to be edited before the base fixture loads them. Objects that are
 * destroyed stay in the container until the end of the frame, so child counts are taken after a
 * step where something old has to go.
 */
#include <optional>
#include <string>

#include "BattleWorld.h"
#include "battle/GameServices/BattleCoins.h"
#include "core/Data/RecordHooks.h"
#include "core/UI/Toast/Toast.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rules/Common/FightStateHooks.h"
#include "rules/GameData/ConfigDataManager.h"

namespace battle_test {
namespace {

// Tables are loaded in SetUp and not in the constructor, so a derived fixture can edit them first
// and then call this SetUp.
class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { world.LoadTables(); }
  int ContainerChildren() const { return world.container->childCount(); }

  // Has to stay above services, whose initialiser calls into it; members are built in the order
  // they are declared.
  BattleWorld world;
  GameServices& services = world.Services();
};

// Listeners are told about every set, even one that changes nothing, so two equal sets give two
// posts. ResetGameState is the silent counterpart: it puts only PreGameState back to Lobby.
TEST_F(GameServicesTest, SettingTheGameStatePostsEvenForTheSameValue) {
  PostCounter posts{std::string(NT::GameStateChanged)};
  services.SetGameState(GameState::Battle);
  services.SetGameState(GameState::Battle);
  EXPECT_EQ(posts.count, 2);
  EXPECT_EQ(services.gameState(), GameState::Battle);
  EXPECT_EQ(services.PreGameState, GameState::Battle);
  // The rules and the records see the same fight.
  EXPECT_EQ(FightStateHooks::CurrentGameState(), GameState::Battle);
  EXPECT_EQ(RecordHooks::PreGameState(), GameState::Battle);

  services.ResetGameState();  // a timeline travel: nothing posted, the state kept
  EXPECT_EQ(posts.count, 2);
  EXPECT_EQ(services.gameState(), GameState::Battle);
  EXPECT_EQ(services.PreGameState, GameState::Lobby);
}

struct SetupCase {
  const char* name;
  GameState mode;
  std::int64_t food;  // starting food
  // False for the dungeon modes, where the 55 coins put in beforehand must survive the set-up.
  bool clearsCoins;
  bool hasEnemyBase;
  // What the battle coins are worth from then on, when the set-up starts collecting them.
  std::optional<ResourceID> collectsFor;
};

// Runs one test body for all five modes; SetupCase holds what differs between them.
class SetupTest : public GameServicesTest, public ::testing::WithParamInterface<SetupCase> {
 protected:
  void SetUp() override {
    // The event's first unit costs other than the campaign's, to tell the two line-ups apart.
    world.Edit<UnitStatConfig>([](Json& table) {
      // With 14 the event starts with 14 - 3 = 11 food, while the campaign starts with 10 - 3 = 7.
      // With equal costs, a set-up that read the wrong line-up would go unnoticed.
      for (Json& row : table["items"])
        if (row["unitId"] == 500011) row["costFood"] = 14;
    });
    GameServicesTest::SetUp();
  }
  // Registers just the bases the mode loads and returns the unfinished set-up, which the caller
  // has to run. The state is set first, as a real start would have it. The default branch stands
  // for Boss, so a new mode needs its own case here.
  engine::Task<void> Start(GameState mode) {
    services.SetGameState(mode);
    UserInfo& user = world.User();
    switch (mode) {
      case GameState::Battle:
        world.RegisterCampaignBases();
        return services.InitGamePlay(world.coinPanel, world.foodPanel, world.hud, {});
      case GameState::Monster:
        world.RegisterEventBases();
        return services.InitMonsterGamePlay(world.coinPanel, world.foodPanel, world.hud, {});
      case GameState::Zombie:
        world.RegisterBase(user.GetPlayerZombieBaseId());
        return services.InitZombiePlay(world.hud, {});
      case GameState::Legend:
        world.RegisterBase(user.GetPlayerLegendBaseId());
        return services.InitLegendPlay(world.hud, {});
      default:
        world.RegisterBase(user.GetPlayerBossBaseId());
        return services.InitBossPlay(world.hud, {});
    }
  }
};

// Everything is filled with leftovers first, so that each check proves a change or a deliberate
// lack of one.
TEST_P(SetupTest, EmptiesTheFightSetsTheBalancesAndPlacesTheBases) {
  const SetupCase& c = GetParam();
  UserInfo& user = world.User();
  user.SetResource(ResourceID::CoinInGame, 55);
  user.SetResource(ResourceID::Food, 99);
  services.foodSpend = 80;  // the last battle's
  // Chosen to differ from what the mode should collect, so that a switch is visible: the campaign
  // starts from MonsterCoin and the event from Coin. The dungeons have no value to compare, so
  // they start from Coin and have to keep it.
  const ResourceID before = c.collectsFor == ResourceID::Coin ? ResourceID::MonsterCoin : ResourceID::Coin;
  BattleCoins::StartCollecting(before);
  // Set once more because the balance has to be 55 when the set-up begins, whatever the change of
  // currency did to it.
  user.SetResource(ResourceID::CoinInGame, 55);
  engine::GameObject::Create("left over", world.container);
  // Empty handles stand for units of an earlier fight. They count towards the size, so a list that
  // was not cleared would show 2 entries, or 1 where none is expected.
  services.playerList.emplace_back(nullptr);
  services.enemyList.emplace_back(nullptr);

  world.Run(Start(c.mode));

  EXPECT_EQ(user.GetResource(ResourceID::Food), c.food);
  EXPECT_EQ(user.GetResource(ResourceID::CoinInGame), c.clearsCoins ? 0 : 55);
  // Without a currency of its own the mode has to leave the earlier one in place.
  EXPECT_EQ(BattleCoins::Currency(), c.collectsFor.value_or(before));
  EXPECT_EQ(services.foodSpend, 0) << "each battle reports its own food";
  ASSERT_EQ(services.playerList.size(), 1u);
  // The base is itself a member of its side's list, so a side is not empty while its base stands.
  EXPECT_EQ(services.playerList[0].Get(), services.playerTower.Get());
  EXPECT_TRUE(services.playerTower->IsPlayer());
  EXPECT_EQ(services.parentPanel.Get(), world.hud);
  if (c.hasEnemyBase) {
    ASSERT_EQ(services.enemyList.size(), 1u);
    EXPECT_EQ(services.enemyList[0].Get(), services.enemyTower.Get());
    EXPECT_FALSE(services.enemyTower->IsPlayer());
    EXPECT_EQ(services.coinPanelRect.Get(), world.coinPanel);
    EXPECT_EQ(services.foodPanelRect.Get(), world.foodPanel);
  } else {
    EXPECT_TRUE(services.enemyList.empty());  // until the first enemy spawns
    EXPECT_FALSE(services.coinPanelRect);
  }
  world.engine.Step();  // the old child goes at the end of the frame
  EXPECT_EQ(ContainerChildren(), c.hasEnemyBase ? 2 : 1);
  // The copies keep their template's placement relative to the container.
  EXPECT_EQ(services.playerTower->transform()->localPosition.x, c.hasEnemyBase ? -8 : 0);
}

// Three less than the first unit of the line-up costs: 10 in the campaign, 14 in the event.
INSTANTIATE_TEST_SUITE_P(Modes, SetupTest,
                         ::testing::Values(SetupCase{"Campaign", GameState::Battle, 7, true, true, ResourceID::Coin},
                                           SetupCase{"Monster", GameState::Monster, 11, true, true,
                                                     ResourceID::MonsterCoin},
                                           SetupCase{"Zombie", GameState::Zombie, 0, false, false, {}},
                                           SetupCase{"Legend", GameState::Legend, 0, false, false, {}},
                                           SetupCase{"Boss", GameState::Boss, 0, false, false, {}}),
                         [](const auto& info) { return info.param.name; });

// There is no rollback: the player's base is already in its list and the food is already 10 - 3 =
// 7 when loading the enemy's base fails.
TEST_F(GameServicesTest, AFailedBaseLoadEndsTheSetUpAndKeepsWhatWasDone) {
  world.RegisterBase(world.User().GetPlayerBaseId());  // no enemy base template
  services.SetGameState(GameState::Battle);
  auto setup = services.InitGamePlay(world.coinPanel, world.foodPanel, world.hud, {});
  EXPECT_THROW(world.Run(setup), engine::ContentError);
  EXPECT_EQ(services.playerList.size(), 1u);
  EXPECT_TRUE(services.enemyList.empty());
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 7);
}

// The template loads but lacks the component, so the error comes only after the copy was made. The
// copy stays in the container, but nothing enters the player's list.
TEST_F(GameServicesTest, ABaseTemplateWithoutATowerControllerFailsAfterTheCopy) {
  engine::ContentLoader::Current().RegisterTemplate(std::to_string(world.User().GetPlayerBaseId()),
                                                    [](engine::GameObject&) {});
  services.SetGameState(GameState::Battle);
  EXPECT_THROW(world.Run(services.InitGamePlay(world.coinPanel, world.foodPanel, world.hud, {})), std::runtime_error);
  EXPECT_EQ(ContainerChildren(), 1);
  EXPECT_TRUE(services.playerList.empty());
}

struct StageCase {
  GameState mode;
  int stage;
};

class DungeonStageTest : public GameServicesTest, public ::testing::WithParamInterface<StageCase> {};

// The stage is checked before the set-up touches anything: the 40 food and the old list entry
// stay, and no tower appears.
TEST_P(DungeonStageTest, AStageTheTableLacksFailsWithALogLineAndChangesNothing) {
  UserInfo& user = world.User();
  // A reference, so the assignment further down changes the user's own stage for the mode under
  // test.
  int& stage = GetParam().mode == GameState::Zombie   ? user.curZombieAgeIndex
               : GetParam().mode == GameState::Legend ? user.curLegendAgeIndex
                                                      : user.curBossAgeIndex;
  // All three bases are available, so a failure can come only from the stage and not from a
  // missing template.
  world.RegisterBase(user.GetPlayerZombieBaseId());
  world.RegisterBase(user.GetPlayerLegendBaseId());
  world.RegisterBase(user.GetPlayerBossBaseId());
  user.SetResource(ResourceID::Food, 40);
  services.playerList.emplace_back(nullptr);
  stage = GetParam().stage;
  auto start = [&] {
    return GetParam().mode == GameState::Zombie   ? services.InitZombiePlay(world.hud, {})
           : GetParam().mode == GameState::Legend ? services.InitLegendPlay(world.hud, {})
                                                  : services.InitBossPlay(world.hud, {});
  };
  engine::LogCapture log;
  // A forgotten task has nobody to receive its exception, so the log line is the only sign of the
  // failure.
  start().Forget();  // as the dungeon screens start it
  EXPECT_TRUE(log.Contains("stage"));
  // Started a second time to look at the exception itself. The task is complete without a step,
  // which shows that the stage is rejected before the first wait.
  auto setup = start();
  ASSERT_TRUE(setup.IsCompleted());
  EXPECT_THROW(setup.Result(), std::out_of_range);
  // Gives any work that was still pending the chance to run before the unchanged state is checked.
  world.engine.StepFrames(2);
  EXPECT_EQ(user.GetResource(ResourceID::Food), 40);
  EXPECT_EQ(services.playerList.size(), 1u);
  EXPECT_FALSE(services.playerTower);

  // The background of that stage is not touched either.
  auto* background = engine::GameObject::Create("bg")->AddComponent<engine::SpriteRenderer>();
  background->sprite = engine::Sprite("old");
  // The setters read the same stage, so they fail in the same way and leave the sprite called
  // "old" in place.
  auto set = GetParam().mode == GameState::Zombie   ? services.SetAgeZombieBackground(background, {})
             : GetParam().mode == GameState::Legend ? services.SetAgeLegendBackground(background, {})
                                                    : services.SetAgeBossBackground(background, {});
  EXPECT_THROW(world.Run(set), std::out_of_range);
  EXPECT_EQ(background->sprite.name, "old");
}

// Stages count from 1, so 0 and -1 lie below the first one; 16, 99 and 11 lie beyond the last
// stage of their modes.
INSTANTIATE_TEST_SUITE_P(Stages, DungeonStageTest,
                         ::testing::Values(StageCase{GameState::Zombie, 0}, StageCase{GameState::Zombie, 16},
                                           StageCase{GameState::Legend, 99}, StageCase{GameState::Boss, 11},
                                           StageCase{GameState::Boss, -1}));

// Display bases are only scenery: they join no side, are not stored as towers, have 0 hit points
// and are in no state.
TEST_F(GameServicesTest, HomeScreensShowBothBasesOutsideAnyFight) {
  world.RegisterCampaignBases();
  world.Run(services.InitBase({}));
  ASSERT_EQ(ContainerChildren(), 2);
  EXPECT_TRUE(services.playerList.empty());
  EXPECT_TRUE(services.enemyList.empty());
  EXPECT_FALSE(services.playerTower);
  auto* shown = world.container->GetChild(0)->gameObject()->GetComponent<TowerController>();
  EXPECT_EQ(shown->CurrentHp, 0);
  EXPECT_EQ(shown->CurrentState(), nullptr);
  // The display bases go dark when the game returns to the lobby, like the bases of a battle.
  services.SetGameState(GameState::Lobby);
  EXPECT_FALSE(shown->gameObject()->activeSelf());

  world.RegisterEventBases();
  world.Run(services.InitMonsterBase({}));
  // The campaign bases leave the container at the end of the frame; before this step they would be
  // counted along with the event's.
  world.engine.Step();
  ASSERT_EQ(ContainerChildren(), 2);
  EXPECT_EQ(world.container->GetChild(0)->gameObject()->name, std::to_string(world.Event().GetPlayerBaseId()));
}

// The toast manager gets a position object here because the scene is built by hand.
class WaveTest : public GameServicesTest {
 protected:
  void SetUp() override {
    GameServicesTest::SetUp();
    ToastManager::Instance()->_wavePosition = engine::GameObject::Create("wave")->transform();
  }
  // Steps once so that new toasts are in the scene, then reads all that still exist. Earlier
  // toasts are therefore part of every later result.
  std::vector<std::string> Shown() {
    world.engine.Step();
    std::vector<std::string> texts;
    for (Toast* toast : world.engine.scene().FindObjectsOfType<Toast>()) texts.push_back(toast->_displayText->text);
    return texts;
  }
};

// An index of 0 shows nothing, -1 stands for the final wave and a positive index is shown as its
// number. The last check lists two texts because the first toast is still up.
TEST_F(WaveTest, WaveToastsShowTheFinalOrTheNumberedWave) {
  services.SetWaveIndex(0);
  EXPECT_TRUE(Shown().empty());
  services.SetWaveIndex(-1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Final wave!"}));
  services.SetWaveIndex(3);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Final wave!", "Wave 3"}));
}

// Gives every mode a background id of its own, so a setter that reads the wrong row ends with a
// visibly wrong sprite name.
class BackgroundTest : public GameServicesTest {
 protected:
  void SetUp() override {
    world.Edit<TimelineConfig>([](Json& table) {
      for (Json& row : table["items"])
        if (row["ageId"] == 102) row["age"] = 1;  // two ages of timeline 1 claim age 1
    });
    world.Edit<DungeonConfig>([](Json& table) {
      // Rows 1 and 2 are the Legend and Boss rows; row 0, for Zombie, keeps its shipped 20001.
      table["items"][1]["modeData"][0]["bgId"] = 21001;
      table["items"][2]["modeData"][0]["bgId"] = 22001;
    });
    GameServicesTest::SetUp();
    for (const char* id : {"10101", "10102", "9001", "20001", "21001", "22001"})
      engine::ContentLoader::Current().Catalogue().AddSprite(id);
    background = engine::GameObject::Create("bg")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprite("old");
  }
  engine::SpriteRenderer* background = nullptr;
};

// Rows 101 and 102 both claim age 1 after the edit, and the later one wins, which gives 10102 and
// not 10101.
TEST_F(BackgroundTest, CampaignBackgroundTakesTheLastRowOfTheEnemyAge) {
  world.Run(services.SetAgeBackground(background, {}));
  EXPECT_EQ(background->sprite.name, "10102");

  world.User().curEnemyAgeIndex = 2;  // no age of the timeline claims it any more
  // Put back so that the check after the failure can tell an untouched sprite from the one set
  // above.
  background->sprite = engine::Sprite("old");
  EXPECT_ANY_THROW(world.Run(services.SetAgeBackground(background, {})));  // the empty id loads nothing
  EXPECT_EQ(background->sprite.name, "old");
}

TEST_F(BackgroundTest, EventAndDungeonBackgrounds) {
  world.Run(services.SetAgeMonsterBackground(background, {}));
  EXPECT_EQ(background->sprite.name, "9001");  // the event names its backgrounds by age id
  world.Run(services.SetAgeZombieBackground(background, {}));
  EXPECT_EQ(background->sprite.name, "20001");
  world.Run(services.SetAgeLegendBackground(background, {}));
  EXPECT_EQ(background->sprite.name, "21001");
  world.Run(services.SetAgeBossBackground(background, {}));
  EXPECT_EQ(background->sprite.name, "22001");
}

// The value reported is the 120 coins of the battle, and the remaining amount is the Coin balance
// of 5000 without them.
TEST_F(GameServicesTest, TheEndOfACampaignBattleReportsTheCoinsStopsTheMusicAndReturnsToTheLobby) {
  world.Run(world.StartCampaign());
  world.AddSound("battle_music", true);
  SoundManager::Instance()->Play("battle_music", true);
  UserInfo& user = world.User();
  user.SetResource(ResourceID::CoinInGame, 120);
  user.SetResource(ResourceID::Coin, 5000);
  std::vector<std::string> report;
  // The hook is shared by the whole program and holds references to locals of this test, so it is
  // replaced right after the call under test.
  RecordHooks::TrackEarnResource = [&](const std::string& category, const std::string& name, const std::string& id,
                                       const std::string& source, const std::string& sourceId, std::int64_t value,
                                       std::int64_t remaining) {
    report = {category, name, id, source, sourceId, std::to_string(value), std::to_string(remaining)};
  };
  // Taken before the reset so the base can still be inspected afterwards. The pointer is good only
  // until the step below, when the container's children are destroyed.
  TowerController* playerBase = services.playerTower.Get();

  services.ResetGamePlay();
  RecordHooks::TrackEarnResource = [](auto&&...) {};

  EXPECT_EQ(report, (std::vector<std::string>{"Resource", "Coin", "Coin", "GamePlay", "1", "120", "5000"}));
  EXPECT_FALSE(world.IsPlaying("battle_music"));
  EXPECT_EQ(services.gameState(), GameState::Lobby);
  // PreGameState keeps the mode that has just ended, so code running in the lobby can still tell
  // which fight it was.
  EXPECT_EQ(services.PreGameState, GameState::Battle);
  // The bases leave their sides on hearing the lobby, and go with the container at the end of the frame.
  EXPECT_TRUE(services.playerList.empty());
  EXPECT_TRUE(services.enemyList.empty());
  EXPECT_FALSE(playerBase->gameObject()->activeSelf());
  world.engine.Step();
  EXPECT_EQ(ContainerChildren(), 0);
}

// A dungeon ends through its own reset, which returns to the lobby and clears the player's side
// like the campaign's but must not call the earnings hook.
TEST_F(GameServicesTest, TheEndOfADungeonSendsNoReport) {
  world.RegisterBase(world.User().GetPlayerZombieBaseId());
  services.SetGameState(GameState::Zombie);
  world.Run(services.InitZombiePlay(world.hud, {}));
  int reports = 0;
  RecordHooks::TrackEarnResource = [&](auto&&...) { ++reports; };
  services.ResetGamePlayDungeon();
  // Replaced before the counter it refers to goes out of scope.
  RecordHooks::TrackEarnResource = [](auto&&...) {};
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(services.gameState(), GameState::Lobby);
  EXPECT_TRUE(services.playerList.empty());
}

}  // namespace
}  // namespace battle_test
