/*
 * Follows the two bases of a battle from their set-up through hits to the fall that ends it. Start
 * enters a mode and builds its bases, Hit strikes one, and stepping the engine plays out what
 * follows. A hit does its first part at once: the hit points drop, and a fatal one decides the
 * winner and sets EndGame. Coins come some frames later, and the return to the lobby waits for the
 * dead animation, the dissolve and, in some modes, the closing of a popup. Tests therefore check
 * some results straight after Hit and others only after stepping.
 */
#include <functional>
#include <string>

#include "BattleWorld.h"
#include "battle/Haptic/HapticController.h"
#include "core/Data/DataForTips.h"
#include "core/Data/DesignTableOf.h"
#include "core/Data/RecordHooks.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/GameObject.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Stat/StatHelper.h"

namespace battle_test {
namespace {

class TowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadTables();
    // Vibration is switched on because the hit tests read the list of those played; with it off,
    // an empty list would prove nothing.
    HapticController::Instance()->SetOnOff(true);
  }
  // Starts a battle of `mode` with its bases set up.
  void Start(GameState mode) {
    services.SetGameState(mode);
    UserInfo& user = world.User();
    // Base templates are registered before the set-up that needs them. The campaign and the event
    // register bases for both sides, the dungeons only the player's, so tests use EnemyBase() in
    // Battle and Monster alone.
    switch (mode) {
      case GameState::Battle:
        world.RegisterCampaignBases();
        world.Run(services.InitGamePlay(world.coinPanel, world.foodPanel, world.hud, {}));
        break;
      case GameState::Monster:
        world.RegisterEventBases();
        world.Run(services.InitMonsterGamePlay(world.coinPanel, world.foodPanel, world.hud, {}));
        break;
      case GameState::Zombie:
        world.RegisterBase(user.GetPlayerZombieBaseId());
        world.Run(services.InitZombiePlay(world.hud, {}));
        break;
      case GameState::Legend:
        world.RegisterBase(user.GetPlayerLegendBaseId());
        world.Run(services.InitLegendPlay(world.hud, {}));
        break;
      // Meant for Boss, but any mode not named above ends up here too.
      default:
        world.RegisterBase(user.GetPlayerBossBaseId());
        world.Run(services.InitBossPlay(world.hud, {}));
    }
  }
  // Looks the tower up on each call, so after a second Start it gives the new base. A reference
  // kept from before would still mean the old one.
  TowerController& PlayerBase() { return *services.playerTower; }
  TowerController& EnemyBase() { return *services.enemyTower; }
  // Does not wait for the task. What OnDamaged does before its first wait is visible on return;
  // the rest needs engine steps.
  void Hit(TowerController& base, float damage, bool isForceKill = false) {
    base.OnDamaged(damage, isForceKill).Forget();
  }
  // Past the dead animation and its dissolve.
  void FinishFall() { world.engine.StepSeconds(BattleWorld::DeadSeconds + BaseCharacterView::DissolveSeconds + 0.1f); }
  // Campaign and event hits both pay into this one resource; the event's own MonsterCoin is
  // separate.
  std::int64_t BattleCoins() { return world.User().GetResource(ResourceID::CoinInGame); }

  // Declared before services, which is initialised from it.
  BattleWorld world;
  GameServices& services = world.Services();
};

struct HpCase {
  const char* name;
  GameState mode;
  bool player;
  float hp;
};

class TowerHpTest : public TowerTest, public ::testing::WithParamInterface<HpCase> {};

// The bonus multiplies the table value by 1.5: 1000 becomes 1500, 1749 becomes 2623.5, 28625
// becomes 42937.5 and 2506565 becomes 3759847.5. The event base keeps its plain 1000. Current and
// maximum hit points must agree, so a base starts full.
TEST_P(TowerHpTest, EachSetUpTakesItsHitPoints) {
  // A bought bonus of +50 % base hit points, and a campaign on timeline 3 (the event's enemy stays on timeline 1).
  world.User().UpdateStatBonus(StatType::BonusBaseHp, 0.5f);
  world.User().CurrentTimeLine = 3;
  const HpCase& c = GetParam();
  Start(c.mode);
  TowerController& base = c.player ? PlayerBase() : EnemyBase();
  EXPECT_FLOAT_EQ(base.CurrentHp, c.hp);
  EXPECT_FLOAT_EQ(base.MaxHp, c.hp);
  EXPECT_EQ(base.IsPlayer(), c.player);
  EXPECT_EQ(base.CurrentState(), &base.towerIdleState);
  EXPECT_EQ(base.towerDeadState.parentController, &base);
}

const auto& Timelines() { return DesignTableOf<TimelineConfig>(); }

// Shipped rows: base-HP level 1 has 1000 hit points, level 9 has 1749, 49 has 28625 and 113 has 2506565; the
// first stages of the Zombie, Legend and Boss dungeons stand on levels 9, 49 and 113.
INSTANTIATE_TEST_SUITE_P(SetUps, TowerHpTest,
                         ::testing::Values(HpCase{"CampaignPlayer", GameState::Battle, true, 1500},
                                           HpCase{"MonsterPlayer", GameState::Monster, true, 1000},  // no bonus
                                           HpCase{"Zombie", GameState::Zombie, true, 2623.5f},
                                           HpCase{"Legend", GameState::Legend, true, 42937.5f},
                                           HpCase{"Boss", GameState::Boss, true, 3759847.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TowerTest, EnemyBasesTakeTheTimelineTableAndTheEventAlwaysTimelineOne) {
  world.User().CurrentTimeLine = 3;
  float campaign = static_cast<float>(Timelines().GetEnemyHp(3, 1));
  float event = static_cast<float>(Timelines().GetEnemyHp(1, 1));
  // If both timelines had the same value, the checks below could not tell which one was used.
  ASSERT_NE(campaign, event);
  Start(GameState::Battle);
  EXPECT_FLOAT_EQ(EnemyBase().CurrentHp, campaign);
  // A second set-up in the same test; the user is still on timeline 3, yet the event must read
  // timeline 1.
  Start(GameState::Monster);
  EXPECT_FLOAT_EQ(EnemyBase().CurrentHp, event);
}

// Halves go to the even neighbour: 12.5 pays 12, while 13.5 pays 14 and 99.5 pays 100. Damage
// beyond what is left pays nothing extra, so 250 against 100 hit points pays 100.
struct CoinCase {
  float damage;
  std::int64_t coins;
};

class TowerCoinTest : public TowerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(TowerCoinTest, AHitOnTheEnemyBasePaysTheHitPointsItTookRoundedHalfToEven) {
  Start(GameState::Battle);
  // Sets the maximum as well, so the base counts as full at 100 and the expected coins do not
  // depend on the shipped tables.
  EnemyBase().CurrentHp = EnemyBase().MaxHp = 100;
  Hit(EnemyBase(), GetParam().damage);
  // Coins are not there when Hit returns; they come after the hit's wait, and two frames cover
  // that.
  world.engine.StepFrames(2);
  EXPECT_EQ(BattleCoins(), GetParam().coins);
}

// A hit that rounds to 0 drops "the object's own amount", and a base has none.
INSTANTIATE_TEST_SUITE_P(Hits, TowerCoinTest,
                         ::testing::Values(CoinCase{12.5f, 12}, CoinCase{13.5f, 14}, CoinCase{250, 100},
                                           CoinCase{0.4f, 0}, CoinCase{99.5f, 100}));

TEST_F(TowerTest, MonsterHitsPayEventCoinsAndOtherModesNothing) {
  Start(GameState::Monster);
  Hit(EnemyBase(), 30);
  world.engine.StepFrames(2);
  EXPECT_EQ(BattleCoins(), 30);
  Hit(PlayerBase(), 30);  // the player's own base pays nothing
  world.engine.StepFrames(2);
  EXPECT_EQ(BattleCoins(), 30);
}

TEST_F(TowerTest, AHitShakesFlashesSoundsAndRefreshesTheBars) {
  Start(GameState::Battle);
  // Drops whatever the set-up played, so the list below holds this hit's vibration alone.
  world.haptics->played.clear();
  // Created after Start, so posts made while the bases are set up are not counted.
  PostCounter damageEvents{std::string(NT::UpdateVisualHpBar)};
  float before = EnemyBase().CurrentHp;
  Hit(EnemyBase(), 10);
  // The hit points fall at once, before the hit's one-frame wait.
  EXPECT_FLOAT_EQ(EnemyBase().CurrentHp, before - 10);
  EXPECT_EQ(world.haptics->played, (std::vector<sdk::SimHapticsSdk::Vibration>{{0.5f, 0, 0.08f}}));
  EXPECT_EQ(damageEvents.count, 1);
  // Either of two clips may be played, so the test accepts both.
  EXPECT_TRUE(world.IsPlaying("Base_Hit_1") || world.IsPlaying("Base_Hit_2"));
  // The flash is a colour on the renderer's material: white as soon as the hit lands, and back to
  // black within 0.12 seconds.
  auto& material = *EnemyBase().towerView->modelRenderer->material;
  EXPECT_EQ(material.GetColor(BaseCharacterView::BlackProperty), engine::Color::white());
  world.engine.StepSeconds(0.12f);
  EXPECT_EQ(material.GetColor(BaseCharacterView::BlackProperty), engine::Color::black());
}

TEST_F(TowerTest, SurrenderLosesTheBattleWithoutCoins) {
  world.User().CurrentTimeLine = 2;
  world.User().curEnemyAgeIndex = 1;
  Start(GameState::Battle);
  int losses = world.User().Tracking.LoseBattleCount;
  // A surrender is a forced kill with no damage. The flag alone empties the base, and the loss,
  // the end state and the collapse sound all follow before any frame is stepped.
  Hit(PlayerBase(), 0, true);
  EXPECT_EQ(PlayerBase().CurrentHp, 0);
  EXPECT_FALSE(services.isWin);
  EXPECT_EQ(world.User().Tracking.LoseBattleCount, losses + 1);
  EXPECT_EQ(services.gameState(), GameState::EndGame);
  // The mode that was running stays readable here after the state has moved on to EndGame.
  EXPECT_EQ(services.PreGameState, GameState::Battle);
  EXPECT_EQ(PlayerBase().CurrentState(), &PlayerBase().towerDeadState);
  EXPECT_TRUE(world.IsPlaying("Base_Collapse"));
  world.engine.StepFrames(2);
  EXPECT_EQ(BattleCoins(), 0);
}

TEST_F(TowerTest, AForceKilledEnemyBaseWinsWithoutCoins) {
  Start(GameState::Battle);
  // An ordinary hit of 5 would pay 5 coins, so the 0 below comes from the force flag and not from
  // the size of the hit.
  Hit(EnemyBase(), 5, true);
  world.engine.StepFrames(2);
  EXPECT_TRUE(services.isWin);
  EXPECT_EQ(BattleCoins(), 0);
}

TEST_F(TowerTest, WinningTheEventBattleAdvancesTheDefeatAgeQuest) {
  UserInfoEvent& event = world.Event();
  event.isInMonsterEvent = true;
  event.HighestEnemyAgeIndex = 1;
  // The quests are generated after the event is switched on and before the battle starts, so the
  // win finds its quest waiting.
  QuestHelper::GenerateListQuestEventIfNeeded();
  Start(GameState::Monster);
  std::int64_t eventCoins = world.User().GetResource(ResourceID::MonsterCoin);
  Hit(EnemyBase(), EnemyBase().CurrentHp + 1);
  EXPECT_TRUE(services.isWin);
  // The event quest "defeat age 1" is done and pays its reward at once.
  EXPECT_EQ(QuestHelper::GetQuestData(109)->progress, 1);
  EXPECT_EQ(world.User().GetResource(ResourceID::MonsterCoin), eventCoins + 800);
}

TEST_F(TowerTest, ABaseWithoutHitPointsIgnoresEveryHit) {
  Start(GameState::Battle);
  // Emptied directly and not through a hit, so no fall has begun and the state is still Battle.
  // The blow of 50 must then neither vibrate nor end the battle.
  EnemyBase().CurrentHp = 0;
  world.haptics->played.clear();
  Hit(EnemyBase(), 50);
  EXPECT_TRUE(world.haptics->played.empty());
  EXPECT_EQ(services.gameState(), GameState::Battle);
}

// One way for a battle to end. In the campaign the first two battles go straight to the lobby and
// the third opens the popup with a record; the event opens it without one, and the dungeons skip
// it.
struct EndCase {
  const char* name;
  GameState mode;
  int battleCount;
  bool popup;
  bool tips;  // the popup gets the record of the battle
};

class EndOfBattleTest : public TowerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfBattleTest, TheFallEndsTheBattleByModeAndBattleCount) {
  const EndCase& c = GetParam();
  world.User().BattleCount = c.battleCount;
  Start(c.mode);
  int reports = 0;
  // Counts the reports in a local variable, which the hook holds by reference.
  RecordHooks::TrackEarnResource = [&](auto&&...) { ++reports; };
  // Damage equal to the remaining hit points is already enough to bring the base down.
  Hit(PlayerBase(), PlayerBase().CurrentHp);
  EXPECT_EQ(services.gameState(), GameState::EndGame);
  world.engine.StepSeconds(BattleWorld::DeadSeconds + 1);
  EXPECT_EQ(services.gameState(), GameState::EndGame);  // the dissolve still runs
  FinishFall();
  EXPECT_EQ(world.DoubleGoldOpen(), c.popup);
  if (c.popup) {
    // While the popup is open the battle stays in EndGame; closing it is what leads to the lobby.
    EXPECT_EQ(services.gameState(), GameState::EndGame);
    const engine::SceneData& data = world.DoubleGold()->lastData;
    if (c.tips) {
      const DataForTips* tips = data.As<DataForTips>();
      ASSERT_NE(tips, nullptr);
      EXPECT_FALSE(tips->isWin);
      EXPECT_EQ(tips->age, world.User().curEnemyAgeIndex);
      EXPECT_EQ(tips->timline, world.User().CurrentTimeLine);
      EXPECT_EQ(tips->battleCount, c.battleCount);
    } else {
      EXPECT_FALSE(data.HasValue());
    }
    world.Run(world.scenes->CloseAsync(true));
  }
  // The hook outlives this test and still refers to the local count, so an empty one takes its
  // place.
  RecordHooks::TrackEarnResource = [](auto&&...) {};
  EXPECT_EQ(services.gameState(), GameState::Lobby);
  EXPECT_EQ(reports, c.mode == GameState::Battle ? 1 : 0);  // only the campaign reports its coins
  EXPECT_TRUE(services.playerList.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EndOfBattleTest,
                         ::testing::Values(EndCase{"FirstBattle", GameState::Battle, 1, false, false},
                                           EndCase{"SecondBattle", GameState::Battle, 2, false, false},
                                           EndCase{"ThirdBattle", GameState::Battle, 3, true, true},
                                           EndCase{"Monster", GameState::Monster, 1, true, false},
                                           EndCase{"Zombie", GameState::Zombie, 5, false, false},
                                           EndCase{"Legend", GameState::Legend, 5, false, false},
                                           EndCase{"Boss", GameState::Boss, 5, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TowerTest, WithoutTheDoubleGoldPopupTheBattleIsResetAtOnce) {
  // Later than the second battle, so the campaign asks for the popup and meets its absence.
  world.User().BattleCount = 4;
  Start(GameState::Battle);
  // A scene manager that does not know the popup.
  engine::Destroy(world.scenes->gameObject());
  // Gives the destruction a frame to take effect before the base falls.
  world.engine.Step();
  engine::LogCapture log;
  Hit(EnemyBase(), EnemyBase().CurrentHp);
  FinishFall();
  // The failure is logged as an error that names the popup, and the battle still gets back to the
  // lobby.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "DoubleGoldPopup"));
  EXPECT_EQ(services.gameState(), GameState::Lobby);
}

// The end of the battle must not hang on the animation. Without a skeleton or a matching animation
// it comes within one step; if playback stalls, a deadline brings it about. Each way leaves a
// warning in the log.
TEST_F(TowerTest, AFallWithoutItsAnimationStillEndsTheBattle) {
  struct Case {
    const char* name;
    std::function<void(TowerView&)> beforeFall, duringFall;
    float seconds;  // until the battle has ended
  };
  // One second more than FinishFall allows for a normal fall, which leaves room for the deadline
  // to strike.
  const float deadline = BattleWorld::DeadSeconds + BaseCharacterView::DissolveSeconds + 1.1f;
  const Case cases[] = {
      {"no skeleton", [](TowerView& v) { v.skeletonAnimation = nullptr; }, {}, 0},
      {"no dead animation", [](TowerView& v) { v.animDead = "collapse"; }, {}, 0},
      {"a dead animation that never ends", {}, [](TowerView& v) { v.skeletonAnimation->timeScale = 0; }, deadline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.User().BattleCount = 1;  // the fall resets the battle, no popup
    Start(GameState::Battle);
    engine::LogCapture log;
    TowerView& view = *EnemyBase().towerView;
    // Each case fills in only one of the two changes, and calling an empty std::function throws.
    if (c.beforeFall) c.beforeFall(view);
    Hit(EnemyBase(), EnemyBase().CurrentHp);
    world.engine.Step();
    // Applied one step after the hit, when the dead animation has started, so that it freezes
    // midway.
    if (c.duringFall) c.duringFall(view);
    world.engine.StepSeconds(c.seconds);
    EXPECT_EQ(services.gameState(), GameState::Lobby);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Base"));
  }
}

TEST_F(TowerTest, TheModeThatEndedIsTheOneTheBaseFellIn) {
  Start(GameState::Zombie);
  Hit(PlayerBase(), PlayerBase().CurrentHp);
  // The hit has already set EndGame, so this sets it a second time. The fall must still finish as
  // a Zombie battle, which returns to the lobby without a popup.
  services.SetGameState(GameState::EndGame);  // the dungeon screen ends its battle too, during the fall
  FinishFall();
  EXPECT_EQ(services.gameState(), GameState::Lobby);
}

TEST_F(TowerTest, TwoBasesFallingInOneFrameEndTheBattleOnce) {
  // The third battle opens the popup, so a second ending would show up as a second popup.
  world.User().BattleCount = 3;
  world.User().CurrentTimeLine = 2;
  Start(GameState::Battle);
  int losses = world.User().Tracking.LoseBattleCount;
  PostCounter stateChanges{std::string(NT::GameStateChanged)};
  Hit(EnemyBase(), EnemyBase().CurrentHp);
  // The first fall has already decided the battle as a win. This hit must not record a loss, post
  // another state change or take the player's base out of its idle state.
  Hit(PlayerBase(), PlayerBase().CurrentHp);  // a blast still running, in the same frame
  EXPECT_TRUE(services.isWin);
  EXPECT_EQ(world.User().Tracking.LoseBattleCount, losses);
  EXPECT_EQ(stateChanges.count, 1);
  EXPECT_EQ(PlayerBase().CurrentState(), &PlayerBase().towerIdleState);
  FinishFall();
  ASSERT_EQ(world.scenes->OpenPopups().size(), 1u);
  world.Run(world.scenes->CloseAsync(true));
  // Waits through another full fall, so that a second ending still on its way would have time to
  // show.
  FinishFall();
  EXPECT_EQ(stateChanges.count, 2);  // EndGame, then Lobby once
  EXPECT_TRUE(world.scenes->OpenPopups().empty());
}

TEST_F(TowerTest, ABaseLeavesItsSideOnTheLobbyOnly) {
  Start(GameState::Battle);
  // Kept from before the lobby empties the list. The base is switched off and not destroyed, so
  // its object can still be read at the end.
  TowerController* enemy = &EnemyBase();
  services.SetGameState(GameState::EndGame);
  EXPECT_EQ(services.enemyList.size(), 1u);
  services.SetGameState(GameState::Lobby);
  EXPECT_TRUE(services.enemyList.empty());
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

}  // namespace
}  // namespace battle_test
