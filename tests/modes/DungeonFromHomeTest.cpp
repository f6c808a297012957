/*
 * Plays the three dungeons through taps on the real home page, entry popups and battle screens,
 * and checks texts, balances and stages along the way. Start prepares the player and opens the
 * dungeon page, OpenFromCard and Enter lead into the battle, KillEnemiesUntil or the pause popup
 * ends it, and BackHomeToPopup follows the way home to the reopened entry popup. The helpers must
 * run in that order, as each relies on the screen the one before it left open. Battle state sits
 * in the GameServices singleton and the player's progress in the user data, and the tests compare
 * both before and after a battle. Waiting is done by stepping frames up to a limit in seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/SceneName.h"
#include "fixtures/ScreenFixture.h"
#include "modes/Dungeon/BossModeInfoPopup.h"
#include "modes/Dungeon/DungeonCardView.h"
#include "modes/Dungeon/LegendModeInfoPopup.h"
#include "modes/Dungeon/ZombieModeInfoPopup.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Popups/PausePopup.h"
#include "modes/Scenes/DungeonScene/BossScene.h"
#include "modes/Scenes/DungeonScene/DungeonBattleScene.h"
#include "modes/Scenes/DungeonScene/LegendScene.h"
#include "modes/Scenes/DungeonScene/ZombieScene.h"
#include "popups/Reward/CollectPopup.h"
#include "popups/Reward/EquipmentRewardPopup.h"
#include "rules/GameData/BossDataConfig.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/UnitStatConfig.h"
#include "screens/HomeScene/Tabs/DungeonTab.h"

namespace {

constexpr int FramesPerSecond = 60;

// The three dungeons played by taps from the home screen's dungeon page, on the shipped tables: card, entry popup,
// battle, the way home and the popup reopened.
class DungeonFromHomeTest : public fixtures::ScreenTest {
 protected:
  DungeonFromHomeTest() {
    // These popups are stubbed because none of them belongs to the path from the card to the
    // battle and back.
    StubPopups({SceneName::SettingPopup, SceneName::RateUsPopup, SceneName::InternetRequiredPopup,
                SceneName::FlashSaleTimelinePopup, SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSaleTwoPopup,
                SceneName::RuneFlashSaleThreePopup, SceneName::RemoveAdsPack, SceneName::SkipTimelinePopup});
  }

  // A player far enough for every dungeon, with one key of each and no ad entries; the dungeon page open.
  void Start(std::function<void(UserInfo&)> edit = {}) {
    // `edit` runs last, so a test can override the defaults set here, as the second boss stage
    // does.
    StartGame([edit](UserInfo& user) {
      user.CurrentTimeLine = 15;
      for (ResourceID key : {ResourceID::ZombieKey, ResourceID::LegendKey, ResourceID::BossKey})
        user.SetResource(key, 1);
      for (int mode : {4101, 4102, 4103}) user.DungeonAdsSaveData.Set(mode, DungeonAdsData(0));
      if (edit) edit(user);
    });
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::DungeonTabIndex]->toggle.Get()));
    Frame();
    // Cleared once the page is open, so ExpectNoErrorLogged judges only what the test itself
    // causes.
    log.Clear();
  }
  // The view is read from the tab's cache, so the dungeon tab has to have been opened, as Start
  // does.
  DungeonTab* Page() const {
    return Home()->tabController->Toggles()[HomeScene::DungeonTabIndex]->cacheView->GetComponent<DungeonTab>();
  }
  // Gives null while the popup is closed, so it serves both as a check and as a condition to wait
  // on.
  template <class T>
  T* Popup(std::string_view name) const {
    return root->IsPopupOpen(std::string(name)) ? root->Find<T>(std::string(name)) : nullptr;
  }
  template <class T>
  T* Screen(std::string_view name) const {
    return root->Find<T>(std::string(name));
  }
  static GameServices& Fight() { return GameServices::Instance(); }
  std::int64_t Balance(ResourceID id) const { return User().GetResource(id); }
  void Frame() { Pass(Seconds(engine::Engine::kDefaultDelta)); }
  // Tests before each frame and once more after the last, so a condition met on the final frame
  // still counts. A limit of 2 s is 120 frames.
  bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // The card's tap, then the popup's enter; the fight is on once the player's base stands.
  template <class Popup>
  Popup* OpenFromCard(DungeonCardView* card, std::string_view name) {
    EXPECT_TRUE(Tap(card->enterButton.Get()));
    // The popup is looked up one frame after the tap; if it is not open by then, the caller gets
    // null.
    Frame();
    // The template parameter hides the member function of the same name, and `this->` reaches the
    // member.
    return this->Popup<Popup>(name);
  }
  // A failed ASSERT leaves only this helper: the test that called it goes on, with the failure
  // recorded.
  void Enter(DungeonModeInfoPopup* popup, std::string_view scene) {
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup->enterButton.Get()));
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(Fight().playerTower); }, 2));
    EXPECT_EQ(root->CurrentScreenName(), scene);
    EXPECT_TRUE(OpenPopupNames().empty());
  }
  // Each enemy on the lane falls as soon as it stands there, until `done`.
  bool KillEnemiesUntil(const std::function<bool()>& done, int seconds) {
    // The blows fall before `done` is asked, so a kill and its effect on the condition can be seen
    // in the same frame. The hit point check keeps an enemy that has fallen but is still listed
    // from being struck again.
    return FramesUntil(
        [&] {
          for (const auto& entry : Fight().enemyList)
            if (BaseCharacterController* enemy = entry.Get(); enemy && enemy->CurrentHp > 0)
              enemy->OnDamaged(0, true).Forget();
          return done();
        },
        seconds);
  }
  // Home, then the entry popup 0.2 s of real time later.
  template <class Popup>
  Popup* BackHomeToPopup(std::string_view name) {
    EXPECT_TRUE(FramesUntil([&] { return root->CurrentScreenName() == SceneName::HomeScene; }, 10));
    // Checked in the very frame the home screen is first seen, which proves that the popup does
    // not open together with it. The wait below then allows up to 1 s for it.
    EXPECT_EQ(this->Popup<Popup>(name), nullptr) << "the popup waits 0.2 s";
    EXPECT_TRUE(FramesUntil([&] { return this->Popup<Popup>(name) != nullptr; }, 1));
    return this->Popup<Popup>(name);
  }
  static std::vector<std::string> MusicLooping() {
    // Filtered by type, so a looping sound effect does not count as music; comparing the whole
    // list also catches two tracks playing at once.
    std::vector<std::string> ids;
    for (const auto& sound : SoundManager::Instance()->loopingAudioSources())
      if (sound.soundInfo.type == SoundManager::SoundType::Music) ids.push_back(sound.soundInfo.id);
    return ids;
  }
  void ExpectNoErrorLogged() {
    for (const engine::LogEntry& entry : log.Entries())
      EXPECT_TRUE(entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) << entry.message;
  }
};

TEST_F(DungeonFromHomeTest, AZombieWinSpendsTheKeyOpensTheNextStageAndPaysTheStagesGemsOnce) {
  Start();
  auto* popup = OpenFromCard<ZombieModeInfoPopup>(Page()->zombieView.Get(), SceneName::ZombieModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->levelText->text, "1-1");
  EXPECT_EQ(popup->rewardText->text, "Reward: 60<size=180%><sprite index=1></size>");
  EXPECT_EQ(popup->requiredText->text, "<size=180%><sprite index=12></size> 1/3");
  Enter(popup, SceneName::ZombieScene);

  auto* screen = Screen<ZombieScene>(SceneName::ZombieScene);
  EXPECT_EQ(screen->titleText->text, "Zombie dungeon");
  EXPECT_EQ(screen->numberText->text, "Zombies defeated: 0/25");
  EXPECT_EQ(Fight().gameState(), GameState::Zombie);
  for (HeroUI* button : screen->heroUIList) EXPECT_TRUE(button->gameObject()->activeSelf());
  // The track carries the same id, 4101, under which Start stores the zombie dungeon's ad entries.
  EXPECT_EQ(MusicLooping(), std::vector<std::string>{"4101"});

  // Read before the first kill, because the 60 gems arrive with the win and not with the tap on
  // the collect button.
  const std::int64_t gems = Balance(ResourceID::Gem);
  ASSERT_TRUE(KillEnemiesUntil([&] { return screen->killedNumber() == 25; }, 120));
  EXPECT_EQ(screen->numberText->text, "Zombies defeated: 25/25");
  CollectPopup* collect = nullptr;
  // The condition also stores the popup, so `collect` is set as soon as the wait succeeds.
  ASSERT_TRUE(FramesUntil([&] { return (collect = Popup<CollectPopup>(SceneName::CollectPopup)) != nullptr; }, 3));
  EXPECT_EQ(Fight().gameState(), GameState::EndGame);
  EXPECT_EQ(collect->resValueText->text, "<size=80%><sprite index=1></size>60");
  EXPECT_EQ(Balance(ResourceID::ZombieKey), 0);
  EXPECT_EQ(User().HighestZombieAgeIndex, 2);
  EXPECT_EQ(Balance(ResourceID::Gem), gems + 60) << "granted with the key and the stage";

  ASSERT_TRUE(Tap(collect->collectButton.Get()));
  popup = BackHomeToPopup<ZombieModeInfoPopup>(SceneName::ZombieModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->resourceData(), (ResourceData{ResourceID::Gem, 60}));
  EXPECT_EQ(popup->levelText->text, "1-2");
  EXPECT_EQ(popup->requiredText->text, "<size=180%><sprite index=12></size> 0/3");
  EXPECT_EQ(Fight().gameState(), GameState::Lobby);
  // The gems flying in are only a picture of the payment: after two seconds the balance must still
  // be the start plus 60, not plus 120.
  Pass(Seconds(2));  // the fly-in
  EXPECT_EQ(Balance(ResourceID::Gem), gems + 60);
  ExpectNoErrorLogged();
}

TEST_F(DungeonFromHomeTest, ALegendWinPaysTheWonStagesTokensAndTheCollectPopupShowsThem) {
  Start();
  auto* popup = OpenFromCard<LegendModeInfoPopup>(Page()->legendView.Get(), SceneName::LegendModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->chapterName->text, "The Forgotten Arena");
  EXPECT_EQ(popup->rewardText->text, "Reward: 1 <size=180%><sprite index=10></size>");
  EXPECT_EQ(popup->requiredText->text, "1/2");
  Enter(popup, SceneName::LegendScene);

  auto* screen = Screen<LegendScene>(SceneName::LegendScene);
  // Read from the screen instead of written as a number, so the test follows the table when the
  // plan changes.
  const int planned = screen->maxNumber();
  EXPECT_EQ(screen->numberText->text, "Legends defeated: 0/" + std::to_string(planned));
  // Taken before the kills, since the token is already in the balance when the collect popup
  // shows.
  const std::int64_t tokens = Balance(ResourceID::TalentToken);
  ASSERT_TRUE(KillEnemiesUntil([&] { return screen->killedNumber() == planned; }, 120));
  CollectPopup* collect = nullptr;
  ASSERT_TRUE(FramesUntil([&] { return (collect = Popup<CollectPopup>(SceneName::CollectPopup)) != nullptr; }, 3));
  EXPECT_EQ(collect->resValueText->text, "<size=180%><sprite index=10></size>1");
  EXPECT_EQ(Balance(ResourceID::TalentToken), tokens + 1);
  EXPECT_EQ(Balance(ResourceID::LegendKey), 0);
  EXPECT_EQ(User().HighestLegendAgeIndex, 2);

  ASSERT_TRUE(Tap(collect->collectButton.Get()));
  popup = BackHomeToPopup<LegendModeInfoPopup>(SceneName::LegendModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->resourceData(), (ResourceData{ResourceID::TalentToken, 1}));
  Pass(Seconds(2));
  EXPECT_EQ(Balance(ResourceID::TalentToken), tokens + 1);
  ExpectNoErrorLogged();
}

TEST_F(DungeonFromHomeTest, ABossWinDrawsTheEquipmentAndTheReopenedPopupRevealsItThenRefreshes) {
  Start();
  auto* popup = OpenFromCard<BossModeInfoPopup>(Page()->bossView.Get(), SceneName::BossModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->rewardText->text, "Drops 1 equipment");
  EXPECT_EQ(popup->requiredText->text, "<size=180%><sprite index=6></size> 1/2");
  Enter(popup, SceneName::BossScene);

  // The boss does not stand there from the first frame, so its arrival is awaited before the enemy
  // list is used.
  ASSERT_TRUE(FramesUntil([] { return !Fight().enemyList.empty(); }, 3)) << "the boss comes";
  auto* screen = Screen<BossScene>(SceneName::BossScene);
  ASSERT_TRUE(KillEnemiesUntil([&] { return Fight().gameState() == GameState::EndGame; }, 30));
  // The state turns to EndGame first and the win is recorded later, so key, stage and equipment
  // are checked only after the next wait.
  EXPECT_FALSE(screen->isWin()) << "the win settles 0.5 s after the end";
  ASSERT_TRUE(FramesUntil([&] { return screen->isWin(); }, 1));
  EXPECT_TRUE(Fight().isWin) << "the fight's result is the win, whatever the last campaign battle was";
  EXPECT_EQ(Balance(ResourceID::BossKey), 0);
  EXPECT_EQ(User().HighestBossAgeIndex, 2);
  EXPECT_FALSE(User()._eqmRewardIDs.empty());
  // A copy, so that the list can be compared after the way home: a second draw would replace or
  // extend the original.
  const std::vector<int> drawn = User()._eqmRewardIDs;
  // The equipment is owned as soon as the win settles, before any popup has revealed it.
  for (int id : drawn) EXPECT_TRUE(User().OwnedEquipments().Contains(id)) << id;

  popup = BackHomeToPopup<BossModeInfoPopup>(SceneName::BossModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  // The reopened popup gets one frame to put the reveal on top of itself.
  Frame();
  EXPECT_EQ(OpenPopupNames(),
            (std::vector<std::string>{"BossModeInfoPopup", std::string(SceneName::EquipmentRewardPopup)}));
  EXPECT_EQ(User()._eqmRewardIDs, drawn) << "revealed, not drawn again";
  EXPECT_EQ(popup->levelText->text, "1-1") << "refreshed only when the reveal closes";
  // The back key closes the topmost popup, the reveal, and leaves the entry popup as the one still
  // open.
  root->HandleBackKey();
  ASSERT_TRUE(FramesUntil([&] { return OpenPopupNames().size() == 1; }, 3));
  EXPECT_EQ(popup->levelText->text, "1-2");
  EXPECT_EQ(popup->requiredText->text, "<size=180%><sprite index=6></size> 0/2");
  EXPECT_EQ(Fight().gameState(), GameState::Lobby);
  ExpectNoErrorLogged();
}

// Only the first, melee unit is ever sent: its units halt at the dungeon line and must still reach the boss from
// there, or a line kept manned holds the boss out of their reach for good (nothing strikes it, it never gets through).
// The children the boss summons fall as they come: this fight is about the line and the boss, which takes its time
// now that the boss stuns the line.
TEST_F(DungeonFromHomeTest, ABossFoughtByTheFirstUnitAloneFromTheLineIsBeatenThere) {
  Start();
  auto* popup = OpenFromCard<BossModeInfoPopup>(Page()->bossView.Get(), SceneName::BossModeInfoPopup);
  Enter(popup, SceneName::BossScene);
  auto* screen = Screen<BossScene>(SceneName::BossScene);
  HeroUI* first = screen->heroUIList[0];
  // Projectile id 0 marks a unit that strikes at close range. The test means nothing with a
  // shooter, which could hit the boss from afar.
  ASSERT_EQ(DesignTableOf<UnitStatConfig>().GetProjectileId(first->unitId()), 0) << "a melee unit";
  ASSERT_TRUE(FramesUntil([] { return !Fight().enemyList.empty(); }, 3)) << "the boss comes";
  // A handle and not a raw pointer, because the boss may be gone while the loop below still asks
  // for it.
  engine::Handle<BaseCharacterController> boss = Fight().enemyList[0];
  // Keeps the last hit points seen while the boss lived, for the message shown if the fight does
  // not end in time.
  float bossHp = boss->MaxHp;
  const float baseHp = Fight().playerTower->CurrentHp;
  // Unit objects can serve more than one life, so a unit is identified by its pointer and its life
  // count: the same object in its first and second life makes two entries.
  std::set<std::pair<BaseCharacterController*, int>> sent, standing;
  int fallen = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        // Tapped in every frame with the result ignored, since the button cannot send a unit each
        // time.
        Tap(first->spawnHeroButton);
        for (const auto& entry : Fight().enemyList)
          if (BaseCharacterController* child = entry.Get(); child && child != boss.Get() && child->CurrentHp > 0)
            child->OnDamaged(0, true).Forget();
        if (boss && boss->IsAlive()) bossHp = boss->CurrentHp;
        std::set<std::pair<BaseCharacterController*, int>> now;
        // Entry 0 is left out; the base is watched separately through playerTower.
        for (std::size_t i = 1; i < Fight().playerList.size(); ++i)
          if (BaseCharacterController* unit = Fight().playerList[i].Get()) now.insert({unit, unit->LifeCount()});
        // A unit that stood in the last frame and is missing now has fallen: with A and B standing
        // before and B and C now, A adds one.
        for (const auto& unit : standing) fallen += now.count(unit) ? 0 : 1;
        standing = now;
        sent.insert(now.begin(), now.end());
        // Any way out of the Boss state ends the loop, a loss included, so the win itself is
        // checked further down.
        return Fight().gameState() != GameState::Boss;
      },
      900))
      << "the boss still has " << bossHp << " hit points; " << sent.size() << " units sent, " << fallen << " fallen";
  EXPECT_GT(fallen, 0) << "the boss's shots land";
  // Hit points equal to those at the start mean that nothing struck the base during the whole
  // fight.
  EXPECT_EQ(Fight().playerTower->CurrentHp, baseHp) << "the line held";
  ASSERT_TRUE(FramesUntil([&] { return screen->isWin(); }, 1));
  EXPECT_TRUE(Fight().isWin) << "the fight's result is the win, whatever the last campaign battle was";
  EXPECT_EQ(Balance(ResourceID::BossKey), 0);
  EXPECT_EQ(User().HighestBossAgeIndex, 2);
  ExpectNoErrorLogged();
}

// The shipped boss of stage 2 fires its three kinds at random: the plain shot, the stun of every player unit (the
// base spared) and the summoning of three child units beside it, as strong as the stage's scale makes them.
TEST_F(DungeonFromHomeTest, TheBossOfAStageStunsThePlayerSideAndSummonsChildrenOfTheStagesStrengthBesideIt) {
  constexpr int Summoned = 4100002;  // the child unit of the second boss
  // With two boss stages reached, the popup opens on stage 2, shown as 1-2.
  Start([](UserInfo& user) { user.HighestBossAgeIndex = 2; });
  auto* popup = OpenFromCard<BossModeInfoPopup>(Page()->bossView.Get(), SceneName::BossModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->levelText->text, "1-2");
  Enter(popup, SceneName::BossScene);
  auto* screen = Screen<BossScene>(SceneName::BossScene);
  ASSERT_TRUE(FramesUntil([] { return !Fight().enemyList.empty(); }, 3)) << "the boss comes";
  engine::Handle<BaseCharacterController> boss = Fight().enemyList[0];
  // The third projectile entry, index 2, belongs to the summoning, and its scale multiplies the
  // child's table hit points: 100 with a scale of 1.5 would give 150.
  const float childHp = DesignTableOf<UnitStatConfig>().GetUnitStatData(Summoned)->hp *
                        DesignTableOf<BossDataConfig>().GetBossDataConfigItem(2)->projectileBossData[2].projectileScale;
  // With a scale of 1, the hit point check below would pass for unscaled children too, so the
  // table must really raise them.
  ASSERT_GT(childHp, DesignTableOf<UnitStatConfig>().GetUnitStatData(Summoned)->hp) << "stage 2 scales them up";

  // Keyed by pointer and life count, so a reused object counts as a new unit.
  std::set<std::pair<BaseCharacterController*, int>> stunned, children;
  bool baseStunned = false;
  // The result is not asserted, because the checks after the loop tell which of the two, stun or
  // children, failed to come within 120 s.
  FramesUntil(
      [&] {
        for (HeroUI* button : screen->heroUIList) Tap(button->spawnHeroButton);
        for (std::size_t i = 1; i < Fight().playerList.size(); ++i)
          if (BaseCharacterController* unit = Fight().playerList[i].Get(); unit && unit->IsStun())
            stunned.insert({unit, unit->LifeCount()});
        // Remembered once seen, so a stun lasting a single frame still fails the test.
        baseStunned = baseStunned || Fight().playerTower->IsStun();
        for (const auto& entry : Fight().enemyList) {
          BaseCharacterController* enemy = entry.Get();
          // The insert comes last, so only units of the summoned kind enter the set, and it
          // reports false for a child already seen. Each child is therefore examined once, before
          // it has walked away from its starting place.
          if (!enemy || enemy->UnitId() != Summoned || !children.insert({enemy, enemy->LifeCount()}).second) continue;
          // Seen the frame it joins: beside the boss's lowest muzzle, not a boss's distance behind it.
          EXPECT_FLOAT_EQ(enemy->MaxHp, childHp);
          EXPECT_FALSE(enemy->IsPlayer());
          const float x = enemy->transform()->position().x;
          // The child must stand between 1 and 2 units from the boss on the lower side: with the
          // boss at x = 5, between 3 and 4.
          EXPECT_TRUE(boss && x > boss->transform()->position().x - 2 && x < boss->transform()->position().x - 1) << x;
        }
        // The shots are random, so the loop goes on until both kinds have shown their effect.
        return !stunned.empty() && children.size() >= 3;
      },
      120);
  EXPECT_FALSE(stunned.empty()) << "no player unit was ever stunned";
  EXPECT_GE(children.size(), 3u) << "the boss summoned no children";
  EXPECT_FALSE(baseStunned);
  EXPECT_EQ(Fight().gameState(), GameState::Boss);
  ExpectNoErrorLogged();
}

TEST_F(DungeonFromHomeTest, ASurrenderIsALossThatSpendsNothingAndReopensThePopupWithoutData) {
  Start();
  auto* popup = OpenFromCard<ZombieModeInfoPopup>(Page()->zombieView.Get(), SceneName::ZombieModeInfoPopup);
  Enter(popup, SceneName::ZombieScene);
  auto* screen = Screen<ZombieScene>(SceneName::ZombieScene);
  ASSERT_TRUE(screen->pauseButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Tap(screen->pauseButton));
  auto* pause = Popup<PausePopup>(SceneName::PausePopup);
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(Tap(pause->endBattleButton));
  const std::int64_t gems = Balance(ResourceID::Gem);
  popup = BackHomeToPopup<ZombieModeInfoPopup>(SceneName::ZombieModeInfoPopup);
  ASSERT_NE(popup, nullptr);
  // The topmost popup is the reopened one, and its missing data is what marks the loss.
  EXPECT_EQ(root->OpenPopups().back().data.HasValue(), false);
  // The key is paid by the win and not at the door, so it is still there after a surrender.
  EXPECT_EQ(Balance(ResourceID::ZombieKey), 1);
  EXPECT_EQ(User().HighestZombieAgeIndex, 1);
  EXPECT_EQ(Balance(ResourceID::Gem), gems);
  EXPECT_FALSE(screen->isWin());
  ExpectNoErrorLogged();
}

// A dungeon left through the pause popup builds nothing that stays: once the first entry has built what the way
// there and back keeps (the screen, its popups, the pools), the scene holds as many objects after each surrender,
// its entry popup closed again, as after the one before.
TEST_F(DungeonFromHomeTest, DungeonsLeftThroughThePausePopupLeaveNoObjectsBehind) {
  Start();
  struct Dungeon {
    DungeonCardView* card;
    std::string_view popup;
    std::string_view scene;
  };
  // The card pointers are taken once and tapped again in every round, so the page has to outlive
  // the battles.
  const std::vector<Dungeon> dungeons = {
      {Page()->zombieView.Get(), SceneName::ZombieModeInfoPopup, SceneName::ZombieScene},
      {Page()->legendView.Get(), SceneName::LegendModeInfoPopup, SceneName::LegendScene},
      {Page()->bossView.Get(), SceneName::BossModeInfoPopup, SceneName::BossScene},
  };
  for (const Dungeon& dungeon : dungeons) {
    SCOPED_TRACE(dungeon.scene);
    std::vector<std::size_t> objects;
    for (int entry = 1; entry <= 3; ++entry) {
      // The common base classes of popup and scene let one loop serve all three dungeons.
      Enter(OpenFromCard<DungeonModeInfoPopup>(dungeon.card, dungeon.popup), dungeon.scene);
      auto* screen = Screen<DungeonBattleScene>(dungeon.scene);
      ASSERT_TRUE(Tap(screen->pauseButton));
      auto* pause = Popup<PausePopup>(SceneName::PausePopup);
      ASSERT_NE(pause, nullptr);
      ASSERT_TRUE(Tap(pause->endBattleButton));
      auto* popup = BackHomeToPopup<DungeonModeInfoPopup>(dungeon.popup);
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(Tap(popup->closeButton.Get()));
      // A second for the closing popup and anything still being removed, so the count is taken
      // with the home screen at rest.
      Pass(Seconds(1));
      objects.push_back(engine::Engine::Current().scene().ObjectCount());
    }
    // The first count is left out of the comparison, since objects built once and kept may still
    // be joining then. Counts of 900, 910 and 910 pass, while 900, 910 and 920 show something left
    // behind by each round.
    EXPECT_EQ(objects[2], objects[1]);
  }
}

}  // namespace
