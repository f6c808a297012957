#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/GachaTab.h"
#include "home/Scenes/HomeScene/Tabs/HeroTab.h"
#include "popups/Equipment/EquipEngagementPopup.h"
#include "popups/Equipment/InventoryPopup.h"
#include "rules/Stat/StatHelper.h"

namespace {

// Shipped weapons: 10101 "Rusty Sword" and 10102 "Rusty Axe" (grey), 11101 "Tempered Sword" (blue). The Rusty
// Sword gives the hero +10% Damage and +4% Attack speed, and the army +1% Damage plus 0.2 points per level. The
// fragment thresholds are 1, 2, 4, ...
constexpr int RustySword = 10101;
constexpr int RustyAxe = 10102;
constexpr int TemperedSword = 11101;

class EquipmentPopupsTest : public fixtures::ScreenTest {
 protected:
  EquipmentPopupsTest() {
    StubPopups({SceneName::SkipTimelinePopup, SceneName::HeroInfoPopup});
    StartGame();
  }
  void Own(int eqmId, int level, int fragments) {
    User().AddEqm(eqmId, 0);
    User().OwnedEquipments().at(eqmId) = EqmData(fragments, level, false);
    StatHelper::ResetCache();
  }
  // The hero page's slot as a player reaches it: the gacha page opens on the hero page.
  InventoryPopup* OpenMainWeaponSlot() {
    EXPECT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get()));
    HeroTab* hero = Home()->gachaTabUI->heroTab.Get();
    EXPECT_TRUE(Tap(hero->slotEquipmentViews[0]->noEqmButton.Get()));
    Pass(Seconds(0.1));  // sprites and pooled rows arrive
    return root->Find<InventoryPopup>(std::string(SceneName::InventoryPopup));
  }
  EquipEngagementPopup* OpenItem(int eqmId, EqmSlotType slot = EqmSlotType::MainWeapon) {
    auto* popup = dynamic_cast<EquipEngagementPopup*>(
        root->ShowPopup(std::string(SceneName::EquipEngagementPopup), EquipmentEngageData{slot, eqmId}));
    Pass(Seconds(0.1));
    return popup;
  }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
  static std::vector<int> ShownRowLevels(InventoryPopup* inventory) {
    std::vector<int> levels;
    for (const auto& row : inventory->EqmInfoItemViews())
      if (row && Shown(row.Get())) levels.push_back(std::stoi(row->levelText->text.substr(6)));
    return levels;
  }
};

TEST_F(EquipmentPopupsTest, AnEmptySlotWithNothingOwnedShowsTheSlotPictureAndBothNotes) {
  Own(10201, 0, 0);  // an armour: not of the slot's type
  InventoryPopup* inventory = OpenMainWeaponSlot();
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"InventoryPopup"});
  EXPECT_EQ(inventory->noEqmIcon->sprite.name, "sprite_ui_eqm_weapon");
  EXPECT_FALSE(Shown(inventory->activeEqm.view.Get()));
  EXPECT_EQ(inventory->activeEqm.name->text, LocalizationUtils::GetGeneralLocalized("empty_text"));
  for (engine::Text* text :
       {inventory->activeEqm.rarity.Get(), inventory->activeEqm.heroStat.Get(), inventory->activeEqm.passiveStat.Get()})
    EXPECT_EQ(text->text, "");
  EXPECT_EQ(inventory->emptyEqmText->text, "Nothing here yet");
  EXPECT_TRUE(ShownRowLevels(inventory).empty());
  // The slot's type counts as looked at for this visit.
  EXPECT_TRUE(std::count(User().ClickedTabSession.begin(), User().ClickedTabSession.end(),
                         static_cast<int>(BadgeType::Weapon)) == 1);
}

TEST_F(EquipmentPopupsTest, AnItemThatCanLevelUpShowsItsGainUntilTheNextThresholdIsOutOfReach) {
  Own(RustySword, 0, 2);
  fixtures::PostCounter heroUi{std::string(NT::UpdateHeroUI)};
  EquipEngagementPopup* popup = OpenItem(RustySword);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->activeEqm.name->text, "Rusty Sword");
  EXPECT_EQ(popup->activeEqm.rarity->text, "Common");
  EXPECT_EQ(popup->activeEqm.heroStat->text, "+10% Damage\n+4% Attack speed\n");
  EXPECT_EQ(popup->activeEqm.passiveStat->text, "+1% <color=#50EB08>(+0.2%)</color> Damage\n");
  EXPECT_TRUE(popup->upgradeEqm->interactable);
  EXPECT_EQ(popup->upgradeEqm->image()->sprite.name, "sprite-ui-btn-yellow");
  EXPECT_TRUE(Shown(popup->equipEqm.Get()));
  EXPECT_FALSE(Shown(popup->removeEqm.Get()));

  ASSERT_TRUE(Tap(popup->upgradeEqm.Get()));  // level 2 needs 2 fragments: held
  EXPECT_EQ(User().OwnedEquipments().at(RustySword).level, 1);
  EXPECT_EQ(popup->activeEqm.passiveStat->text, "+1.2% <color=#50EB08>(+0.2%)</color> Damage\n");
  ASSERT_TRUE(Tap(popup->upgradeEqm.Get()));  // level 3 needs 4: out of reach
  EXPECT_EQ(User().OwnedEquipments().at(RustySword).level, 2);
  EXPECT_EQ(popup->activeEqm.passiveStat->text, "+1.4% Damage\n");
  EXPECT_FALSE(popup->upgradeEqm->interactable);
  EXPECT_EQ(popup->upgradeEqm->image()->sprite.name, "sprite-ui-btn-grey");
  EXPECT_EQ(heroUi.count, 2);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"EquipEngagementPopup"}) << "a level-up keeps it open";
  // A stale button does not level up past the threshold.
  popup->OnClickUpgradeEquipment();
  EXPECT_EQ(User().OwnedEquipments().at(RustySword).level, 2);
  EXPECT_EQ(heroUi.count, 2);
}

TEST_F(EquipmentPopupsTest, EquippingFromTheInventoryReplacesTheSlotsItemAndRefreshesTheListUnderneath) {
  Own(RustySword, 0, 0);
  Own(TemperedSword, 3, 0);
  Own(RustyAxe, 1, 0);
  User().AssignEquipmentToHero({EqmSlotType::MainWeapon, RustySword});
  InventoryPopup* inventory = OpenMainWeaponSlot();
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(Shown(inventory->activeEqm.view.Get()));
  EXPECT_EQ(inventory->activeEqm.name->text, "Rusty Sword");
  EXPECT_EQ(inventory->activeEqm.heroStat->text, "+10% Damage\n+4% Attack speed\n");
  EXPECT_EQ(inventory->emptyEqmText->text, "");
  EXPECT_EQ(ShownRowLevels(inventory), (std::vector<int>{4, 1, 2})) << "highest rarity first";

  // The second row (the Rusty Sword) is worn: its popup offers only the removal.
  ASSERT_TRUE(Tap(inventory->EqmInfoItemViews()[1]->buttonClick.Get()));
  Pass(Seconds(0.1));
  auto* item = root->Find<EquipEngagementPopup>(std::string(SceneName::EquipEngagementPopup));
  EXPECT_EQ(item->EngageData().EqmId, RustySword);
  EXPECT_FALSE(Shown(item->equipEqm.Get()));
  EXPECT_TRUE(Shown(item->removeEqm.Get()));
  root->Close(true);

  ASSERT_TRUE(Tap(inventory->EqmInfoItemViews()[0]->buttonClick.Get()));
  Pass(Seconds(0.1));
  EXPECT_EQ(item->EngageData().EqmId, TemperedSword);
  ASSERT_TRUE(Tap(item->equipEqm.Get()));
  EXPECT_EQ(User().GetActiveEqmId(EqmSlotType::MainWeapon), TemperedSword);
  EXPECT_FALSE(User().CheckEqmEquipped({EqmSlotType::SubWeapon, RustySword})) << "the replaced item is free";
  Pass(Seconds(0.1));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"InventoryPopup"});
  EXPECT_EQ(inventory->activeEqm.name->text, "Tempered Sword");
  EXPECT_TRUE(Shown(inventory->EqmInfoItemViews()[0]->eqmStatusIcon.Get()));
  EXPECT_FALSE(Shown(inventory->EqmInfoItemViews()[1]->eqmStatusIcon.Get()));
  // The hero page underneath follows too.
  EXPECT_EQ(Home()->gachaTabUI->heroTab->slotEquipmentViews[0]->ActiveEqmId(), TemperedSword);

  // Taking it out empties the slot.
  OpenItem(TemperedSword);
  ASSERT_TRUE(Tap(item->removeEqm.Get()));
  Pass(Seconds(0.1));
  EXPECT_EQ(User().GetActiveEqmId(EqmSlotType::MainWeapon), 0);
  EXPECT_FALSE(Shown(inventory->activeEqm.view.Get()));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"InventoryPopup"});

  // Fewer items later: the extra rows are hidden, not destroyed; one listener while shown, none once closed.
  User().OwnedEquipments().Remove(RustyAxe);
  NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  Pass(Seconds(0.1));
  EXPECT_EQ(inventory->EqmInfoItemViews().size(), 3u);
  EXPECT_EQ(ShownRowLevels(inventory).size(), 2u);
  EXPECT_TRUE(inventory->scrollRect->enabled());
  inventory->scrollRect->content->SetAnchoredPosition({0, 300});
  root->Close(true);
  // Hidden, the list is back at its start and does not scroll.
  EXPECT_EQ(inventory->scrollRect->content->anchoredPosition(), engine::Vector2(0, 0));
  EXPECT_FALSE(inventory->scrollRect->enabled());
  const int listeners = NotificationCenter::Instance().ListenerCount(NT::UpdateHeroUI);
  root->ShowPopup(std::string(SceneName::InventoryPopup));  // without data: nothing changes
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateHeroUI), listeners + 1);
  EXPECT_EQ(inventory->activeEqm.name->text, LocalizationUtils::GetGeneralLocalized("empty_text"));
}

}  // namespace
