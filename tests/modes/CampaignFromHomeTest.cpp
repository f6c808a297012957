#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/Time.h"
#include "fixtures/ScreenFixture.h"
#include "home/UpgradeTab/EnhanceTab.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Popups/DoubleGoldPopup.h"
#include "modes/Popups/PausePopup.h"
#include "modes/Popups/StuckSuggest.h"
#include "modes/Scenes/BattleScene/BattleScene.h"
#include "modes/SpeedUp/SpeedUpAdsButton.h"
#include "modes/SpeedUp/SpeedUpTimerButton.h"
#include "screens/HomeScene/Tabs/BattleTab.h"

namespace {

constexpr int BuffSkill = 4;
constexpr int FramesPerSecond = 60;

// Campaign battles played by taps from the battle page of the home screen, on the shipped tables. The offers the
// page opens on the way back are not built yet.
class CampaignFromHomeTest : public fixtures::ScreenTest {
 protected:
  CampaignFromHomeTest() {
    StubPopups({SceneName::SettingPopup, SceneName::RateUsPopup, SceneName::InternetRequiredPopup,
                SceneName::FlashSaleTimelinePopup, SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSaleTwoPopup,
                SceneName::RuneFlashSaleThreePopup, SceneName::RemoveAdsPack});
  }

  // The game up to the home screen. What start-up logs (in debug builds its content report, which the content
  // tests cover) is dropped: these tests look at what the play logs.
  void Start(std::function<void(UserInfo&)> player = {}) {
    StartGame(std::move(player));
    log.Clear();
  }
  BattleTab* Page() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  BattleScene* Battle() const { return root->Find<BattleScene>(std::string(SceneName::BattleScene)); }
  template <class T>
  T* Control() const {
    return Battle()->root()->GetComponentInChildren<T>(true);
  }
  template <class T>
  T* Popup(std::string_view name) const {
    return root->IsPopupOpen(std::string(name)) ? root->Find<T>(std::string(name)) : nullptr;
  }
  static GameState State() { return GameServices::Instance().gameState(); }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
  std::int64_t Balance(ResourceID id) const { return User().GetResource(id); }
  void Frame() { Pass(Seconds(engine::Engine::kDefaultDelta)); }
  // Frames until `done` holds, at most `seconds` of play.
  bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // The battle page's start button; the fight is on once both bases stand.
  BattleScene* StartBattle() {
    EXPECT_TRUE(Tap(Page()->battleButton.Get()));
    GameServices& fight = GameServices::Instance();
    EXPECT_TRUE(FramesUntil([&] { return fight.playerTower && fight.enemyTower; }, 1));
    EXPECT_EQ(root->CurrentScreenName(), SceneName::BattleScene);
    return Battle();
  }
  // The dearest unit the food pays for, as a player picks it.
  bool SpawnDearest() {
    const std::vector<HeroUI*>& buttons = Battle()->heroUIList;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
      if (Shown(*it) && Tap((*it)->spawnHeroButton)) return true;
    return false;
  }
  // Plays until a base falls, sending the dearest affordable unit every quarter of a second; gives the food the
  // taps spent.
  std::int64_t FightUntilDecided() {
    std::int64_t spent = 0;
    for (int frame = 0; State() == GameState::Battle && frame < 300 * FramesPerSecond; ++frame) {
      if (frame % 15 == 0) {
        const std::int64_t food = Balance(ResourceID::Food);
        if (SpawnDearest()) spent += food - Balance(ResourceID::Food);
      }
      Frame();
    }
    EXPECT_EQ(State(), GameState::EndGame);
    return spent;
  }
  // Steps until the battle screen has gone home; gives the battle's coins as they stood just before.
  std::int64_t ComeHome() {
    std::int64_t coins = 0;
    EXPECT_TRUE(FramesUntil(
        [&] {
          if (root->CurrentScreenName() == SceneName::HomeScene) return true;
          coins = Balance(ResourceID::CoinInGame);
          return false;
        },
        30));
    return coins;
  }
  // The pause popup's end button; gives the battle's end popup once it shows (null if it never does).
  DoubleGoldPopup* GiveUp(BattleScene* screen) {
    EXPECT_TRUE(Tap(screen->pauseButton));
    auto* pause = Popup<PausePopup>(SceneName::PausePopup);
    if (!pause || !Tap(pause->endBattleButton)) return nullptr;
    DoubleGoldPopup* doubleGold = nullptr;
    FramesUntil([&] { return (doubleGold = Popup<DoubleGoldPopup>(SceneName::DoubleGoldPopup)); }, 10);
    return doubleGold;
  }
  // One battle from the battle page to the way back, its end popup closed without the ad.
  void PlayBattle() {
    StartBattle();
    FightUntilDecided();
    EXPECT_TRUE(FramesUntil(
        [&] {
          if (auto* popup = Popup<DoubleGoldPopup>(SceneName::DoubleGoldPopup)) Tap(popup->closeButton.Get());
          return root->CurrentScreenName() == SceneName::HomeScene;
        },
        30));
  }
  void OpenPage(int index) {
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
    Frame();
  }
  // A won early battle is back home without an end popup at normal speed, its coins credited once, facing the
  // next enemy age.
  void ExpectWinHome(int ageBefore, std::int64_t coinsBefore, std::int64_t earned, const std::string& battle) {
    EXPECT_TRUE(GameServices::Instance().isWin) << battle;
    EXPECT_TRUE(OpenPopupNames().empty()) << battle << ": before the third battle no end popup";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << battle;
    EXPECT_GT(earned, 0) << battle;
    EXPECT_EQ(Balance(ResourceID::Coin), coinsBefore + earned) << battle;
    EXPECT_EQ(Balance(ResourceID::CoinInGame), 0) << battle;
    EXPECT_EQ(User().curEnemyAgeIndex, ageBefore + 1) << battle;
    Pass(Seconds(2));  // the fly-in
    EXPECT_EQ(Balance(ResourceID::Coin), coinsBefore + earned) << battle;
  }
  void ExpectNoErrorLogged() {
    for (const engine::LogEntry& entry : log.Entries())
      EXPECT_TRUE(entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) << entry.message;
  }
};

TEST_F(CampaignFromHomeTest, ANewPlayerWinsTheFirstBattlesSpeedsUpAndDoublesTheThirdBattlesCoins) {
  Start([](UserInfo& user) {
    user.AddSkill(BuffSkill, 0);
    user.EquipSkill(BuffSkill);
  });

  // Battle 1: a beginner, no speed-up, no free food.
  std::int64_t coins = Balance(ResourceID::Coin);
  BattleScene* screen = StartBattle();
  EXPECT_FALSE(Shown(screen->freeFoodButton));
  EXPECT_FALSE(Shown(Control<SpeedUpAdsButton>()->button));
  FightUntilDecided();
  ExpectWinHome(1, coins, ComeHome(), "battle 1");

  // Battle 2: the free food, the buff skill on the next unit, and the speed-up by an ad.
  coins = Balance(ResourceID::Coin);
  screen = StartBattle();
  ASSERT_TRUE(Shown(screen->freeFoodButton));
  const std::int64_t food = Balance(ResourceID::Food);
  ASSERT_TRUE(Tap(screen->freeFoodButton));
  EXPECT_EQ(Balance(ResourceID::Food), food + 2);
  EXPECT_FALSE(Shown(screen->freeFoodButton));

  SpeedUpAdsButton* speedUpAd = Control<SpeedUpAdsButton>();
  ASSERT_TRUE(Shown(speedUpAd->button));
  ASSERT_TRUE(Tap(speedUpAd->button));
  ASSERT_TRUE(FramesUntil([] { return engine::Time::timeScale() == 1.5f; }, 1));
  EXPECT_TRUE(Shown(Control<SpeedUpTimerButton>()->button));

  SkillButton* skill = screen->_skillButtons[0];
  ASSERT_TRUE(FramesUntil([&] { return skill->skillButton->interactable; }, 1));
  ASSERT_TRUE(Tap(skill->skillButton));
  EXPECT_FALSE(skill->skillButton->interactable);
  ASSERT_TRUE(FramesUntil([&] { return SpawnDearest(); }, 10));
  EXPECT_EQ(SoundsPlaying("buff_skill"), 1);
  FightUntilDecided();
  ExpectWinHome(2, coins, ComeHome(), "battle 2");

  // Battle 3: the fight still runs at the speed granted; its end offers the double coins.
  coins = Balance(ResourceID::Coin);
  StartBattle();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  FightUntilDecided();
  DoubleGoldPopup* doubleGold = nullptr;
  ASSERT_TRUE(FramesUntil([&] { return (doubleGold = Popup<DoubleGoldPopup>(SceneName::DoubleGoldPopup)); }, 10));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  const std::int64_t earned = Balance(ResourceID::CoinInGame);
  ASSERT_GT(earned, 0);
  EXPECT_EQ(doubleGold->coinText->text, "<size=170%><sprite index=0></size>" + std::to_string(earned));
  ASSERT_TRUE(Tap(doubleGold->doubleCollectButton));
  ComeHome();
  EXPECT_EQ(Balance(ResourceID::Coin), coins + 2 * earned);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(User().BattleCount, 3);
  ExpectNoErrorLogged();
}

TEST_F(CampaignFromHomeTest, ASurrenderAtOneAndAHalfInTimelineTwoComesHomeAtNormalSpeedToTheSuggestionAndTheOffer) {
  Start([](UserInfo& user) {
    user.CurrentTimeLine = 2;
    user.BattleCount = 5;
    user.SpeedUpRemain = 300;
    user.Tracking.LoseBattleCount = 6;  // this one is the seventh
  });
  std::int64_t coins = Balance(ResourceID::Coin);
  BattleScene* screen = StartBattle();
  SpeedUpTimerButton* timer = Control<SpeedUpTimerButton>();
  ASSERT_TRUE(Shown(timer->button));
  ASSERT_TRUE(Tap(timer->button));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  for (int i = 0; i < 5; ++i) {
    SpawnDearest();
    Pass(Seconds(1));
  }

  DoubleGoldPopup* doubleGold = GiveUp(screen);
  ASSERT_NE(doubleGold, nullptr);
  EXPECT_FALSE(GameServices::Instance().isWin);
  coins += Balance(ResourceID::CoinInGame);
  ASSERT_TRUE(Tap(doubleGold->closeButton.Get()));
  ComeHome();
  EXPECT_EQ(Balance(ResourceID::Coin), coins);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(User().Tracking.LoseBattleCount, 7);

  // The suggestion at once, the timeline offer once the coins have flown in.
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"StuckSuggest"});
  ASSERT_TRUE(FramesUntil([&] { return OpenPopupNames().size() == 2; }, 2));
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"StuckSuggest", "FlashSaleTimelinePopup"}));
  root->HandleBackKey();
  Frame();
  auto* suggest = Popup<StuckSuggest>(SceneName::StuckSuggest);
  ASSERT_NE(suggest, nullptr);
  ASSERT_TRUE(Tap(suggest->buttonGoUpgrade));
  Frame();
  EXPECT_TRUE(OpenPopupNames().empty());
  EXPECT_EQ(Home()->CurrentTabIndex(), HomeScene::UpgradeTabIndex);
  root->ShowPopup(std::string(SceneName::StuckSuggest));
  ASSERT_TRUE(Tap(suggest->buttonGoGacha));
  Frame();
  EXPECT_EQ(Home()->CurrentTabIndex(), HomeScene::GachaTabIndex);
  ExpectNoErrorLogged();
}

TEST_F(CampaignFromHomeTest, EachBattlesEndReportsTheFoodSpentInThatBattleAlone) {
  Start();
  std::vector<std::int64_t> spent;
  for (int battle = 1; battle <= 2; ++battle) {
    StartBattle();
    spent.push_back(FightUntilDecided());
    ComeHome();
  }
  const std::vector<sdk::AnalyticsEvent> ends = Events("battle_end");
  ASSERT_EQ(ends.size(), 2u);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    EXPECT_GT(spent[i], 0) << "battle " << i + 1;
    bool found = false;
    for (const sdk::AnalyticsParameter& parameter : ends[i].parameters)
      if (parameter.name == "food_spent") {
        found = true;
        EXPECT_EQ(parameter.value, sdk::AnalyticsValue(spent[i])) << "battle " << i + 1;
      }
    EXPECT_TRUE(found) << "battle " << i + 1;
  }
}

TEST_F(CampaignFromHomeTest, AnAdUpgradeRestsForThreeCampaignBattles) {
  Start();
  OpenPage(HomeScene::UpgradeTabIndex);
  EnhanceTab* enhance = Home()->upgradeTabUI->gameObject()->GetComponentInChildren<EnhanceTab>(true);
  ASSERT_TRUE(Tap(enhance->foodUpgradeAdsBtn.Get()));
  Pass(Seconds(1));
  EXPECT_EQ(User().CurFoodLevel, 4);
  for (int battle = 1; battle <= 3; ++battle) {
    EXPECT_FALSE(Shown(enhance->foodUpgradeAdsBtn.Get())) << "before battle " << battle;
    EXPECT_TRUE(Shown(enhance->baseHpUpgradeAdsBtn.Get())) << "before battle " << battle;
    OpenPage(HomeScene::BattleTabIndex);
    PlayBattle();
    User().SetResource(ResourceID::Coin, 0);  // spent elsewhere: only the rest keeps the ad button away
    OpenPage(HomeScene::UpgradeTabIndex);
  }
  EXPECT_EQ(User().adsUpgradeFoodCoolDown, 0);
  EXPECT_TRUE(Shown(enhance->foodUpgradeAdsBtn.Get()));
  ExpectNoErrorLogged();
}

// A battle the player leaves through the pause popup and its end popup builds nothing that stays: once the first
// battles have built what the way there and back keeps (the screen, its popups, the pools), the scene holds as many
// objects after each battle as after the one before.
TEST_F(CampaignFromHomeTest, BattlesLeftThroughThePausePopupLeaveNoObjectsBehind) {
  Start([](UserInfo& user) {
    user.CurrentTimeLine = 2;  // the pause button shows
    user.BattleCount = 5;
  });
  std::vector<std::size_t> objects;
  for (int battle = 1; battle <= 4; ++battle) {
    DoubleGoldPopup* doubleGold = GiveUp(StartBattle());
    ASSERT_NE(doubleGold, nullptr);
    ASSERT_TRUE(Tap(doubleGold->closeButton.Get()));
    ComeHome();
    Pass(Seconds(3));  // the coins' fly-in and the offers on the way back
    while (!OpenPopupNames().empty()) {
      root->HandleBackKey();
      Frame();
    }
    objects.push_back(engine::Engine::Current().scene().ObjectCount());
  }
  EXPECT_EQ(objects[2], objects[1]);
  EXPECT_EQ(objects[3], objects[1]);
}

}  // namespace
