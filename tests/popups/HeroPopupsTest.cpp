/*
 * Checks the hero icons, the figures' entry animation and the popups that list, draw and equip
 * heroes. The popup tests set the player's heroes and Essence first, open the list from the hero
 * page, then tap buttons and step the engine so that loads and closings can finish. The popups
 * work on the same player record, and the list reloads when an equip or a removal posts
 * UpdateHeroUI. Some tests also call a button's handler directly, to show that the handler checks
 * the rules itself and does not lean on the button being disabled or hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Content/ShippedHeroFigures.h"
#include "core/Data/DesignTableOf.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/GachaTab.h"
#include "home/Scenes/HomeScene/Tabs/HeroTab.h"
#include "popups/Hero/HeroEngagementPopup.h"
#include "popups/Hero/HeroHelper.h"
#include "popups/Hero/HeroInfoPopup.h"
#include "popups/Hero/HeroRewardPopup.h"
#include "popups/Hero/SpineHeroAnimation.h"
#include "rules/GameData/HeroDataConfig.h"

namespace {

// The shipped hero table has ten heroes, the last one (3000010) the premium hero the draw never gives.
constexpr int Aric = 3000001, Lyra = 3000002, Borin = 3000003;
constexpr float EntrySeconds = 1.0f;  // the shipped figures' entry animation

class HeroPopupsTest : public fixtures::ScreenTest {
 protected:
  // The game is already running when a test body begins, so tests change the live player record
  // and must do it before they open the popup that reads it.
  HeroPopupsTest() {
    StubPopups({SceneName::SkipTimelinePopup});
    StartGame();
  }
  // The hero page as a player reaches it, then its hero button (or the no-hero button).
  HeroInfoPopup* OpenFromHeroPage() {
    Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get());
    HeroTab* page = Home()->gachaTabUI->heroTab.Get();
    // Which of the two buttons is active depends on the player, and both lead to the same popup.
    Tap(page->noHeroButton->gameObject()->activeInHierarchy() ? page->noHeroButton.Get() : page->heroInfoButton.Get());
    engine.StepFrames(2);  // the icon atlas and the pooled rows arrive
    return root->Find<HeroInfoPopup>(std::string(SceneName::HeroInfoPopup));
  }
  // Gives heroes in table order, so 2 means Aric and Lyra. Any count up to nine leaves out the
  // premium hero, which is last in the table; more than ten would read past its end.
  void OwnHeroes(int count) {
    const auto& heroes = DesignTableOf<HeroDataConfig>().items;
    for (int i = 0; i < count; ++i) User().AddHero(heroes[static_cast<std::size_t>(i)].unitId);
  }
  // Looks at the whole chain of parents: a widget that is active itself but sits under a hidden
  // parent counts as not shown.
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
  // Keeps the order of the rows, so comparisons check the sorting as well as the content.
  static std::vector<int> RowHeroes(const HeroInfoPopup& popup) {
    std::vector<int> ids;
    for (const auto& row : popup.Rows()) ids.push_back(row->HeroId());
    return ids;
  }
};

// The game's start-up already asks for hero icons (the premium hero offer's button), so the atlas is watched in an
// engine of its own, over the shipped sprite catalogue.
TEST(HeroHelperTest, HeroIconsComeFromTheAtlasLoadedOnceAndAMissingHeroFaults) {
  engine::Engine engine;
  auto first = HeroHelper::LoadHeroIcon(Aric);
  EXPECT_FALSE(first.IsCompleted()) << "the atlas loads on the next frame";
  engine.Step();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result().name, "sprite_ui_hero_3000001");
  // The atlas is kept: later requests, of either kind, are served at once.
  auto spawn = HeroHelper::LoadHeroSpawnIcon(Lyra);
  ASSERT_TRUE(spawn.IsCompleted());
  EXPECT_EQ(spawn.Result().name, "sprite_ui_hero_spawn_3000002");

  // With the atlas already loaded the lookup fails at once, but the error is kept in the finished
  // request and thrown only when its result is read.
  auto missing = HeroHelper::LoadHeroIcon(42);
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_THROW(missing.Result(), engine::ContentError);
}

TEST(HeroHelperTest, ACancelledFirstLoadKeepsNoAtlas) {
  engine::Engine engine;
  engine::CancellationSource cancel;
  auto load = HeroHelper::LoadHeroIcon(Aric, cancel.Token());
  // Cancelled before the frame on which the atlas would arrive, so the request ends without ever
  // having had one.
  cancel.Cancel();
  engine.Step();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_THROW(load.Result(), engine::OperationCanceled);
  // Had the cancelled load left an atlas behind, this request would be complete immediately, as
  // the later requests in the test above are.
  EXPECT_FALSE(HeroHelper::LoadHeroIcon(Aric).IsCompleted()) << "the next request loads the atlas again";
}

TEST_F(HeroPopupsTest, AFigurePlaysItsEntryOnEachShowingThenIdlesAndAnnouncesTheEndOnce) {
  auto load = engine::ContentLoader::Current().LoadTemplateAsync(ShippedHeroFigures::Key(Borin));
  engine.Step();
  engine::GameObject* figure = load.Result()->Instantiate();
  auto* skeleton = figure->GetComponent<engine::SkeletonGraphic>();
  // A wrong speed set on purpose: the first showing must put it back to 1, or the entry would take
  // twice as long.
  skeleton->timeScale = 0.5f;
  fixtures::PostCounter ends{std::string(NT::UpdateSpineHeroUI)};
  // Each showing is checked on both sides of the entry's end. At 0.9 s the count is still that of
  // the earlier showings, and at 1.1 s it has gone up by one, so the second round goes from 1 to
  // 2.
  for (int showing = 1; showing <= 2; ++showing) {
    figure->SetActive(true);
    EXPECT_EQ(skeleton->AnimationName(), "appear");
    EXPECT_EQ(skeleton->timeScale, 1);
    Pass(Seconds(EntrySeconds - 0.1));
    EXPECT_EQ(ends.count, showing - 1);
    Pass(Seconds(0.2));
    EXPECT_EQ(ends.count, showing);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_TRUE(skeleton->animationState()->GetCurrent(0)->loop());
    Pass(Seconds(3));  // idle loops complete too, but only the entry is announced
    EXPECT_EQ(ends.count, showing);
    // Hiding the figure makes the next SetActive(true) a fresh showing, which has to play the
    // entry again.
    figure->SetActive(false);
  }

  engine::LogCapture log;
  auto* bare = engine::GameObject::Create("Bare");
  // The component is added while the object is inactive, so it first runs when the object is
  // switched on. Here it has no graphic by then; the object below has a graphic, but one without
  // an animation state.
  bare->SetActive(false);
  bare->AddComponent<SpineHeroAnimation>();
  bare->SetActive(true);
  EXPECT_TRUE(log.Contains("SkeletonGraphic is null"));
  auto* empty = engine::GameObject::Create("Empty");
  empty->SetActive(false);
  empty->AddComponent<SpineHeroAnimation>()->skeletonGraphic = empty->AddComponent<engine::SkeletonGraphic>();
  empty->SetActive(true);
  EXPECT_TRUE(log.Contains("SkeletonGraphic's AnimationState is null"));
}

TEST_F(HeroPopupsTest, WithoutABattleHeroThePanelStaysHiddenAndEmpty) {
  OwnHeroes(2);
  HeroInfoPopup* popup = OpenFromHeroPage();
  ASSERT_NE(popup, nullptr);
  // The panel is hidden by its alpha, and owning heroes is not enough to show it: one of them must
  // be the battle hero. The rows are filled either way.
  EXPECT_EQ(popup->canvasGroup->alpha, 0);
  EXPECT_EQ(popup->heroName->text, "");
  EXPECT_EQ(popup->heroStat->text, "");
  EXPECT_EQ(RowHeroes(*popup), (std::vector<int>{Aric, Lyra}));
}

TEST_F(HeroPopupsTest, TheDrawButtonFollowsTheOwnedCountAndTheEssence) {
  struct Case {
    int owned;
    std::int64_t essence;
    bool visible, interactable;
  };
  // A draw costs 300 Essence and can give nine of the ten heroes. With 8 owned one is left, so the
  // button shows and 299 Essence only greys it out; with 9 owned nothing is left to draw and it is
  // hidden, however much Essence there is.
  const Case cases[] = {{8, 299, true, false}, {8, 300, true, true}, {9, 300, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + " owned, " + std::to_string(c.essence) + " Essence");
    // The same player serves all the cases, so heroes from the one before must go or the owned
    // counts would add up.
    User().heroData.clear();
    OwnHeroes(c.owned);
    User().SetResource(ResourceID::Essence, c.essence);
    HeroInfoPopup* popup = OpenFromHeroPage();
    engine::Button* draw = popup->randomHeroButton.Get();
    EXPECT_EQ(draw->gameObject()->activeSelf(), c.visible);
    EXPECT_EQ(draw->interactable, c.interactable);
    EXPECT_EQ(draw->image()->sprite.name, c.interactable ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
    if (!c.interactable) {
      // Calls the handler directly, as no tap would get through a disabled or hidden button.
      popup->RandomNewHero();  // a stale tap draws nothing and pays nothing
      EXPECT_EQ(User().heroData.size(), static_cast<std::size_t>(c.owned));
      EXPECT_EQ(User().GetResource(ResourceID::Essence), c.essence);
    }
    // Closed so that the next case opens the popup afresh with its own heroes and Essence.
    root->Close(true);
  }
}

TEST_F(HeroPopupsTest, ADrawPaysRevealsTheHeroClosesAfterTheEntryAndTheListGainsItsRow) {
  OwnHeroes(1);
  // Enough for one draw and not for two: 350 - 300 leaves 50, which is why the button is grey at
  // the end.
  User().SetResource(ResourceID::Essence, 350);
  HeroInfoPopup* popup = OpenFromHeroPage();
  ASSERT_TRUE(Tap(popup->randomHeroButton.Get()));
  EXPECT_EQ(User().GetResource(ResourceID::Essence), 50);
  ASSERT_EQ(User().heroData.size(), 2u);
  // Keys come in the order the heroes were added, so index 0 is Aric and index 1 the drawn hero.
  // Which hero it is depends on chance, so the checks below use this id and not a fixed one.
  const int drawn = User().heroData.Keys()[1];
  EXPECT_NE(drawn, 3000010);
  EXPECT_EQ(User().GetHeroStatus(drawn), HeroStatus::Available);

  auto* reveal = root->Find<HeroRewardPopup>(std::string(SceneName::HeroRewardPopup));
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"HeroInfoPopup", "HeroRewardPopup"}));
  EXPECT_EQ(reveal->RewardHeroId(), drawn);
  engine.Step();  // the figure's template loads
  ASSERT_EQ(reveal->parentTrans->Children().size(), 1u);
  engine::Transform* figure = reveal->parentTrans->Children()[0];
  EXPECT_EQ(figure->gameObject()->name, "spine_ui_hero_" + std::to_string(drawn));
  EXPECT_EQ(figure->localScale, (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(figure->localPosition, engine::Vector3::zero());
  // Both ways of closing stay off until the figure announces the end of its entry.
  EXPECT_FALSE(reveal->closeButton->gameObject()->activeSelf());
  EXPECT_FALSE(reveal->closePanel->gameObject()->activeSelf());
  EXPECT_FALSE(Tap(reveal->closePanel.Get())) << "no closing by touch during the entry";

  Pass(Seconds(EntrySeconds + 0.1));
  EXPECT_TRUE(reveal->closeButton->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(reveal->closePanel.Get()));
  engine.Step();
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"HeroInfoPopup"});
  EXPECT_TRUE(reveal->parentTrans->Children().empty()) << "the figure is destroyed, not pooled";
  // Hidden again on closing, so the next reveal also starts without a way to close it.
  EXPECT_FALSE(reveal->closeButton->gameObject()->activeSelf());
  EXPECT_EQ(RowHeroes(*popup), (std::vector<int>{Aric, drawn}));
  EXPECT_FALSE(popup->randomHeroButton->interactable);
  EXPECT_EQ(popup->randomHeroButton->image()->sprite.name, "sprite-ui-btn-grey");

  // Opened again without data, the reveal shows the same hero.
  root->ShowPopup(std::string(SceneName::HeroRewardPopup));
  engine.Step();
  // The popup keeps its hero id after closing, and showing it without data builds a new figure
  // from that id.
  EXPECT_EQ(reveal->RewardHeroId(), drawn);
  ASSERT_EQ(reveal->parentTrans->Children().size(), 1u);
  EXPECT_EQ(reveal->parentTrans->Children()[0]->gameObject()->name, "spine_ui_hero_" + std::to_string(drawn));
}

TEST_F(HeroPopupsTest, EquipAndRemoveFromARowAndAHeroOnAMissionCanBeNeither) {
  OwnHeroes(3);
  User().SetHeroStatus(Borin, HeroStatus::Mission);
  HeroInfoPopup* popup = OpenFromHeroPage();
  ASSERT_EQ(popup->Rows().size(), 3u);
  // These row pointers are used through the whole test, across several reloads of the list, so a
  // reload has to update the existing rows in place.
  HeroInfoItemView* lyraRow = popup->Rows()[1].Get();
  HeroInfoItemView* borinRow = popup->Rows()[2].Get();
  EXPECT_EQ(lyraRow->heroIcon->sprite.name, "sprite_ui_hero_3000002");
  EXPECT_FALSE(Shown(lyraRow->heroStatusIcon.Get()));
  EXPECT_TRUE(Shown(borinRow->heroStatusIcon.Get()));
  EXPECT_EQ(borinRow->heroStatusText->text, "On a mission");

  // Counts the changes announced from here on: one for the equip, one for the removal, and none
  // for the refused attempt at the end.
  fixtures::PostCounter changes{std::string(NT::UpdateHeroUI)};
  ASSERT_TRUE(Tap(lyraRow->heroEngagementButton.Get()));
  auto* engage = root->Find<HeroEngagementPopup>(std::string(SceneName::HeroEngagementPopup));
  ASSERT_NE(engage, nullptr);
  engine.Step();
  EXPECT_EQ(engage->HeroId(), Lyra);
  EXPECT_EQ(engage->heroName->text, "Lyra Swiftarrow");
  EXPECT_EQ(engage->heroStat->text, "350% of your first unit's damage<br>500% of your first unit's health");
  EXPECT_EQ(engage->heroIcon->sprite.name, "sprite_ui_hero_3000002");
  // The hero's status decides the buttons: an available hero can be equipped, the battle hero can
  // be removed, and a hero on a mission offers neither.
  EXPECT_TRUE(engage->equipHero->gameObject()->activeSelf());
  EXPECT_FALSE(engage->removeHero->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(engage->equipHero.Get()));
  engine.Step();
  EXPECT_EQ(User().GetBattleHeroId(), Lyra);
  EXPECT_EQ(User().GetHeroStatus(Borin), HeroStatus::Mission) << "equipping leaves a mission alone";
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"HeroInfoPopup"});
  // The list popup reloaded on "UpdateHeroUI": the battle hero's panel and the row's mark.
  EXPECT_EQ(popup->canvasGroup->alpha, 1);
  EXPECT_EQ(popup->heroName->text, "Lyra Swiftarrow");
  EXPECT_EQ(popup->heroIcon->sprite.name, "sprite_ui_hero_3000002");
  EXPECT_TRUE(Shown(lyraRow->heroStatusIcon.Get()));
  EXPECT_EQ(lyraRow->heroStatusText->text, "In battle");

  // Opens the same popup object again, so engage stays valid, but it now finds Lyra as the battle
  // hero and must swap its buttons.
  ASSERT_TRUE(Tap(lyraRow->heroEngagementButton.Get()));
  engine.Step();
  EXPECT_FALSE(engage->equipHero->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(engage->removeHero.Get()));
  engine.Step();
  // 0 stands for no battle hero, which also hides the panel again.
  EXPECT_EQ(User().GetBattleHeroId(), 0);
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(popup->canvasGroup->alpha, 0);
  EXPECT_FALSE(Shown(lyraRow->heroStatusIcon.Get()));

  ASSERT_TRUE(Tap(borinRow->heroEngagementButton.Get()));
  engine.Step();
  EXPECT_FALSE(engage->equipHero->gameObject()->activeSelf());
  EXPECT_FALSE(engage->removeHero->gameObject()->activeSelf());
  // The popup still shows Borin, and the handler is called although its button is hidden. The
  // mission must go on and no change may be announced.
  engage->OnClickEquipHero();  // a stale tap
  EXPECT_EQ(User().GetHeroStatus(Borin), HeroStatus::Mission);
  EXPECT_EQ(changes.count, 2);
}

}  // namespace
