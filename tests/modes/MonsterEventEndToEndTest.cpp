/*
 * Walks one player through a whole visit to the event: upgrade, battle, evolution, exit, save and
 * reload. The steps depend on each other and cannot be reordered, as each works on the balance,
 * levels and ages the one before it left. Battle coins become monster coins on the event home
 * screen, while ordinary coins must come through the visit unchanged. The final checks compare the
 * reloaded records with what the evolution left, not with what the upgrade and the win had reached
 * earlier.
 */
#include <gtest/gtest.h>

#include "MonsterEventScreens.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/DataPersistenceManager.h"
#include "engine/ui/EventSystem.h"
#include "home/MonsterUpgrade/MonsterEnhanceTab.h"
#include "home/MonsterUpgrade/MonsterEvolveTab.h"
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"
#include "modes/Popups/DoubleGoldPopup.h"
#include "modes/Scenes/MonsterBattleScene/MonsterBattleScene.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"

namespace modes_test {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int DefeatFirstAgeQuest = 109;

class MonsterEventEndToEndTest : public MonsterEventTest {
 protected:
  // Sends pointer down and pointer up separately with a tenth of a second between them, unlike
  // Tap. That is short enough to buy a single level. The release matters, since without it the
  // button would stay held during the following steps.
  void Press(engine::Button* button) {
    auto& events = engine::EventSystem::current();
    events.PointerDown(button->gameObject());
    Pass(Seconds(0.1));
    events.PointerUp(button->gameObject());
  }
  // An ASSERT in a helper leaves the helper and not the test, so a failed tap is reported and the
  // test runs on. The extra step gives the tab change a frame to take effect.
  void ShowUpgradePage(int index) {
    auto* upgrade = InEventHome<MonsterUpgradeTab>();
    ASSERT_TRUE(Tap(upgrade->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
    engine.Step();
  }
  // Tests the condition before each frame and once more after the last, so something that becomes
  // true on the final frame still counts. One second means up to 60 frames and 61 tests.
  bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
      if (done()) return true;
      Pass(Seconds(engine::Engine::kDefaultDelta));
    }
    return done();
  }
};

TEST_F(MonsterEventEndToEndTest, FromTheHomeScreenThroughAnEventBattleAndAnEvolutionBackHomeAndSaved) {
  float speed = 0;
  ResourceData foodPrice;
  StartInEvent(1, [&](UserInfo& user, UserInfoEvent& event) {
    // Called for its outputs: it fills in the speed and the price of the next food level. The
    // wallet then holds exactly that price, so the purchase has to leave 0.
    event.IsMaxFoodProgression(speed, foodPrice);
    user.SetResource(ResourceID::MonsterCoin, foodPrice.value);
  });
  // Taken before entering the event, as the reference for the ordinary balance after the exit and
  // after the reload.
  const std::int64_t coins = Balance(ResourceID::Coin);
  const int battles = User().BattleCount;
  EnterEvent();
  // Lets the battle page's opening fade finish before the pages are changed.
  Pass(Seconds(1.1));

  // The food upgrade, paid in monster coins.
  ShowEventTab(MonsterHomeScene::UpgradeTabIndex);
  Press(InEventHome<MonsterEnhanceTab>()->foodUpgradeBtn.Get());
  EXPECT_EQ(Event().CurFoodLevel, 2);
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 0);

  // A battle, won by the fall of the enemy base.
  ShowEventTab(MonsterHomeScene::BattleTabIndex);
  ASSERT_TRUE(Tap(EventBattlePage()->battleButton.Get()));
  EXPECT_EQ(User().BattleCount, battles + 1);
  ASSERT_EQ(root->CurrentScreenName(), SceneName::MonsterBattleScene);
  GameServices& fight = GameServices::Instance();
  // The bases appear some frames after the screen does, and the win below dereferences one of
  // them.
  ASSERT_TRUE(FramesUntil([&] { return fight.playerTower && fight.enemyTower; }, 1));
  Pass(Seconds(3));
  fight.enemyTower->OnDamaged(0, true).Forget();
  EXPECT_EQ(Event().HighestEnemyAgeIndex, 2);
  const std::string popup(SceneName::DoubleGoldPopup);
  ASSERT_TRUE(FramesUntil([&] { return root->IsPopupOpen(popup); }, 10));
  // Read while the popup is still open, because the return to the event home screen empties this
  // balance. It must be above zero, or the conversion check further down would prove nothing.
  const std::int64_t won = Balance(ResourceID::CoinInGame);
  ASSERT_GT(won, 0);
  // The win also completed the first age quest, which pays its monster coins at once.
  EXPECT_TRUE(QuestHelper::GetQuestData(DefeatFirstAgeQuest)->IsComplete());
  const std::int64_t afterWin = Balance(ResourceID::MonsterCoin);
  // The food upgrade had brought monster coins down to 0, so the whole balance at this point is
  // the quest's reward.
  EXPECT_EQ(afterWin, QuestHelper::GetResourceEventReward(DefeatFirstAgeQuest).value);
  ASSERT_TRUE(Tap(root->Find<DoubleGoldPopup>(popup)->closeButton.Get()));
  engine.Step();

  // Back on the event home screen: the battle's coins become monster coins.
  ASSERT_EQ(root->CurrentScreenName(), SceneName::MonsterHomeScene);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 0);
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), afterWin + won);
  // Leaves time for the black cover of the coin conversion to clear.
  Pass(Seconds(1));

  // The evolution, topped up to its price.
  const AgeData& firstAge = DesignTableOf<MonsterTimelineConfig>().items[0];
  // Replaces the balance instead of adding to it, so that the evolution leaves 0, the value
  // expected after the reload.
  User().SetResource(ResourceID::MonsterCoin, firstAge.evolveData.value);
  ShowEventTab(MonsterHomeScene::UpgradeTabIndex);
  ShowUpgradePage(MonsterUpgradeTab::EvolutionTabIndex);
  ASSERT_TRUE(Tap(InEventHome<MonsterEvolveTab>()->evolveButton.Get()));
  EXPECT_EQ(Event().CurPlayerAgeIndex, 2);
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"MonsterStateInfoPopup"});
  // The age popup has to go first, as the exit starts with a tap on the back button of the screen
  // beneath it.
  root->HandleBackKey();
  engine.Step();

  // Out through the hub.
  ExitEvent();
  ASSERT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
  EXPECT_FALSE(Event().isInMonsterEvent);
  EXPECT_EQ(Balance(ResourceID::Coin), coins);

  // Saved and read back, all as left.
  DataPersistenceManager::Instance()->ForceSaveGameData();
  Event().CurFoodLevel = 77;  // after the save: the read-back must not keep it
  DataPersistenceManager::Instance()->LoadAllGameData();
  const AgeData& secondAge = DesignTableOf<MonsterTimelineConfig>().items[1];
  EXPECT_EQ(Event().CurPlayerAgeIndex, 2);
  // The win had raised this age to 2 and the upgrade had raised the food level to 2. Both are back
  // at 1 because an evolution starts the new age over.
  EXPECT_EQ(Event().HighestEnemyAgeIndex, 1);
  EXPECT_EQ(Event().CurFoodLevel, 1);
  // The base does not restart at a fixed level: it takes the one that the new age's table entry
  // gives.
  EXPECT_EQ(Event().CurBaseHpLevel, secondAge.playerUnit.baseLevel);
  EXPECT_TRUE(*Event().CurrentUnits.Find(secondAge.playerUnit.firstUnit));
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 0);
  EXPECT_EQ(Balance(ResourceID::Coin), coins);
  EXPECT_EQ(User().BattleCount, battles + 1);
}

}  // namespace
}  // namespace modes_test
