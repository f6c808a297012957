/*
 * Checks how equipment is drawn on the inventory and reward cards, on the hero page's slots and on
 * the two boost pages. Own writes an item into the user data, a view is asked to draw itself from
 * that data, and Await steps the engine until the view's loading task is done, because pictures
 * arrive later than the call returns. Taps are then followed to the popup they open and to the
 * slot, type or item id handed to it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/Utilities/GlobalFunction.h"
#include "fixtures/ScreenFixture.h"
#include "home/Equipment/EqmInfoItemView.h"
#include "home/Equipment/EquipmentBoostTab.h"
#include "home/Equipment/EquipmentInputData.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Stat/StatHelper.h"
#include "screens/HomeScene/Tabs/HeroTab.h"

namespace {

constexpr int GreyWeapon = 10101;    // hero options Damage 0.1 and AtkSpeed 0.04; passive Damage 0.01 at level 0
constexpr int GreyNecklace = 10401;  // passive BonusCoinGained 0.005 at level 0 (an additive stat)

class EquipmentViewsTest : public fixtures::ScreenTest {
 protected:
  // The stubs come before StartGame, so they are in place for whatever the start opens.
  EquipmentViewsTest() {
    StubPopups({SceneName::InventoryPopup, SceneName::EquipEngagementPopup, SceneName::SkipTimelinePopup});
    StartGame();
  }
  EqmInfoItemView* MakeCard() {
    engine::GameObject* copy =
        EqmInfoItemView::Template()->Instantiate(engine::GameObject::Create("host")->transform());
    copy->SetActive(true);
    return copy->GetComponent<EqmInfoItemView>();
  }
  // Runs a view's loading task until its pictures have arrived.
  void Await(engine::Task<void> task) {
    // The limit of 600 steps keeps a load that never finishes from hanging the test. The result is
    // asked for only once the task is complete.
    ASSERT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 600));
    task.Result();
  }
  // Replaces the item's whole record and drops the cached stats. An outfit set after this call
  // needs a reset of its own before stats are read.
  void Own(int eqmId, int level, int fragments) {
    EqmData data;
    data.level = level;
    data.numberFragment = fragments;
    User().OwnedEquipments().Set(eqmId, data);
    StatHelper::ResetCache();
  }
  // Looks at the object's own switch only, so the result does not depend on whether a parent is
  // active.
  static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
};

TEST_F(EquipmentViewsTest, InventoryCardsShowTheLevelsFragmentsAgainstItsThresholdsAndTheEquippedMark) {
  // The shipped cumulative thresholds: 1, 2, 4, 6, 9, 12, 16, 20, 25, 30; ten levels (0 to 9), then the top.
  ASSERT_EQ(EqmHelper::GetRequiredFragmentToLevel(7), 20);
  ASSERT_EQ(EqmHelper::GetRequiredFragmentToLevel(8), 25);
  // The top level has no next threshold. The largest int stands in its place, so no number of
  // fragments can reach it.
  ASSERT_EQ(EqmHelper::GetRequiredFragmentToLevel(10), std::numeric_limits<int>::max());
  struct Case {
    const char* name;
    int level, fragments;
    std::string level_text, progress;
    float fill;
    bool green, mark;
  };
  // Fragments are cumulative, so progress is counted from the threshold already passed. At level 8
  // that is 20 and the next is 25: 22 fragments give 22 - 20 = 2 of 25 - 20 = 5, a fill of 0.4.
  // Levels count from 0 but are shown from 1.
  const std::vector<Case> cases = {
      {"two of five within the level", 8, 22, "Level 9", "2/5", 0.4f, false, false},
      {"enough for the next level", 8, 25, "Level 9", "5/5", 1.0f, true, true},
      {"a new item", 0, 0, "Level 1", "0/1", 0.0f, false, false},
      {"the top level", 10, 31, "Level 11", "Max level", 0.0f, false, false},
  };
  // One card serves all the cases in turn, so the green bar and the upgrade mark also have to go
  // away again after the second case.
  EqmInfoItemView* card = MakeCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(GreyWeapon, c.level, c.fragments);
    Await(card->SetInfoData({EqmSlotType::MainWeapon, GreyWeapon}));
    EXPECT_EQ(card->levelText->text, c.level_text);
    EXPECT_TRUE(Shown(card->progressObject.Get()));
    EXPECT_EQ(card->numberFragment->text, c.progress);
    EXPECT_NEAR(card->fillAmountLevel->fillAmount(), c.fill, 1e-6);
    EXPECT_EQ(card->fillAmountLevel->color, c.green ? GlobalFunction::GetGreenColor() : GlobalFunction::GetGreyColor());
    EXPECT_EQ(Shown(card->upgradeNotify.Get()), c.mark);
  }
  EXPECT_EQ(card->eqmIcon->sprite.name, "sprite_ui_eqm_10101");
  EXPECT_EQ(card->eqmBg->sprite.name, "sprite_ui_eqm_grey");

  // The mark shows for an item worn in any slot.
  EXPECT_FALSE(Shown(card->eqmStatusIcon.Get()));
  // Worn as the sub weapon while the card is drawn for the main weapon slot, so the mark cannot
  // come from comparing that one slot.
  User().OutfittedEquipments().Set(EqmSlotType::SubWeapon, GreyWeapon);
  Await(card->SetInfoData({EqmSlotType::MainWeapon, GreyWeapon}));
  EXPECT_TRUE(Shown(card->eqmStatusIcon.Get()));

  ASSERT_TRUE(Tap(card->buttonClick.Get()));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"EquipEngagementPopup"});
  const auto* data = root->TopPopup()->data().As<EquipmentEngageData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->EqmSlotType, EqmSlotType::MainWeapon);
  EXPECT_EQ(data->EqmId, GreyWeapon);
}

TEST_F(EquipmentViewsTest, ARewardCardTagsTheFirstCopyOnlyAndShowsNoProgressMarkOrButton) {
  EqmInfoItemView* card = MakeCard();
  // The item is worn on purpose: the missing equipped mark below is then due to the reward card
  // and not to an empty slot.
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  // With 0 fragments the item counts as new and gets the tag. The same card is then drawn with 3,
  // so the tag has to be taken off again.
  for (int fragments : {0, 3}) {
    SCOPED_TRACE(fragments);
    Own(GreyWeapon, 2, fragments);
    Await(card->SetRewardData(GreyWeapon));
    EXPECT_EQ(Shown(card->newTagObj.Get()), fragments == 0);
    EXPECT_EQ(card->levelText->text, "Level 3");
    EXPECT_FALSE(card->buttonClick->interactable);
    EXPECT_FALSE(Shown(card->eqmStatusIcon.Get()));
    EXPECT_FALSE(Shown(card->progressObject.Get()));
  }
  EXPECT_FALSE(Tap(card->buttonClick.Get()));
  EXPECT_TRUE(OpenPopupNames().empty());
}

TEST_F(EquipmentViewsTest, SlotsShowTheWornItemAndBothButtonsOpenTheInventoryForTheSlot) {
  engine::GameObject* host = engine::GameObject::Create("host");
  host->SetActive(false);  // built, then shown, as a screen is
  HeroTab* page = HeroTab::Build(host->transform());
  host->SetActive(true);
  ASSERT_EQ(page->slotEquipmentViews.size(), 6u);
  EqmSlotItemView* ring = page->slotEquipmentViews[5].Get();
  EqmSlotItemView* main = page->slotEquipmentViews[0].Get();
  EXPECT_EQ(ring->slotType, EqmSlotType::Ring);
  EXPECT_EQ(ring->eqmType, EqmType::Ring);
  // Only the main weapon slot is filled; the ring slot stays empty and shows its other button.
  Own(GreyWeapon, 0, 0);
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  Await(ring->SetSlotUI());
  Await(main->SetSlotUI());
  EXPECT_FALSE(Shown(ring->activeEqmButton.Get()));
  EXPECT_TRUE(Shown(ring->noEqmButton.Get()));
  EXPECT_TRUE(Shown(main->activeEqmButton.Get()));
  EXPECT_TRUE(main->activeEqmButton->interactable);
  EXPECT_EQ(main->eqmIcon->sprite.name, "sprite_ui_eqm_10101");
  EXPECT_EQ(main->eqmBackground->sprite.name, "sprite_ui_eqm_grey");

  struct Tapped {
    engine::Button* button;
    EqmSlotType slot;
    EqmType type;
  };
  for (const Tapped& t : {Tapped{ring->noEqmButton.Get(), EqmSlotType::Ring, EqmType::Ring},
                          Tapped{main->activeEqmButton.Get(), EqmSlotType::MainWeapon, EqmType::Weapon}}) {
    ASSERT_TRUE(Tap(t.button));
    ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"InventoryPopup"});
    const auto* data = root->TopPopup()->data().As<EquipmentInputData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->EqmSlotType, t.slot);
    EXPECT_EQ(data->EqmType, t.type);
    // The popup is closed before the next round, which expects exactly one open popup.
    root->Close(true);
  }
}

TEST_F(EquipmentViewsTest, BoostPagesListFactorsAndPercentagesOrTheirNote) {
  // Gives a bare tab the two objects its reload works on. The generic parameter keeps the concrete
  // tab type for the caller.
  auto make = [](auto* tab) {
    tab->statInfo = engine::GameObject::Create("text")->AddComponent<engine::Text>();
    tab->notifyObject = engine::GameObject::Create("note");
    return tab;
  };
  auto* hero = make(engine::GameObject::Create("hero")->AddComponent<HeroBoostTab>());
  auto* passive = make(engine::GameObject::Create("passive")->AddComponent<PassiveBoostTab>());

  // Whatever a new game starts with is removed, so both pages have nothing to list and must show
  // their note.
  User().OwnedEquipments().clear();
  User().OutfittedEquipments().clear();
  StatHelper::ResetCache();
  for (EquipmentBoostTab* tab : std::vector<EquipmentBoostTab*>{hero, passive}) {
    tab->ReloadUI();
    EXPECT_EQ(tab->statInfo->text, "");
    EXPECT_TRUE(Shown(tab->notifyObject.Get()));
  }

  Own(GreyWeapon, 0, 0);
  // The necklace is owned but not worn. It therefore adds to the passive page alone, while the
  // weapon, owned and worn, appears on both.
  Own(GreyNecklace, 0, 0);
  User().OutfittedEquipments().Set(EqmSlotType::MainWeapon, GreyWeapon);
  // Own has already reset the cache, but the outfit was changed after that, so the worn weapon
  // needs a second reset.
  StatHelper::ResetCache();
  hero->ReloadUI();
  passive->ReloadUI();
  EXPECT_EQ(hero->statInfo->text, "Damage x1.10\nAttack speed x1.04\n");
  // Damage multiplies from 1 (1.01 reads +1.0%); the coin bonus sums from 0 (0.005 reads +0.5%, not -99.5%).
  EXPECT_EQ(passive->statInfo->text, "+1.0% Damage\n+0.5% Coins gained\n");
  EXPECT_FALSE(Shown(hero->notifyObject.Get()));
  EXPECT_FALSE(Shown(passive->notifyObject.Get()));
}

}  // namespace
