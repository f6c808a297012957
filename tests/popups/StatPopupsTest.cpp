/*
 * Tests the popups that explain stats: the unit comparison, the two-page equipment boost popup and
 * the total boost detail. Most are opened directly through Open with optional scene data; the
 * detail popup is also reached from the hero page. The tests set units, enemy age and equipment
 * after StartGame and before the showing that should reflect them. Computed boosts are cached in
 * StatHelper, so a change of equipment is followed by ResetCache before the next popup opens. The
 * same popup object serves repeated showings, which makes leftover positions and pages part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "fixtures/ScreenFixture.h"
#include "home/Boost/TotalBoostMiniUI.h"
#include "popups/Stat/CompareStatPopup.h"
#include "popups/Stat/EquipmentTotalBoostPopup.h"
#include "popups/Stat/TotalBoostDetailPopup.h"
#include "rules/Stat/StatHelper.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/HeroTab.h"

namespace {

constexpr int GreyWeapon = 10101;  // hero options Damage 0.1 and AtkSpeed 0.04; passive Damage 0.01 at level 0

class StatPopupsTest : public fixtures::ScreenTest {
 protected:
  // Done in the constructor, so the stub is in place before any test calls StartGame.
  StatPopupsTest() { StubPopups({SceneName::SkipTimelinePopup}); }
  // The result is null if the popup shown is not a T. Without data the popup receives an empty
  // SceneData, which the comparison treats as "no unit given".
  template <class T>
  T* Open(std::string_view name, engine::SceneData data = {}) {
    return dynamic_cast<T*>(root->ShowPopup(std::string(name), std::move(data)));
  }
  // Ids come in the record's own order, locked units included. The comparison's positions follow
  // this order, counted from 1.
  std::vector<int> LineUp() const {
    std::vector<int> ids;
    for (const auto& [id, unlocked] : User().CurrentUnits) ids.push_back(id);
    return ids;
  }
  // Unlocks the first units in the record's order and locks the rest, so Unlock(1) leaves ids[1]
  // and ids[2] locked.
  void Unlock(int count) {
    int i = 0;
    for (auto& [id, unlocked] : User().CurrentUnits) unlocked = i++ < count;
  }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
};

TEST_F(StatPopupsTest, ComparisonPositionsAndTheirButtons) {
  StartGame();
  const std::vector<int> ids = LineUp();
  ASSERT_EQ(ids.size(), 3u);
  struct Case {
    const char* what;
    int unlocked;
    engine::SceneData data;
    int index;
    bool previous, next, units;
  };
  // The order of the cases matters: "no data" expects position 2 because the case before it left
  // the popup there. Next depends on the unlocked count and not the line-up size, so position 2
  // with one unit unlocked has no next. An unknown id gives -1 and hides everything.
  const std::vector<Case> cases = {
      {"first of three", 3, ids[0], 1, false, true, true},
      {"third of three", 3, ids[2], 3, true, false, true},
      {"second, beyond the unlocked one", 1, ids[1], 2, true, false, true},
      {"no data keeps the position", 3, {}, 2, true, true, true},
      {"an id outside the line-up", 3, 12345, -1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unlock(c.unlocked);
    auto* popup = Open<CompareStatPopup>(SceneName::CompareStatPopup, c.data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Index(), c.index);
    EXPECT_EQ(popup->MaxUnit(), c.unlocked);
    EXPECT_EQ(Shown(popup->previousButton.Get()), c.previous);
    EXPECT_EQ(Shown(popup->nextButton.Get()), c.next);
    EXPECT_EQ(Shown(popup->playerUnit.Get()), c.units);
    EXPECT_EQ(Shown(popup->enemyUnit.Get()), c.units);
    // The index is 1-based, so 1 is taken off for the lookup. The condition also keeps index -1
    // from reaching the vector.
    const std::string name =
        c.units ? LocalizationUtils::GetGeneralLocalized("unit_name_" + std::to_string(ids[c.index - 1])) : "";
    EXPECT_EQ(popup->curPlayerUnitName->text, name);
    ASSERT_TRUE(Tap(popup->closePopupButton.Get()));
    // Lets the closing finish, so the next case starts with no popup open.
    engine.StepFrames(30);
    EXPECT_TRUE(OpenPopupNames().empty());
  }
}

TEST_F(StatPopupsTest, AFirstOpeningWithoutAUnitOrAShortEnemyLineUpShowsNothing) {
  StartGame();
  Unlock(3);
  auto* popup = Open<CompareStatPopup>(SceneName::CompareStatPopup);
  // With no unit given and no earlier position to keep, the index stays at 0, unlike the "no data"
  // case that follows other showings.
  EXPECT_EQ(popup->Index(), 0);
  EXPECT_FALSE(Shown(popup->playerUnit.Get()));
  EXPECT_FALSE(Shown(popup->previousButton.Get()));
  EXPECT_FALSE(Shown(popup->nextButton.Get()));
  root->Close(true);

  User().HighestEnemyAgeIndex = 999;  // an age the timeline does not have: no enemy line-up
  popup = Open<CompareStatPopup>(SceneName::CompareStatPopup, LineUp()[0]);
  // The unit is still found in the player's line-up, so the position is 1, but without an enemy to
  // set against it both sides and the next button stay hidden.
  EXPECT_EQ(popup->Index(), 1);
  EXPECT_FALSE(Shown(popup->playerUnit.Get()));
  EXPECT_FALSE(Shown(popup->enemyUnit.Get()));
  EXPECT_FALSE(Shown(popup->nextButton.Get()));
  EXPECT_EQ(popup->curPlayerUnitName->text, "");
}

TEST_F(StatPopupsTest, SteppingThroughTheUnitsMovesBothSides) {
  StartGame();
  Unlock(3);
  const std::vector<int> ids = LineUp();
  auto* popup = Open<CompareStatPopup>(SceneName::CompareStatPopup, ids[0]);
  ASSERT_TRUE(Tap(popup->nextButton.Get()));
  ASSERT_TRUE(Tap(popup->nextButton.Get()));
  EXPECT_EQ(popup->Index(), 3);
  EXPECT_FALSE(Shown(popup->nextButton.Get()));
  // One click sound for each of the two taps so far, so this must be checked before the next tap.
  EXPECT_EQ(SoundsPlaying("Click_Sound"), 2);
  ASSERT_TRUE(Tap(popup->previousButton.Get()));
  EXPECT_EQ(popup->Index(), 2);
  EXPECT_EQ(popup->curPlayerUnitName->text,
            LocalizationUtils::GetGeneralLocalized("unit_name_" + std::to_string(ids[1])));
}

TEST_F(StatPopupsTest, TheEquipmentBoostPopupOpensOnItsSecondPageFilledFromTheFirstShowing) {
  StartGame();
  User().OwnedEquipments().Set(GreyWeapon, EqmData(0, 0, false));
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  // Drops boosts computed before the weapon was put on; the popup would otherwise be filled from
  // stale values.
  StatHelper::ResetCache();
  auto* popup = Open<EquipmentTotalBoostPopup>(SceneName::EquipmentTotalBoostPopup);
  ASSERT_NE(popup, nullptr);
  // Both pages are looked up with inactive objects included, because only one of them is visible
  // at a time.
  auto* passive = popup->root()->GetComponentInChildren<PassiveBoostTab>(true);
  auto* hero = popup->root()->GetComponentInChildren<HeroBoostTab>(true);
  EXPECT_EQ(popup->tabController->SelectedTabBtnIndex(), 1);
  EXPECT_TRUE(Shown(passive));
  // The weapon's passive Damage of 0.01 is shown as a percentage, "+1.0%".
  EXPECT_EQ(passive->statInfo->text, "+1.0% Damage\n");
  engine.Step();  // the bar's own first set-up keeps the page
  EXPECT_EQ(popup->tabController->SelectedTabBtnIndex(), 1);

  ASSERT_TRUE(Tap(popup->tabController->Toggles()[0]->toggle.Get()));
  EXPECT_TRUE(Shown(hero));
  // Hero options are shown as multipliers, 1 plus the boost: 0.1 gives x1.10 and 0.04 gives x1.04.
  EXPECT_EQ(hero->statInfo->text, "Damage x1.10\nAttack speed x1.04\n");
  root->Close(true);
  Open<EquipmentTotalBoostPopup>(SceneName::EquipmentTotalBoostPopup);
  // The popup was closed on its first page, so index 1 here shows that each showing selects the
  // second page afresh.
  EXPECT_EQ(popup->tabController->SelectedTabBtnIndex(), 1);
  EXPECT_TRUE(Shown(passive));
}

TEST_F(StatPopupsTest, TheHeroPagesBoostLineOpensTheDetailWithAllEquipmentAndHeroBlocks) {
  StartGame();
  ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get()));
  auto* line = Home()->gachaTabUI->heroTab->gameObject()->GetComponentInChildren<TotalBoostMiniUI>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->currentTotalBoost->text, "<sprite index=13> x1.00  <sprite index=14> x1.00");
  ASSERT_TRUE(Tap(line->buttonExpand.Get()));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"TotalBoostDetailPopup"});
  auto* popup = root->Find<TotalBoostDetailPopup>(std::string(SceneName::TotalBoostDetailPopup));
  std::vector<GroupBoostInclude> shown;
  // Visible blocks are gathered in the popup's own order, so the comparisons check their order as
  // well as their presence.
  for (const auto& block : popup->groups)
    if (Shown(block.Get())) shown.push_back(block->group);
  // Without equipment only the all-sources block has lines; the equipment and hero blocks hide themselves.
  EXPECT_EQ(shown, std::vector<GroupBoostInclude>{GroupBoostInclude::None});
  root->Close(true);

  User().OwnedEquipments().Set(GreyWeapon, EqmData(0, 0, false));
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  StatHelper::ResetCache();
  // The home page's line is still usable after the popup closes, and the same detail popup is
  // filled again, now with the weapon counted.
  ASSERT_TRUE(Tap(line->buttonExpand.Get()));
  shown.clear();
  for (const auto& block : popup->groups)
    if (Shown(block.Get())) shown.push_back(block->group);
  EXPECT_EQ(shown, (std::vector<GroupBoostInclude>{GroupBoostInclude::None, GroupBoostInclude::Equipment,
                                                   GroupBoostInclude::Hero}));
  EXPECT_EQ(popup->groups[0]->title->text, "All sources");

  root->Close(true);
  // The group passed as data narrows the popup to the all-sources block and that group. The weapon
  // is still worn, yet the equipment and hero blocks stay hidden because they were not asked for.
  Open<TotalBoostDetailPopup>(SceneName::TotalBoostDetailPopup, GroupBoostInclude::Rune);
  shown.clear();
  for (const auto& block : popup->groups)
    if (Shown(block.Get())) shown.push_back(block->group);
  EXPECT_EQ(shown, std::vector<GroupBoostInclude>{GroupBoostInclude::None});  // no rune owned: its block hides
}

}  // namespace
