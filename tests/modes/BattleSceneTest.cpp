/*
 * Runs the battle screen frame by frame in a simulated game and checks food income, ad offers, the
 * enemy's spawn schedule, the settlement at the end and the reported events. A test changes the
 * design tables while its world is built, sets the player's progress, then starts the battle,
 * which counts it and returns with both bases standing. A battle ends by felling a base or by
 * setting the state, and goes through EndGame and Lobby before the next start. The screen object
 * outlives a battle, so tests keep using the same pointer in the next one.
 */
#include <gtest/gtest.h>

#include "ModesWorld.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "fixtures/DesignTables.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

namespace modes_test {
namespace {

constexpr int FramesPerSecond = 60;

// A world whose first food level makes `foodSpeed` food a second.
std::function<void(const fixtures::TempDir&)> FoodSpeed(float foodSpeed) {
  // Captures the speed by value, because the returned function runs after this call has ended.
  return [foodSpeed](const fixtures::TempDir& assets) {
    fixtures::EditTable<UpgradeConfig>(
        assets, [&](nlohmann::ordered_json& table) { table["items"][0]["foodSpeed"] = foodSpeed; });
  };
}

bool Shown(engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }

std::int64_t Food(ModesWorld& world) { return world.User().GetResource(ResourceID::Food); }

void PostFreeze(float seconds) {
  NotificationCenter::Instance().Post(NT::UpdateFreezeBehaviour, Hashtable{{HashTableData::FreezeData, seconds}});
}

// Fells the loser's base with no damage at all: the true flag brings it down whatever hit points
// it has. Both bases must stand, since the pointer is used unchecked.
void FinishBattle(ModesWorld& world, bool win) {
  TowerController* fallen = win ? world.Services().enemyTower.Get() : world.Services().playerTower.Get();
  fallen->OnDamaged(0, true).Forget();
}

TEST(BattleSceneTest, TheSecondBattleOffersFreeFoodOnce) {
  ModesWorld world;
  world.User().BattleCount = 1;  // the second start comes next
  BattleScene* screen = world.StartBattle();
  ASSERT_TRUE(Shown(screen->freeFoodButton));
  const std::int64_t food = Food(world);
  ASSERT_TRUE(screen->freeFoodButton->Click());
  // No frame has run since the balance was read, so income cannot be part of the 2 units.
  EXPECT_EQ(Food(world), food + 2);
  EXPECT_FALSE(Shown(screen->freeFoodButton));
  EXPECT_TRUE(world.User().Tutorial.IsComplete(SoftTutorialType::FreeFood));

  world.SetState(GameState::EndGame);
  world.SetState(GameState::Lobby);
  world.StartBattle();
  EXPECT_FALSE(Shown(screen->freeFoodButton));
}

TEST(BattleSceneTest, TheFoodAdShowsInTheThirdToFifthBattleAndThenRestsTwoBattlesAfterUse) {
  ModesWorld world;
  // No ad is available through battle 5, so the button in battles 3 to 5 does not depend on one.
  // Ads become available just before battle 6 starts; watching that one hides the button for
  // battles 7 and 8, and it returns in 9.
  world.ads->fills = false;
  world.User().BattleCount = 1;
  // Battle count to the button's visibility, starting from the second battle; at 6 the ad is watched.
  const std::vector<std::pair<int, bool>> expected = {{2, false}, {3, true},  {4, true},  {5, true},
                                                      {6, true},  {7, false}, {8, false}, {9, true}};
  for (auto [battle, shown] : expected) {
    if (battle == 6) world.ads->fills = true;
    BattleScene* screen = world.StartBattle();
    ASSERT_EQ(world.User().BattleCount, battle);
    EXPECT_EQ(Shown(screen->watchAdsButton), shown) << "battle " << battle;
    if (battle == 6) {
      const std::int64_t food = Food(world);
      ASSERT_TRUE(screen->watchAdsButton->Click());
      world.Step(3);
      // Only a rise is checked, as ordinary income may add food during the three frames the ad
      // takes.
      EXPECT_GT(Food(world), food);
      EXPECT_FALSE(Shown(screen->watchAdsButton));
    }
    world.SetState(GameState::EndGame);
    world.SetState(GameState::Lobby);
    world.Step(2);
  }
}

TEST(BattleSceneTest, TheAdAmountIsFiftySecondsOfFoodRoundedHalfToEven) {
  // Each product with 50 ends in a half: 37.5 goes up to the even 38, while 12.5 and 16.5 go down
  // to 12 and 16. Rounding halves up would give 13 and 17. The 16.5 is exact only in single
  // precision, since 0.33f is slightly above 0.33.
  for (auto [speed, text] : {std::pair{0.75f, "+38"}, std::pair{0.25f, "+12"}, std::pair{0.33f, "+16"}}) {
    ModesWorld world(FoodSpeed(speed));
    EXPECT_EQ(world.StartBattle()->resourceAdsText->text, text) << speed;
  }
}

// Frames from one food unit to the next.
int FramesToNextFood(ModesWorld& world) {
  const std::int64_t food = Food(world);
  int frames = 0;
  // The limit of 600 frames, ten seconds, makes stalled income fail the comparison instead of
  // hanging the test.
  while (Food(world) == food && frames < 10 * FramesPerSecond) {
    world.Step();
    ++frames;
  }
  return frames;
}

TEST(BattleSceneTest, FoodComesOneUnitPerFoodTimeAtMostOnePerFrame) {
  // Two units a second are 0.5 s apart, which is 30 frames. A hundred a second are 0.01 s apart,
  // less than the 1/60 s of a frame, so the limit of one unit per frame decides.
  for (auto [speed, frames] : {std::pair{2.0f, 30}, std::pair{100.0f, 1}}) {
    ModesWorld world(FoodSpeed(speed));
    world.StartBattle();
    // The first wait may start partway through a food period, so its length is thrown away; the
    // next three start right after a unit arrived.
    FramesToNextFood(world);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FramesToNextFood(world), frames) << speed << " food a second";
    EXPECT_FLOAT_EQ(world.Battle()->timeFood(), 1 / speed);
  }
}

TEST(BattleSceneTest, ExactlyOneOfTheStripAndTheFillImageShowsTheFoodRate) {
  // The strip takes over at exactly 1.5 food a second; 1.49 still gets the fill image.
  for (auto [speed, fast] : {std::pair{1.5f, true}, std::pair{1.49f, false}, std::pair{2.5f, true}}) {
    ModesWorld world(FoodSpeed(speed));
    BattleScene* screen = world.StartBattle();
    EXPECT_EQ(Shown(screen->backgroundScroller), fast) << speed;
    EXPECT_EQ(Shown(screen->animImage), !fast) << speed;
  }
}

TEST(BattleSceneTest, TheStripScrollsWhileTheFightRunsAndRestsAtTheEnd) {
  ModesWorld world(FoodSpeed(2));
  BattleScene* screen = world.StartBattle();
  auto* strip = screen->backgroundScroller->gameObject()->GetComponent<engine::RawImage>();
  ASSERT_NE(strip, nullptr);
  world.Step(FramesPerSecond);
  EXPECT_LT(strip->GetTextureOffset(BackgroundScroller::TextureProperty).x, 0);
  FinishBattle(world, true);
  // Checked without another frame: the fall of the base itself hides the strip and puts its offset
  // back to zero.
  EXPECT_FALSE(Shown(screen->backgroundScroller));
  EXPECT_EQ(strip->GetTextureOffset(BackgroundScroller::TextureProperty), engine::Vector2(0, 0));
}

TEST(BattleSceneTest, TheBannerShowsWithEveryBattle) {
  ModesWorld world;
  const int before = world.ads->bannerShows;
  for (int battle = 1; battle <= 2; ++battle) {
    world.StartBattle();
    EXPECT_EQ(world.ads->bannerShows, before + battle);
    world.SetState(GameState::EndGame);
    world.SetState(GameState::Lobby);
    world.Step();
  }
  world.User().IsRemoveAds = true;
  world.StartBattle();
  // The third battle adds nothing once ads are removed, so the count stays at the two shown in the
  // loop.
  EXPECT_EQ(world.ads->bannerShows, before + 2);
}

TEST(BattleSceneTest, AFreezeHoldsTheScheduleAndASecondOneReplacesIt) {
  ModesWorld world;
  BattleScene* screen = world.StartBattle();
  const std::size_t entries = screen->aiSpawn().size();
  const float firstTime = screen->aiSpawn().front().time;
  PostFreeze(3);
  world.Step(FramesPerSecond);
  PostFreeze(1);  // replaces the 2 s left
  // One of the first freeze's 3 s has passed. With replacement, 1 s remains and ends with the next
  // 60 frames; adding the two would leave 3 s, and keeping the longer one 2 s. The clock is read
  // while frozen, so it also holds the time at which the schedule must resume.
  const float clock = screen->aiTimeSpawn();
  world.Step(FramesPerSecond);
  EXPECT_FLOAT_EQ(screen->aiTimeSpawn(), clock);
  // The first entry comes 2 s of frozen time later than it would have.
  world.Step(static_cast<int>((firstTime - clock) * FramesPerSecond) - 3);
  // The steps so far stop about 3 frames before the entry is due, and the next 5 end about 2
  // frames after it. This window catches a freeze that lasts too long as well as one that ends
  // early. Entries leave the list as they are spawned, so its size shows what is still pending.
  EXPECT_EQ(screen->aiSpawn().size(), entries);
  world.Step(5);
  EXPECT_EQ(screen->aiSpawn().size(), entries - 1);
}

TEST(BattleSceneTest, ABattleEndedUnderAFreezeLeavesTheNextScheduleRunning) {
  ModesWorld world;
  world.StartBattle();
  // Far longer than the 10 frames stepped later, so the clock can only move there if the new
  // battle drops the old freeze.
  PostFreeze(30);
  world.SetState(GameState::EndGame);
  world.SetState(GameState::Lobby);
  BattleScene* screen = world.StartBattle();
  const float clock = screen->aiTimeSpawn();
  world.Step(10);
  EXPECT_GT(screen->aiTimeSpawn(), clock);
}

TEST(BattleSceneTest, EntriesDueBeforeTheEnemyBaseStandsWaitForIt) {
  ModesWorld world([](const fixtures::TempDir& assets) {
    fixtures::EditTable<SpawnConfig>(
        assets, [](nlohmann::ordered_json& table) { table["items"][0]["SpawnElements"][0]["time"] = 0; });
  });
  world.User().BattleCount = 1;
  // Starts the battle by hand, because StartBattle would return only after the bases stand and the
  // wait for them could not be seen.
  world.SetState(GameState::Battle);
  world.scenes->PushScreen("BattleScene");
  BattleScene* screen = world.Battle();
  const std::size_t entries = screen->aiSpawn().size();
  world.Step();  // the schedule is due, the bases are still loading
  EXPECT_FALSE(world.Services().enemyTower);
  EXPECT_EQ(screen->aiSpawn().size(), entries);
  // The list must shrink by exactly the one held entry, and by then the enemy base must exist.
  ASSERT_TRUE(world.engine.StepUntil([&] { return screen->aiSpawn().size() == entries - 1; }, 30));
  EXPECT_TRUE(world.Services().enemyTower);
}

TEST(BattleSceneTest, TheEndSettlesTheEnemyAgeAndTheConsolationCoins) {
  struct Case {
    const char* name;
    bool win;
    int highestEnemyAge;  // and the chosen one
    std::int64_t coins;
    int ageAfter;
    std::int64_t coinsAfter;
    bool travel;
  };
  const AgeData* own = nullptr;
  for (Case c :
       {Case{"won with coins", true, 1, 25, 2, 25, false}, Case{"lost without coins", false, 1, 0, 1, -1, false},
        Case{"won at the last age", true, 4, 7, 4, 7, true}}) {
    ModesWorld world;
    own = DesignTableOf<TimelineConfig>().GetAgeData(1, 1);
    world.User().HighestEnemyAgeIndex = c.highestEnemyAge;
    world.User().curEnemyAgeIndex = c.highestEnemyAge;
    world.StartBattle();
    world.User().SetResource(ResourceID::CoinInGame, c.coins);
    FinishBattle(world, c.win);
    EXPECT_EQ(world.Services().gameState(), GameState::EndGame) << c.name;
    EXPECT_EQ(world.User().curEnemyAgeIndex, c.ageAfter) << c.name;
    EXPECT_EQ(world.User().HighestEnemyAgeIndex, c.ageAfter) << c.name;
    // A coinsAfter of -1 stands for the age's compensateCoin, which is known only once the tables
    // are loaded. It replaces an empty purse after a loss; the 25 and 7 coins of the won battles
    // stay as they were.
    EXPECT_EQ(world.User().GetResource(ResourceID::CoinInGame), c.coinsAfter < 0 ? own->compensateCoin : c.coinsAfter)
        << c.name;
    EXPECT_EQ(world.User().CanTravelTimeline, c.travel) << c.name;
  }
}

TEST(BattleSceneTest, TheEndFadesTheBottomPanelAndTheReturnGoesHome) {
  ModesWorld world;
  BattleScene* screen = world.StartBattle();
  FinishBattle(world, true);
  world.Step(FramesPerSecond);
  EXPECT_FLOAT_EQ(screen->bottomCanvasGroup->alpha, 0);
  world.Services().ResetGamePlay();
  world.Step();
  EXPECT_EQ(world.scenes->CurrentScreenName(), "HomeScene");
  world.StartBattle();
  // The fade left the panel at 0 on this same screen object, so each start has to restore it or
  // the next battle would have an invisible panel.
  EXPECT_FLOAT_EQ(screen->bottomCanvasGroup->alpha, 1);
}

namespace analytics {

// A missing parameter is recorded as a failure without stopping the test, so the remaining
// parameters are still compared.
sdk::AnalyticsValue Param(const sdk::AnalyticsEvent& event, const std::string& name) {
  for (const auto& parameter : event.parameters)
    if (parameter.name == name) return parameter.value;
  ADD_FAILURE() << "no parameter " << name;
  return std::string();
}

TEST(BattleSceneAnalyticsTest, OnlySomeBattleStartsAreReported) {
  ModesWorld world;
  for (int battle : {2, 3, 4, 5, 6, 10, 11, 15, 20, 21}) {
    // Set to one less because the start itself adds one; this reaches battle 21 without playing
    // those between.
    world.User().BattleCount = battle - 1;
    world.StartBattle();
    const bool reported = battle == 3 || battle == 5 || battle == 10 || battle == 15 || battle == 20;
    EXPECT_EQ(world.Events("battle_start_" + std::to_string(battle)).size(), reported ? 1u : 0u) << battle;
    world.SetState(GameState::EndGame);
    world.SetState(GameState::Lobby);
  }
}

TEST(BattleSceneAnalyticsTest, TheEndReportsStageOutcomePlayTimeBaseLeftAndFood) {
  ModesWorld world;
  world.StartBattle();
  world.Step(2 * FramesPerSecond);
  const std::int64_t fullHp = DesignTableOf<TimelineConfig>().GetEnemyHp(1, 1);
  // Leaves the enemy base at 50.5 percent, which must be reported as the whole number 50. The
  // player's base is the one felled below, so this value survives to the report.
  world.Services().enemyTower->CurrentHp = static_cast<float>(fullHp) * 0.505f;
  const int spent = world.Services().foodSpend;
  FinishBattle(world, false);
  auto events = world.Events("battle_end");
  ASSERT_EQ(events.size(), 1u);
  const sdk::AnalyticsEvent& end = events[0];
  EXPECT_EQ(Param(end, "battle_type"), sdk::AnalyticsValue(std::string("campaign")));
  EXPECT_EQ(Param(end, "stage_id"), sdk::AnalyticsValue(std::string("11")));
  EXPECT_EQ(Param(end, "win"), sdk::AnalyticsValue(std::string("0")));
  EXPECT_EQ(Param(end, "play_time"), sdk::AnalyticsValue(std::int64_t{2}));
  EXPECT_EQ(Param(end, "boss_remaining_hp"), sdk::AnalyticsValue(std::int64_t{50}));
  EXPECT_EQ(Param(end, "food_spent"), sdk::AnalyticsValue(std::int64_t{spent}));
  EXPECT_EQ(Param(end, "food_remaining"), sdk::AnalyticsValue(Food(world)));
}

TEST(BattleSceneAnalyticsTest, AWinReportsTheNewAgeAndTheBaseLeftIsNeverBelowZero) {
  struct Case {
    const char* name;
    bool beforeTheBases;
    std::string stage;
  };
  for (Case c : {Case{"felled far below 0", false, "12"}, Case{"ended before the enemy base stands", true, "11"}}) {
    ModesWorld world;
    if (c.beforeTheBases) {
      world.User().BattleCount = 1;
      world.SetState(GameState::Battle);
      world.scenes->PushScreen("BattleScene");
      // Ends the battle before any frame has run, while the enemy base is still loading, so the
      // report has no hit points to read and must give 0. Nothing was won, so the stage stays 11.
      world.SetState(GameState::EndGame);
    } else {
      world.StartBattle();
      // Real damage without the felling flag drives the hit points far below zero, which the
      // report must cut to 0. Stage 12 shows that the win moves the enemy age on before the event
      // is sent.
      world.Services().enemyTower->OnDamaged(1e6f, false).Forget();
    }
    auto events = world.Events("battle_end");
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(Param(events[0], "stage_id"), sdk::AnalyticsValue(c.stage)) << c.name;
    EXPECT_EQ(Param(events[0], "boss_remaining_hp"), sdk::AnalyticsValue(std::int64_t{0})) << c.name;
  }
}

}  // namespace analytics
}  // namespace
}  // namespace modes_test
