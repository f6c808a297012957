/*
 * Plays dungeon battles frame by frame in a simulated world and checks what wins, losses and
 * replays do to keys, stages, rewards and popups. DungeonWorld prepares the player, Enter pushes a
 * battle screen and steps until the player's base stands, and each test then steps frames until
 * the state it waits for is reached. Legend kills are posted as bare notifications, so no legend
 * has to fall, while a boss win needs the enemy itself struck down. Game state, unit lists,
 * notifications and the time scale are shared by the screens and the tests, so kills are posted
 * only after a screen has been entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModesWorld.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fixtures/DesignTables.h"
#include "modes/HeroUI/HeroSpawnButton.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Scenes/DungeonScene/BossScene.h"
#include "modes/Scenes/DungeonScene/LegendScene.h"
#include "modes/Scenes/DungeonScene/ZombieScene.h"
#include "popups/Reward/CollectPopup.h"
#include "popups/Reward/EquipmentRewardPopup.h"
#include "rules/GameData/DesignTableOf.h"

namespace modes_test {
namespace {

constexpr int LegendUnit = 610011;

// Legend stage 1 plans 5, 5 and 10 legends, all due in the first seconds.
void FiveFiveAndTen(const fixtures::TempDir& assets) {
  // Only the first item is rewritten, so stage 2 keeps its own plan. The three elements add up to
  // 5 + 5 + 10 = 20, the number the stage then asks for.
  fixtures::EditTable<LegendSpawnConfig>(assets, [](nlohmann::ordered_json& table) {
    auto& elements = table["items"][0]["SpawnElements"];
    // Emptied first, because push_back onto the existing plan would raise the total above 20.
    elements = nlohmann::ordered_json::array();
    for (auto [time, count] : {std::pair{0.5, 5}, std::pair{1.0, 5}, std::pair{1.5, 10}})
      elements.push_back({{"time", time}, {"unitId", LegendUnit}, {"count", count}, {"waveIndex", 0}});
  });
}

// A dungeon world: the reward popups registered, the player with two keys of each dungeon and stage 1 of 1.
class DungeonWorld : public ModesWorld {
 public:
  explicit DungeonWorld(std::function<void(const fixtures::TempDir&)> editAssets = {})
      : ModesWorld(std::move(editAssets)) {
    scenes->Register(std::string(SceneName::CollectPopup), CollectPopup::Build);
    scenes->Register(std::string(SceneName::EquipmentRewardPopup), EquipmentRewardPopup::Build);
    // Two keys let a check tell one win's cost (1 left) from a free entry (2 left) and from a
    // double charge (0 left).
    for (ResourceID key : {ResourceID::ZombieKey, ResourceID::LegendKey, ResourceID::BossKey})
      User().SetResource(key, 2);
    // `->` binds tighter than `.*`, so the mode first yields a pointer to member, which then picks
    // that dungeon's own stage field in the user.
    for (const DungeonMode* mode : {&DungeonMode::Zombie(), &DungeonMode::Legend(), &DungeonMode::Boss()})
      User().*mode->currentStage = 1;
  }

  // What the entry popup does, then frames until the player's base stands.
  template <class Screen>
  Screen* Enter(const DungeonMode& mode, DungeonEntry entry = DungeonEntry::Key) {
    // The state goes in before the push, so the screen starts with its dungeon's state already
    // current.
    SetState(mode.state);
    scenes->PushScreen(std::string(mode.battleScene), entry);
    // A base that never stands only records a failure here; the screen is still looked up and
    // returned.
    EXPECT_TRUE(engine.StepUntil([&] { return static_cast<bool>(Services().playerTower); }, 60));
    return scenes->Find<Screen>(std::string(mode.battleScene));
  }
  // The screen counts these events as they are posted, with no enemy falling and no frame stepped,
  // so the counter text can be checked right after the call.
  static void Kills(int count) {
    for (int i = 0; i < count; ++i) NotificationCenter::Instance().Post(NT::KillEnemyEvent);
  }
  // Frames until `done`, at most `frames`; the count of frames stepped.
  int FramesUntil(const std::function<bool()>& done, int frames = 600) {
    // The condition is tested before each step: the result is 0 if it already holds and `frames`
    // if it never does. A timeout is not reported, so callers check the condition themselves. At
    // 60 frames a second the default of 600 is 10 s.
    int stepped = 0;
    while (!done() && stepped < frames) {
      Step();
      ++stepped;
    }
    return stepped;
  }
  // Gives null while the popup is closed, which lets it serve as a condition to wait on.
  CollectPopup* Collect() const {
    return scenes->IsPopupOpen(std::string(SceneName::CollectPopup))
               ? Popup<CollectPopup>(SceneName::CollectPopup.data())
               : nullptr;
  }
  bool InfoPopupOpen(const DungeonMode& mode) const { return scenes->IsPopupOpen(std::string(mode.infoPopup)); }
  // The data the entry popup was opened with (no data when it is not open).
  engine::SceneData InfoPopupData(const DungeonMode& mode) const {
    for (const auto& popup : scenes->OpenPopups())
      if (popup.name == mode.infoPopup) return popup.data;
    return {};
  }
};

TEST(DungeonBattleTest, TheTwentiethKillOfFiveFiveAndTenWinsOnceAtOneAndAHalfAndLaterKillsStartNothing) {
  DungeonWorld world(FiveFiveAndTen);
  const DungeonMode& legend = DungeonMode::Legend();
  // Reward and balance are read before the battle, because the win moves the current stage on to
  // 2.
  const ResourceData reward = legend.Stage().rewardData;
  const std::int64_t tokens = world.User().GetResource(reward.resourceType);
  auto* screen = world.Enter<LegendScene>(legend);
  EXPECT_EQ(screen->maxNumber(), 20);
  EXPECT_EQ(screen->numberText->text, "Legends defeated: 0/20");

  world.Kills(19);
  // 90 frames are 1.5 s, longer than the 1 s wait that follows a win, so a win started too early
  // would already have changed the state.
  world.Step(90);
  EXPECT_EQ(world.Services().gameState(), GameState::Legend) << "19 of 20 is no win";
  // Raised before the winning kill so that the wait shows which clock it uses: 1 s of game time at
  // x1.5 is about 0.67 s, or 40 frames, where real time would take 60.
  engine::Time::SetTimeScale(1.5f);
  world.Kills(1);
  EXPECT_EQ(screen->numberText->text, "Legends defeated: 20/20");
  world.Kills(2);  // a kill after the win starts nothing
  EXPECT_EQ(screen->numberText->text, "Legends defeated: 22/20");
  const int firstWait = world.FramesUntil([&] { return world.Services().gameState() == GameState::EndGame; });
  EXPECT_NEAR(firstWait, 40, 1) << "1 s of game time at x1.5";
  world.FramesUntil([&] { return world.Collect() != nullptr; });
  ASSERT_NE(world.Collect(), nullptr);
  EXPECT_EQ(world.User().GetResource(ResourceID::LegendKey), 1) << "one key for one win";
  EXPECT_EQ(world.User().HighestLegendAgeIndex, 2);
  EXPECT_EQ(world.User().curLegendAgeIndex, 2);
  EXPECT_EQ(world.User().GetResource(reward.resourceType), tokens + reward.value) << "the won stage's reward";
  EXPECT_EQ(world.Collect()->Resource(), reward);
  // Two more seconds give a second win routine, had kills 21 and 22 started one, the time to push
  // the stage on to 3.
  world.Step(120);
  EXPECT_EQ(world.User().HighestLegendAgeIndex, 2) << "no second routine";

  ASSERT_TRUE(world.Collect()->collectButton->Click());
  world.FramesUntil([&] { return world.Services().gameState() == GameState::Lobby; });
  // Set again in the lobby so that the popup's delay is told apart from game time: 0.2 s of real
  // time is 12 frames, while scaled time would take only 8.
  engine::Time::SetTimeScale(1.5f);
  const int popupDelay = world.FramesUntil([&] { return world.InfoPopupOpen(legend); });
  EXPECT_NEAR(popupDelay, 12, 1) << "0.2 s of real time, whatever the speed";
  EXPECT_EQ(world.InfoPopupData(legend).ValueOr(ResourceData{}), reward);
  EXPECT_EQ(world.User().GetResource(reward.resourceType), tokens + reward.value) << "granted once";
}

TEST(DungeonBattleTest, ABaseFellInTheFirstWaitIsALossThatSpendsAndGrantsNothingAndEndsInLobby) {
  DungeonWorld world(FiveFiveAndTen);
  const DungeonMode& legend = DungeonMode::Legend();
  const ResourceData reward = legend.Stage().rewardData;
  const std::int64_t tokens = world.User().GetResource(reward.resourceType);
  auto* screen = world.Enter<LegendScene>(legend);
  // The twentieth kill starts the win's 1 s wait, and the base falls 10 frames into it, before the
  // win has been settled.
  world.Kills(20);
  world.Step(10);
  // The damage is 0, so it is the `true` that fells the base. Forget() leaves the returned task to
  // run on over the frames stepped below.
  world.Services().playerTower->OnDamaged(0, true).Forget();
  world.FramesUntil([&] { return world.InfoPopupOpen(legend); }, 900);
  ASSERT_TRUE(world.InfoPopupOpen(legend));
  // Steps on past the popup, so that a win routine still alive would have paid out before the
  // balances are checked.
  world.Step(120);
  EXPECT_EQ(world.Services().gameState(), GameState::Lobby);
  EXPECT_FALSE(world.InfoPopupData(legend).HasValue()) << "a loss reopens the popup without data";
  EXPECT_FALSE(screen->isWin());
  EXPECT_EQ(world.User().GetResource(ResourceID::LegendKey), 2);
  EXPECT_EQ(world.User().HighestLegendAgeIndex, 1);
  EXPECT_EQ(world.User().GetResource(reward.resourceType), tokens);
  EXPECT_EQ(world.Collect(), nullptr);
}

TEST(DungeonBattleTest, AnAdEntrysWinSpendsNoKeyEvenWithKeysRefilledAndTheNextBattleStartsAfresh) {
  DungeonWorld world(FiveFiveAndTen);
  const DungeonMode& legend = DungeonMode::Legend();
  world.User().SetResource(ResourceID::LegendKey, 0);
  auto* screen = world.Enter<LegendScene>(legend, DungeonEntry::Ad);
  // With keys at hand again, a win that looked at the balance instead of the way of entry would
  // wrongly take one.
  world.User().SetResource(ResourceID::LegendKey, 2);  // the day changed during the run
  world.Step(60);
  ASSERT_FALSE(world.Services().enemyList.empty());
  for (const auto& entry : world.Services().enemyList) {
    const engine::Vector3 at = entry->transform()->position();
    // After one second the legends may have walked, so x is bounded only on the far side, while y
    // must stay within 0.3 of the spawn height.
    EXPECT_TRUE(at.x <= 6.9f && at.y >= 0 && at.y <= 0.6f) << "legends come at (6, 0.3): " << at.x << ", " << at.y;
  }
  world.Kills(20);
  world.FramesUntil([&] { return world.Collect() != nullptr; });
  ASSERT_NE(world.Collect(), nullptr);
  EXPECT_EQ(world.User().GetResource(ResourceID::LegendKey), 2);
  ASSERT_TRUE(world.Collect()->collectButton->Click());
  world.FramesUntil([&] { return world.InfoPopupOpen(legend); });

  // Stage 2 again on the same screen, entered by key: fresh counters, and this win pays its key.
  world.scenes->Close(true);
  world.Step();
  // The same object comes back, so counts and the win flag from the first battle would show up
  // here if entering did not reset them.
  ASSERT_EQ(world.Enter<LegendScene>(legend), screen);
  EXPECT_EQ(screen->killedNumber(), 0);
  EXPECT_EQ(screen->maxNumber(), DesignTableOf<LegendSpawnConfig>().GetLegendNumber(2));
  EXPECT_FALSE(screen->isWin());
  world.Kills(screen->maxNumber());
  world.FramesUntil([&] { return world.Collect() != nullptr; });
  EXPECT_EQ(world.User().GetResource(ResourceID::LegendKey), 1);
  EXPECT_EQ(world.User().HighestLegendAgeIndex, 3);
}

TEST(DungeonBattleTest, ReplayingAnOlderStageSetsTheCompletionFlagAndKeepsTheStages) {
  DungeonWorld world(FiveFiveAndTen);
  // The current stage lies below the highest one: a win here must not advance either number.
  world.User().HighestLegendAgeIndex = 3;
  world.User().curLegendAgeIndex = 1;
  const ResourceData reward = DungeonMode::Legend().Stage().rewardData;
  world.Enter<LegendScene>(DungeonMode::Legend());
  world.Kills(20);
  world.FramesUntil([&] { return world.Collect() != nullptr; });
  EXPECT_TRUE(world.User().IsCompleteLegendMode);
  EXPECT_EQ(world.User().HighestLegendAgeIndex, 3);
  EXPECT_EQ(world.User().curLegendAgeIndex, 1);
  EXPECT_EQ(world.Collect()->Resource(), reward);
}

TEST(DungeonBattleTest, WinningTheLastStageSetsTheCompletionFlagAndKeepsTheStage) {
  DungeonWorld world;
  // Stages count from 1, so the number of rows is also the number of the last stage.
  const int last = static_cast<int>(DungeonMode::Boss().Data().modeData.size());
  world.User().HighestBossAgeIndex = last;
  world.User().curBossAgeIndex = last;
  world.Enter<BossScene>(DungeonMode::Boss());
  world.FramesUntil([&] { return !world.Services().enemyList.empty(); });
  ASSERT_FALSE(world.Services().enemyList.empty());
  world.Services().enemyList[0]->OnDamaged(0, true).Forget();
  // No collect popup has to be clicked after a boss win; the way home runs by itself to the entry
  // popup.
  world.FramesUntil([&] { return world.InfoPopupOpen(DungeonMode::Boss()); });
  EXPECT_TRUE(world.User().IsCompleteBossMode);
  EXPECT_EQ(world.User().HighestBossAgeIndex, last);
  EXPECT_EQ(world.User().curBossAgeIndex, last);
  EXPECT_EQ(world.User().GetResource(ResourceID::BossKey), 1);
}

TEST(DungeonBattleTest, TheBossWinsOnlyWhenTheEnemySideIsEmpty) {
  DungeonWorld world;
  auto* screen = world.Enter<BossScene>(DungeonMode::Boss());
  world.FramesUntil([&] { return !world.Services().enemyList.empty(); });
  ASSERT_FALSE(world.Services().enemyList.empty());
  BaseCharacterController* boss = world.Services().enemyList[0].Get();
  // Three kill events and two seconds change nothing, since the boss still stands on the enemy
  // list.
  world.Kills(3);  // minions fell, the boss stands
  world.Step(120);
  EXPECT_EQ(world.Services().gameState(), GameState::Boss);
  boss->OnDamaged(0, true).Forget();
  world.FramesUntil([&] { return screen->isWin(); });
  EXPECT_TRUE(screen->isWin());
  EXPECT_EQ(world.User().GetResource(ResourceID::BossKey), 1);
  EXPECT_EQ(world.User().HighestBossAgeIndex, 2);
  EXPECT_FALSE(world.User()._eqmRewardIDs.empty());
  world.FramesUntil([&] { return world.InfoPopupOpen(DungeonMode::Boss()); });
  // A boss win hands over `true` rather than a resource, and missing data falls back to false.
  EXPECT_TRUE(world.InfoPopupData(DungeonMode::Boss()).ValueOr(false));
}

TEST(DungeonBattleTest, TheStageSetsUnitsFoodRateMusicPauseAndTheHeroButtonByTheBattleHero) {
  DungeonWorld world;
  const DungeonMode& zombie = DungeonMode::Zombie();
  const DungeonAgeData& stage = zombie.Stage();
  float foodSpeed = 0;
  for (const UpgradeData& row : DesignTableOf<UpgradeConfig>().items)
    if (row.level == stage.foodLevel) foodSpeed = row.foodSpeed;
  auto* screen = world.Enter<ZombieScene>(zombie);
  // The screen keeps the time per unit of food, the inverse of the table's speed: a speed of 0.5
  // would give 2.
  EXPECT_FLOAT_EQ(screen->timeFood(), 1 / foodSpeed);
  const std::vector<int> units = {stage.playerUnit.firstUnit, stage.playerUnit.secondUnit, stage.playerUnit.thirdUnit};
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_TRUE(screen->heroUIList[i]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(screen->heroUIList[i]->unitId(), units[i]) << i;
  }
  EXPECT_TRUE(screen->pauseButton->gameObject()->activeInHierarchy()) << "pause is always there";
  EXPECT_FALSE(screen->heroSpawnButton->activeSelf()) << "no battle hero";
  EXPECT_EQ(world.User().GetResource(ResourceID::Food), 0);

  // Zombies come at heights of their own over the lane's four units.
  world.Step(60 * 25);
  std::vector<float> heights;
  for (const auto& entry : world.Services().enemyList)
    if (entry) heights.push_back(entry->transform()->position().y);
  ASSERT_GE(heights.size(), 4u);
  const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
  // A lane four units high runs from -2 to 2, and the bounds below allow 0.3 more. A spread above
  // 1 rules out one shared spawn height.
  EXPECT_GT(*high - *low, 1.0f);
  EXPECT_GE(*low, -2.3f);
  EXPECT_LE(*high, 2.3f);

  // The first battle is ended by hand, since Enter returns as soon as a base stands and one left
  // over would satisfy it at once.
  world.SetState(GameState::EndGame);
  world.Services().ResetGamePlayDungeon();
  world.Step(30);
  // Set before the screen is entered again, because the button's visibility is decided on entry.
  world.User().heroData.Set(DesignTableOf<HeroDataConfig>().items.at(0).unitId, HeroData(HeroStatus::Battle));
  world.scenes->Close(true);
  world.Enter<ZombieScene>(zombie);
  EXPECT_TRUE(screen->heroSpawnButton->activeSelf()) << "a battle hero";
  // The dungeon's hero button calls the hero as the campaign's does.
  auto* button = screen->heroSpawnButton->GetComponent<HeroSpawnButton>();
  ASSERT_TRUE(button->spawnHeroButton->Click());
  ASSERT_TRUE(world.engine.StepUntil(
      [&] {
        for (const auto& unit : world.Services().playerList)
          if (unit && unit->IsSpecialUnit()) return true;
        return false;
      },
      10));
  EXPECT_FALSE(button->spawnHeroButton->interactable);
}

}  // namespace
}  // namespace modes_test
