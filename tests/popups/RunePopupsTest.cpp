/*
 * Checks the rune info popup, the two popups of draw rates and the list of total boosts, over a
 * started game. The rune tests put a rune into the save at a chosen level and fragment count, open
 * a popup and read its texts and buttons. A level-up goes from the tap to the rune in the save,
 * then to the opener's action and a posted stat change. The rune rate and boost popups are held by
 * PopupManager and shown with an opened and a closed callback; the others are opened by scene
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Scenes/PopupManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Rune/EqmGachaRatePopup.h"
#include "popups/Rune/RarityRates.h"
#include "popups/Rune/RuneGachaRatePopup.h"
#include "popups/Rune/RuneInfoData.h"
#include "popups/Rune/RuneInfoPopup.h"
#include "popups/Rune/RuneTotalBoostPopup.h"
#include "rules/Stat/StatHelper.h"

namespace {

// A grey rune with one Hp option of 2 % at level 0, one point more per level, over ten levels; the shipped rune
// thresholds are 1, 2, 4, 6, 9, 12, 16, 20, 25 (nine levels can be gained).
constexpr int GreyRune = 30001;
// The gain of the next level, one point for the grey rune, in coloured markup. It stands between
// the current percent and the stat name, and the space at its end belongs to it.
const std::string Gain = "<color=#50EB08>(+1)%</color> ";

class RunePopupsTest : public fixtures::ScreenTest {
 protected:
  // The stub is registered before the game starts. Since the game is already running when a test
  // body begins, tests change the user's data afterwards, through Own().
  RunePopupsTest() {
    StubPopups({SceneName::SkipTimelinePopup});
    StartGame();
  }
  void Own(int runeId, int level, int fragments, bool isNew = false) {
    // RuneData takes the fragments first and the level second, the reverse of this helper's own
    // parameters.
    RuneData rune(fragments, level);
    rune.isNew = isNew;
    User().CurrentRunes.Set(runeId, rune);
    // Stat results are cached. After any change to the runes the cache has to be dropped, or
    // boosts would still be those of the old runes.
    StatHelper::ResetCache();
  }
  RuneInfoPopup* OpenInfo(engine::SceneData data) {
    return dynamic_cast<RuneInfoPopup*>(root->ShowPopup(std::string(SceneName::RuneInfoPopup), std::move(data)));
  }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
  static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
};

TEST_F(RunePopupsTest, RuneInfoShowsTheNextLevelsGainOnlyWhileItCanLevelUp) {
  struct Case {
    const char* name;
    int level, fragments;
    std::string stats;
    bool canUpgrade;
  };
  // At level 0 the first threshold is 1, so one fragment is enough and none is not. At level 9 the
  // value is 2 + 9 = 11 %, and 40 fragments change nothing because no level is left.
  const std::vector<Case> cases = {
      {"not enough fragments", 0, 0, "+2% Hit points\n", false},
      {"enough for level 2", 0, 1, "+2% " + Gain + "Hit points\n", true},
      {"the last level", 9, 40, "+11% Hit points\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(GreyRune, c.level, c.fragments);
    RuneInfoPopup* popup = OpenInfo(RuneInfoData{GreyRune, {}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->statInfo->text, c.stats);
    EXPECT_EQ(popup->upgradeButton->interactable, c.canUpgrade);
    EXPECT_EQ(popup->upgradeButton->image()->sprite.name, c.canUpgrade ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
    EXPECT_EQ(popup->runeItemView->levelText->text, "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(popup->rarityName->text, "Common");
    EXPECT_EQ(popup->rarityName->color, GlobalFunction::GetColorByRarity(Rarity::Grey));
    EXPECT_EQ(popup->runeName->text, "Cracked Rune of Vigor");
    EXPECT_EQ(popup->description->text, "Raises the hit points of your army.");
    // Closed at the end of each pass, so that the next case opens the popup anew with its own
    // rune.
    root->Close(true);
  }
}

TEST_F(RunePopupsTest, ALevelUpIsFreeRunsTheSlotsActionAndAStaleTapDoesNothing) {
  // One fragment meets the first threshold exactly, so one level can be gained and no more.
  Own(GreyRune, 0, 1);
  int refreshed = 0;
  fixtures::PostCounter stats{std::string(NT::ChangeStat)};
  RuneInfoPopup* popup = OpenInfo(RuneInfoData{GreyRune, [&refreshed] { ++refreshed; }});
  const std::int64_t gems = User().GetResource(ResourceID::Gem);
  ASSERT_TRUE(Tap(popup->upgradeButton.Get()));
  EXPECT_EQ(User().CurrentRunes.Find(GreyRune)->level, 1);
  EXPECT_EQ(User().CurrentRunes.Find(GreyRune)->numberFragment, 1) << "fragments are never spent";
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(stats.count, 1);
  // 2 % plus one point is 3 %. The next level needs two fragments and the rune has one, so the
  // gain text goes and the button is switched off.
  EXPECT_EQ(popup->statInfo->text, "+3% Hit points\n");
  EXPECT_FALSE(popup->upgradeButton->interactable);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"RuneInfoPopup"}) << "the popup stays open";

  // A button left interactable by a stale screen: the rune cannot level up, so nothing happens.
  popup->upgradeButton->interactable = true;
  // The tap does reach the button. The popup checks the rune again instead of relying on the
  // button's state, so there is no level, action or post.
  ASSERT_TRUE(Tap(popup->upgradeButton.Get()));
  EXPECT_EQ(User().CurrentRunes.Find(GreyRune)->level, 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(stats.count, 1);
}

TEST_F(RunePopupsTest, TheNewMarkIsClearedOnceAndNoDataShowsThePreviousRuneAgain) {
  Own(GreyRune, 2, 4, true);
  // Created before the popup opens, because opening is what clears the mark and posts the change.
  fixtures::PostCounter newTags{std::string(NT::UpdateNewTag)};
  OpenInfo(RuneInfoData{GreyRune, {}});
  EXPECT_FALSE(User().CurrentRunes.Find(GreyRune)->isNew);
  EXPECT_EQ(newTags.count, 1);
  root->Close(true);
  // Without data the popup falls back on the rune it showed last.
  RuneInfoPopup* popup = OpenInfo({});
  EXPECT_EQ(popup->RuneId(), GreyRune);
  EXPECT_EQ(popup->runeItemView->levelText->text, "Level 3");
  // The mark was already cleared, so the second showing posts nothing.
  EXPECT_EQ(newTags.count, 1);
}

TEST_F(RunePopupsTest, RatesAreSharesOfTheWeightsInThreeOrTwoDecimals) {
  std::vector<engine::Text*> texts;
  for (int i = 0; i < 4; ++i) texts.push_back(engine::GameObject::Create("rate")->AddComponent<engine::Text>());
  const RarityRates::Texts rates{texts[0], texts[1], texts[2], texts[3]};
  auto shown = [&] {
    std::vector<std::string> out;
    for (engine::Text* t : texts) out.push_back(t->text);
    return out;
  };
  // The weights add up to 100, so each share equals its weight. Gold has no entry and counts as
  // zero. A share below ten gets three decimals and one from ten up gets two, as 5.000% and 12.50%
  // show.
  RarityRates::ShowRates(rates, {{Rarity::Grey, 5}, {Rarity::Blue, 12.5f}, {Rarity::Purple, 82.5f}});
  EXPECT_EQ(shown(), (std::vector<std::string>{"5.000%", "12.50%", "82.50%", "0.000%"}));
  // All weights are zero. The rates must then read as zero too, including those of the two
  // rarities not listed.
  RarityRates::ShowRates(rates, {{Rarity::Grey, 0}, {Rarity::Gold, 0}});
  EXPECT_EQ(shown(), (std::vector<std::string>{"0.000%", "0.000%", "0.000%", "0.000%"})) << "no total, no division";
}

TEST_F(RunePopupsTest, TheRuneRatesOpenOnTheDrawLevelAndBrowseBetweenTheFirstAndTheTopLevel) {
  // Taken from PopupManager before any showing: the object already exists, but its rate table does
  // not.
  auto* popup = dynamic_cast<RuneGachaRatePopup*>(PopupManager::Instance()->runeGachaRatePopup.Get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RateTable(), nullptr) << "built on the first showing";
  int opened = 0, closed = 0;
  PopupManager::Instance()->ShowRuneGachaRatePopup([&] { ++opened; }, [&] { ++closed; });
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(opened, 1);
  const auto* table = popup->RateTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(popup->levelText->text, "Level 1");
  EXPECT_FALSE(Shown(popup->previousButton.Get()));
  EXPECT_TRUE(Shown(popup->nextButton.Get()));
  EXPECT_EQ(popup->greyText->text, "Common");
  EXPECT_EQ(popup->goldText->text, "Legendary");
  // Level 1 weighs 800 grey, 320 blue, 36 purple and no gold.
  EXPECT_EQ(popup->greyRate->text, "69.20%");
  // The weights add up to 1156: 800 / 1156 is 69.20 % and 36 / 1156 is 3.114 %.
  EXPECT_EQ(popup->purpleRate->text, "3.114%");
  EXPECT_EQ(popup->goldRate->text, "0.000%");

  // Four steps from level 1 reach level 5, the top, where the next button is hidden.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tap(popup->nextButton.Get()));
  EXPECT_EQ(popup->CurrentLevel(), 5);
  EXPECT_EQ(popup->levelText->text, "Level 5");
  EXPECT_TRUE(Shown(popup->previousButton.Get()));
  EXPECT_FALSE(Shown(popup->nextButton.Get()));
  EXPECT_EQ(popup->goldRate->text, "3.922%");
  ASSERT_TRUE(Tap(popup->closeButton.Get()));
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(closed, 1);

  // Shown again after 300 draws: it starts from the top level, over the same table.
  User().numberGachaRune = 300;
  // Both callbacks may be empty.
  PopupManager::Instance()->ShowRuneGachaRatePopup({}, {});
  EXPECT_EQ(popup->CurrentLevel(), 5);
  // The same address as before: the table is built once and kept for later showings.
  EXPECT_EQ(popup->RateTable(), table);
  ASSERT_TRUE(Tap(popup->previousButton.Get()));
  EXPECT_EQ(popup->levelText->text, "Level 4");
}

TEST_F(RunePopupsTest, TheRuneTotalBoostListsTheCombinedFactorsOrItsNote) {
  auto* popup = dynamic_cast<RuneTotalBoostPopup*>(PopupManager::Instance()->runeTotalBoostPopup.Get());
  ASSERT_NE(popup, nullptr);
  User().CurrentRunes.clear();
  // Clearing the runes does not go through Own(), so the cache is reset by hand.
  StatHelper::ResetCache();
  PopupManager::Instance()->ShowRuneTotalBoostPopup({}, {});
  EXPECT_EQ(popup->statInfo->text, "");
  EXPECT_TRUE(Shown(popup->notifyObject.Get()));
  popup->ClosePopup();

  // One level above the base 2 % gives 3 %, listed as a factor of 1.03 rather than as a percent.
  Own(GreyRune, 1, 2);
  PopupManager::Instance()->ShowRuneTotalBoostPopup({}, {});
  EXPECT_EQ(popup->statInfo->text, "Hit points x1.03\n");
  EXPECT_FALSE(Shown(popup->notifyObject.Get()));
}

TEST_F(RunePopupsTest, EquipmentRatesFollowTheBossStageShownAsChapterAndStage) {
  struct Case {
    int stage;
    std::string level;
    std::vector<std::string> rates;  // empty: the stage has no draw row
  };
  // Ten stages make a chapter, and both numbers count from one. Stage 20 is (20 - 1) / 10 + 1 = 2
  // and (20 - 1) % 10 + 1 = 10, so 2-10; stage 25 gives 3-5.
  const std::vector<Case> cases = {
      {1, "1-1", {"60.00%", "30.00%", "9.000%", "1.000%"}},
      {10, "1-10", {"10.00%", "35.00%", "35.00%", "20.00%"}},
      {20, "2-10", {}},
      {25, "3-5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    User().curBossAgeIndex = c.stage;
    auto* popup = dynamic_cast<EqmGachaRatePopup*>(root->ShowPopup(std::string(SceneName::EqmGachaRatePopup)));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text, c.level);
    EXPECT_EQ(popup->CurrentLevel(), c.stage);
    EXPECT_EQ(popup->blueText->text, "Rare");
    // A stage without a draw row still opens the popup with its level and rarity names. The
    // missing row is only reported in the log, so the rates are not compared.
    if (!c.rates.empty())
      EXPECT_EQ((std::vector<std::string>{popup->greyRate->text, popup->blueRate->text, popup->purpleRate->text,
                                          popup->goldRate->text}),
                c.rates);
    else
      EXPECT_TRUE(log.Contains("no equipment draw for boss stage " + std::to_string(c.stage)));
    root->Close(true);
  }
}

}  // namespace
