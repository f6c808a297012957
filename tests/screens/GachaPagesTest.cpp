/*
 * Walks through the gacha page and its sub-pages by tapping toggles, at two levels: the home
 * screen's tabs and the page's own. The tests check which sub-page opens first, how visits are
 * recorded on the user, and what the hero page shows for the equipped hero. Leaving for the battle
 * tab and coming back is how they trigger a new showing, while the hero page also reloads on an
 * UpdateHeroUI post.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/ScreenFixture.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/HeroTab.h"

namespace {

class GachaPagesTest : public fixtures::ScreenTest {
 protected:
  GachaPagesTest() {
    StubPopups({SceneName::HeroInfoPopup, SceneName::EquipmentTotalBoostPopup, SceneName::MissionPopup,
                SceneName::InventoryPopup, SceneName::SkipTimelinePopup});
  }
  void ShowHomeTab(int index) {
    ASSERT_TRUE(Tap(Home()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
  }
  // Uses the gacha page's own tab controller, so ShowHomeTab has to bring that page up first.
  void ShowSubPage(int index) {
    ASSERT_TRUE(Tap(Gacha()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get()));
  }
  GachaTab* Gacha() const { return Home()->gachaTabUI.Get(); }
  HeroTab* Hero() const { return Gacha()->heroTab.Get(); }
  // True only if the widget and all its parents are active, so anything on a hidden page counts as
  // not shown.
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
  // The click lists store badge types as ints, hence the cast before comparing.
  static int Count(const std::vector<int>& list, BadgeType badge) {
    return static_cast<int>(std::count(list.begin(), list.end(), static_cast<int>(badge)));
  }
};

TEST_F(GachaPagesTest, TheGachaPageOpensTheSkillPageDuringTheMonsterEventElseTheHeroPage) {
  StartGame();
  ShowHomeTab(HomeScene::GachaTabIndex);
  EXPECT_EQ(Gacha()->CurrentTabIndex(), GachaTab::HeroTabIndex);
  EXPECT_TRUE(Shown(Hero()));
  EXPECT_FALSE(Shown(Gacha()->skillTab.Get()));
  EXPECT_EQ(Home()->titleText->text, "Heroes");

  Player::CurrentUserEvent().isInMonsterEvent = true;
  // The choice of sub-page is made when the page opens, so the event flag takes effect after
  // leaving and returning.
  ShowHomeTab(HomeScene::BattleTabIndex);
  ShowHomeTab(HomeScene::GachaTabIndex);
  EXPECT_EQ(Gacha()->CurrentTabIndex(), GachaTab::SkillTabIndex);
  EXPECT_TRUE(Shown(Gacha()->skillTab.Get()));
  EXPECT_FALSE(Shown(Hero()));
  EXPECT_EQ(Gacha()->skillTab->smallGachaText->text, "Draw x1") << "the skill page was reloaded";
}

// The page opens on Hero, so with Hero last in the loop each tap moves to a different sub-page.
// Two rounds must still leave one entry per badge in both the lasting list and the session list.
TEST_F(GachaPagesTest, ASubPageOpenedTwiceIsRecordedOnceInEachList) {
  StartGame();
  for (int round = 0; round < 2; ++round) {
    ShowHomeTab(HomeScene::GachaTabIndex);
    for (int index :
         {GachaTab::RuneTabIndex, GachaTab::TalentTabIndex, GachaTab::SkillTabIndex, GachaTab::HeroTabIndex}) {
      ShowSubPage(index);
      EXPECT_EQ(Gacha()->CurrentTabIndex(), index);
    }
    ShowHomeTab(HomeScene::BattleTabIndex);
  }
  for (BadgeType badge : {BadgeType::Rune, BadgeType::Talent, BadgeType::Skill, BadgeType::Hero}) {
    EXPECT_EQ(Count(User().ClickedTab, badge), 1) << static_cast<int>(badge);
    EXPECT_EQ(Count(User().ClickedTabSession, badge), 1) << static_cast<int>(badge);
  }
  EXPECT_EQ(Count(User().ClickedTab, BadgeType::Gacha), 1);
}

TEST_F(GachaPagesTest, TheHeroPageShowsOnlyTheBattleHerosFigureAtRestOrTheNoHeroButton) {
  StartGame();
  ShowHomeTab(HomeScene::GachaTabIndex);
  HeroTab* page = Hero();
  const auto& heroes = DesignTableOf<HeroDataConfig>().items;
  // One figure per hero row, in row order.
  const auto& figures = page->spineHeroParent->Children();
  ASSERT_EQ(figures.size(), heroes.size());
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    EXPECT_EQ(page->HeroGraphic(heroes[i].unitId)->gameObject(), figures[i]->gameObject());
    EXPECT_EQ(figures[i]->gameObject()->name, "Hero" + std::to_string(heroes[i].unitId));
  }

  EXPECT_TRUE(Shown(page->noHeroButton.Get()));
  EXPECT_FALSE(Shown(page->heroInfoButton.Get()));
  EXPECT_FALSE(page->spineHeroParent->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(page->noHeroButton.Get()));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"HeroInfoPopup"});
  root->Close(true);

  // Owning a second hero that is not equipped shows that the figure follows the battle hero, not
  // ownership.
  const int battleHero = heroes[2].unitId;
  User().AddHero(heroes[0].unitId);
  User().AddHero(battleHero);
  User().EquipHeroToBattle(battleHero);
  // A stopped time scale is a trace the reload has to remove by setting it back to 1.
  page->HeroGraphic(battleHero)->timeScale = 0;
  // The page reloads on "UpdateHeroUI" even while hidden.
  ShowHomeTab(HomeScene::BattleTabIndex);
  NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  // The page is hidden here, so the checks read activeSelf; Shown would be false for every widget.
  EXPECT_FALSE(page->noHeroButton->gameObject()->activeSelf());
  EXPECT_TRUE(page->heroInfoButton->gameObject()->activeSelf());
  EXPECT_TRUE(page->spineHeroParent->gameObject()->activeSelf());
  for (const HeroDataItem& hero : heroes)
    EXPECT_EQ(page->HeroGraphic(hero.unitId)->gameObject()->activeSelf(), hero.unitId == battleHero) << hero.unitId;
  EXPECT_TRUE(page->HeroGraphic(battleHero)->skeleton().IsSetupPose());
  EXPECT_EQ(page->HeroGraphic(battleHero)->timeScale, 1);

  struct Opened {
    engine::Button* button;
    const char* popup;
  };
  // The buttons can be tapped again only once the page is back on screen.
  ShowHomeTab(HomeScene::GachaTabIndex);
  for (const Opened& o : {Opened{page->heroInfoButton.Get(), "HeroInfoPopup"},
                          Opened{page->totalBoostButton.Get(), "EquipmentTotalBoostPopup"},
                          Opened{page->missionPopup.Get(), "MissionPopup"}}) {
    ASSERT_TRUE(Tap(o.button));
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{o.popup});
    EXPECT_FALSE(root->TopPopup()->data().HasValue());
    root->Close(true);
  }
}

TEST_F(GachaPagesTest, TheHeroPageKeepsOneListenerFromCreationAcrossShowings) {
  StartGame();
  // The count is taken before the page is first shown, so a listener added on showing would raise
  // it later.
  const int listeners = NotificationCenter::Instance().ListenerCount(NT::UpdateHeroUI);
  for (int i = 0; i < 3; ++i) {
    ShowHomeTab(HomeScene::GachaTabIndex);
    ShowHomeTab(HomeScene::BattleTabIndex);
  }
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateHeroUI), listeners);
  // Without this the equality above would also hold for zero listeners.
  EXPECT_GE(listeners, 1);
}

}  // namespace
