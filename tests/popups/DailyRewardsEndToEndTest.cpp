/*
 * Plays one long session from the home screen: a wheel spin, the next day's login reward, a
 * mission sent out and collected, then a save and a load. The steps build on each other, so their
 * order matters: the clock moves forward between them and the heroes picked at the start go on the
 * mission. Each balance is read shortly before its reward and compared by the difference, with the
 * expected amount taken from the popup or the design tables. The closing checks compare the loaded
 * record with what the session left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Data/DataPersistenceManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/Random.h"
#include "fixtures/ScreenFixture.h"
#include "popups/LuckyWheel/LuckySpinCollectPopup.h"
#include "popups/LuckyWheel/LuckyWheelButton.h"
#include "popups/LuckyWheel/LuckyWheelPopup.h"
#include "popups/Mission/MissionAvailablePopup.h"
#include "popups/Mission/MissionPopup.h"
#include "popups/SevenDayLogin/SevenDayLoginButton.h"
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"
#include "rules/GameData/MissionConfig.h"
#include "rules/GameData/SevenDayLoginConfig.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/HeroTab.h"

namespace {

class DailyRewardsEndToEndTest : public fixtures::ScreenTest {
 protected:
  void Frame() { Pass(Seconds(engine::Engine::kDefaultDelta)); }
  template <class T>
  T* Popup(std::string_view name) {
    // Reports a popup that is not open but still returns what the search finds, since an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(root->IsPopupOpen(std::string(name))) << name;
    return root->Find<T>(std::string(name));
  }
  template <class Widget>
  void TapAndStep(Widget* widget) {
    // Stops before the frame if the tap does not land; the test itself goes on.
    ASSERT_TRUE(Tap(widget));
    Frame();
  }
};

// Home -> wheel -> collect -> the next game day -> the seven-day claim -> the hero page -> a mission -> hours later
// -> its reward; then saved and loaded again, all as it was left.
TEST_F(DailyRewardsEndToEndTest, TheDailyRewardsFromTheHomeScreenSurviveASaveAndALoad) {
  // Filled inside the StartGame callback with the ids of the first two heroes in the table, and
  // used later to pick the mission's team.
  std::vector<int> heroes;
  StartGame([&](UserInfo& user) {
    user.BattleCount = 5;
    for (std::size_t i = 0; i < 2; ++i) {
      heroes.push_back(DesignTableOf<HeroDataConfig>().items.at(i).unitId);
      user.AddHero(heroes.back());
    }
  });
  HomeScene* home = Home();

  // The first spin of a player's life: five times the coin basis.
  const std::int64_t coins = User().GetResource(ResourceID::Coin);
  TapAndStep(home->root()->GetComponentInChildren<LuckyWheelButton>(true)->luckWheelButton.Get());
  auto* wheel = Popup<LuckyWheelPopup>(SceneName::LuckyWheelPopup);
  TapAndStep(wheel->spinButton.Get());
  // Copied before collecting, so the expected amount does not depend on the wheel's later state.
  const ResourceData prize = wheel->RewardData().rewardData;
  ASSERT_EQ(prize.resourceType, ResourceID::Coin);
  // This tap brings up the collect popup a frame later, without waiting for the wheel to run out.
  TapAndStep(wheel->stopPanel.Get());
  TapAndStep(Popup<LuckySpinCollectPopup>(SceneName::LuckyWheelCollectPopup)->collectButton.Get());
  EXPECT_EQ(User().GetResource(ResourceID::Coin), coins + prize.value);
  TapAndStep(wheel->closeButton.Get());
  Pass(std::chrono::milliseconds(500));
  EXPECT_TRUE(OpenPopupNames().empty());

  ResumeAfter(std::chrono::hours(24));
  EXPECT_EQ(User().luckyWheelData->freeSpinNumber, 1);

  const std::int64_t gems = User().GetResource(ResourceID::Gem);
  const SevenDayLoginRewardData& dayOne = DesignTableOf<SevenDayLoginConfig>().GetData().rewardDatas[0];
  // The check below compares gems, so it means something just while day one pays in gems.
  ASSERT_EQ(dayOne.rewardType, ResourceID::Gem);
  TapAndStep(home->root()->GetComponentInChildren<SevenDayLoginButton>(true)->sevenDayLoginButton.Get());
  auto* calendar = Popup<SevenDayLoginPopup>(SceneName::SevenDayLoginPopup);
  TapAndStep(calendar->dayItems[0]->btClaim.Get());
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems + dayOne.rewardMultiply);
  TapAndStep(calendar->closeButton.Get());
  Pass(std::chrono::milliseconds(500));

  TapAndStep(home->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get());
  TapAndStep(home->gachaTabUI->heroTab->missionPopup.Get());
  auto* board = Popup<MissionPopup>(SceneName::MissionPopup);
  TapAndStep(board->missionItems[0]->openButton.Get());
  auto* selection = Popup<MissionAvailablePopup>(SceneName::MissionAvailablePopup);
  TapAndStep(selection->HeroesSpawned().Find(heroes[0])->button.Get());
  TapAndStep(selection->HeroesSpawned().Find(heroes[1])->button.Get());
  TapAndStep(selection->startButton.Get());
  root->HandleBackKey();  // the started mission's popup
  Pass(std::chrono::milliseconds(500));
  // A copy, because the status in the user's record changes later while the difficulty and reward
  // index are still needed here.
  const MissionPlayer mission = *User().MissionsPlayer.Find(0);
  ASSERT_EQ(mission.status, MissionStatus::DidActive);
  EXPECT_EQ(User().GetHeroStatus(heroes[0]), HeroStatus::Mission);

  // Finds the table row with the mission's difficulty; if none matches, info keeps its default
  // values.
  MissionInfo info;
  for (const MissionInfo& row : DesignTableOf<MissionConfig>().items.front().missionInfos)
    if (row.difficult == mission.difficult) info = row;
  const ResourceData reward = info.resourcesData[static_cast<std::size_t>(mission.rewardIndex)];
  const std::int64_t before = User().GetResource(reward.resourceType);
  // Has to be scripted before the clock moves, because the mission ends and rolls during
  // ResumeAfter.
  engine::Random::Source().ScriptInts({0});  // the end roll: a success
  // Hours become seconds, with a minute on top to be past the end: 1.5 hours would give 5400 + 60
  // = 5460.
  ResumeAfter(std::chrono::seconds(static_cast<std::int64_t>(info.durationInHours * 3600) + 60));
  ASSERT_EQ(User().MissionsPlayer.Find(0)->status, MissionStatus::CanClaim);
  TapAndStep(board->missionItemActive[0]->collectButton.Get());
  // A rune reward opens its own popup, so there the popup is checked and not a balance.
  if (reward.resourceType == ResourceID::RuneGacha)
    EXPECT_TRUE(root->IsPopupOpen(std::string(SceneName::RuneRewardPopup)));
  else
    EXPECT_EQ(User().GetResource(reward.resourceType), before + reward.value);
  EXPECT_EQ(User().GetHeroStatus(heroes[0]), HeroStatus::Available);

  const std::int64_t coinsLeft = User().GetResource(ResourceID::Coin);
  const std::int64_t gemsLeft = User().GetResource(ResourceID::Gem);
  DataPersistenceManager::Instance()->ForceSaveGameData();
  DataPersistenceManager::Instance()->LoadGameData();
  // Fetched again after the load, so the checks read the record that is in use now.
  UserInfo& loaded = User();
  EXPECT_EQ(loaded.GetResource(ResourceID::Coin), coinsLeft);
  EXPECT_EQ(loaded.GetResource(ResourceID::Gem), gemsLeft);
  EXPECT_EQ(loaded.LuckWheelSpinCount, 1);
  EXPECT_EQ(loaded.luckyWheelData->freeSpinNumber, 1);
  EXPECT_EQ(loaded.SevenDayLoginCount, 1);
  EXPECT_FALSE(loaded.SeventDayLoginHasNotify());
  EXPECT_EQ(loaded.MissionsPlayer.Find(0)->status, MissionStatus::Claimed);
  EXPECT_EQ(loaded.GetHeroStatus(heroes[0]), HeroStatus::Available);
  EXPECT_EQ(loaded.GetHeroStatus(heroes[1]), HeroStatus::Available);
}

}  // namespace
