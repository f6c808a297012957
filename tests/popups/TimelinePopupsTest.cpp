/*
 * Sets the player's timeline and age, opens the skip, travel or age list popup and steps the
 * engine through its animation. Skipping grants the rewards of the remaining ages and opens the
 * travel popup, whose end opens the age list. The checks sit just before and just after the
 * expected moments, so changing a duration in those popups breaks them. List positions are
 * compared as the horizontal offset of the scroll content, which moves by 840 per age.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Data/DesignTableOf.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "fixtures/PopupStack.h"
#include "fixtures/PostCounter.h"
#include "home/Rows/StateInfoItemView.h"
#include "popups/PopupsScreens.h"
#include "popups/Timeline/MonsterStateInfoPopup.h"
#include "popups/Timeline/SkipTimelinePopup.h"
#include "popups/Timeline/TravelTimelinePopup.h"

namespace {

// A screen stack with the timeline popups over a bare screen.
class TimelinePopupsTest : public fixtures::PopupStackTest {
 protected:
  static float ContentX(StateInfoPopup* list) { return list->scrollView->content->anchoredPosition().x; }
  // Rows come in the container's child order, so index 0 is the first age and age n is at n - 1.
  static std::vector<StateInfoItemView*> Rows(StateInfoPopup* list) {
    std::vector<StateInfoItemView*> rows;
    for (engine::Transform* row : list->container->Children())
      rows.push_back(row->gameObject()->GetComponent<StateInfoItemView>());
    return rows;
  }
  static bool BackShown(StateInfoPopup* list) { return list->backButton->gameObject()->activeSelf(); }
};

TEST_F(TimelinePopupsTest, SkipListsEssenceAndTokensGrantsEverythingOnceThenTravels) {
  User().CurPlayerAgeIndex = 2;
  User().CanTravelTimeline = true;
  // A starting amount above zero is needed to show that travelling wipes the coins.
  User().SetResource(ResourceID::Coin, 500);
  auto* skip = Open<SkipTimelinePopup>(SceneName::SkipTimelinePopup);
  // Ages 2 to 4 of timeline 1: 3 x (10 gems, 40 essence); gems are granted but not listed.
  EXPECT_EQ(skip->rewardText->text, "Reward: 120 <size=160%><sprite index=7></size>");
  fixtures::PostCounter skipped{std::string(NT::SkipTimelineEvent)};
  skip->skipButton->Click();
  skip->skipButton->Click();  // a second tap while it closes
  EXPECT_EQ(User().CurrentTimeLine, 2);
  EXPECT_FALSE(User().CanTravelTimeline);
  // Three ages at 10 gems and 40 essence give 30 and 120. A second grant from the second click
  // would have made them 60 and 240.
  EXPECT_EQ(User().GetResource(ResourceID::Gem), 30);
  EXPECT_EQ(User().GetResource(ResourceID::Essence), 120);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 0);
  EXPECT_EQ(PopupNames(), std::vector<std::string>{"TravelTimelinePopup"});

  engine.StepSeconds(2.8f);
  EXPECT_EQ(PopupNames(), std::vector<std::string>{"TravelTimelinePopup"});
  // The skip event belongs to the end of the journey: nothing is posted at 2.8 seconds, and one
  // post has arrived at 2.9.
  EXPECT_EQ(skipped.count, 0);
  engine.StepSeconds(0.1f);
  EXPECT_EQ(skipped.count, 1);
  ASSERT_EQ(PopupNames(), std::vector<std::string>{"StateInfoPopup"});
  // The list is opened without data, so it plays no evolution animation and its back button is
  // there at once.
  EXPECT_FALSE(scenes->OpenPopups()[0].data.HasValue());
  auto* list = scenes->Find<StateInfoPopup>(std::string(SceneName::StateInfoPopup));
  EXPECT_TRUE(BackShown(list));
  EXPECT_EQ(ContentX(list), 2134.0f);  // the first age of timeline 2
}

TEST_F(TimelinePopupsTest, ASkipRewardOfOtherResourcesShowsNoAmounts) {
  // Age 4 is the last of the timeline, so only one age's 40 essence remains to be granted.
  User().CurPlayerAgeIndex = 4;
  auto* skip = Open<SkipTimelinePopup>(SceneName::SkipTimelinePopup);
  EXPECT_EQ(skip->rewardText->text, "Reward: 40 <size=160%><sprite index=7></size>");
  scenes->Close(true);
  User().CurrentTimeLine = 3;
  User().CurPlayerAgeIndex = 1;
  skip = Open<SkipTimelinePopup>(SceneName::SkipTimelinePopup);
  ASSERT_EQ(skip->RewardData().size(), 2u);
  EXPECT_EQ(skip->RewardData()[0], (ResourceData{ResourceID::Gem, 120}));
  EXPECT_EQ(skip->RewardData()[1], (ResourceData{ResourceID::Essence, 480}));
}

TEST_F(TimelinePopupsTest, TravelTitleNamesTheNewTimelineAndTheShipLands) {
  User().CurrentTimeLine = 4;
  auto* travel = Open<TravelTimelinePopup>(SceneName::TravelTimelinePopup);
  EXPECT_EQ(travel->travelText->text, "Timeline 4");
  // Read before any frame has run: the text starts fully transparent and the ship waits 2500 above
  // its landing place.
  EXPECT_EQ(travel->travelText->color.a, 0.0f);
  EXPECT_EQ(travel->spaceShipIcon->transform()->localPosition.y, 2500.0f);
  engine.StepSeconds(0.8f);  // faded in, before the drop
  EXPECT_EQ(travel->travelText->color.a, 1.0f);
  EXPECT_EQ(travel->spaceShipIcon->transform()->localPosition.y, 2500.0f);
  engine.StepSeconds(2.1f);
  // At 2.9 seconds the popup has closed by itself. The pointer is still read after that, so these
  // checks rely on the closed popup's object staying alive.
  EXPECT_FALSE(travel->IsShown());
  EXPECT_NEAR(travel->spaceShipIcon->transform()->localPosition.y, 0.0f, 1e-3f);
  EXPECT_NEAR(travel->spaceShipIcon->transform()->localEulerZ, 35.0f, 1e-3f);
  EXPECT_NEAR(travel->spaceShipIcon->transform()->localScale.x, 0.75f, 1e-6f);
  EXPECT_EQ(travel->travelText->color.a, 0.0f);
  EXPECT_EQ(travel->spaceShipIcon->color.a, 0.0f);
}

TEST_F(TimelinePopupsTest, ABackKeyCloseEndsTheTravelAnimationForGood) {
  bool listOpened = false;
  // The callback runs when the travel popup closes, however it was closed, and opens the list in
  // its place.
  Open(SceneName::TravelTimelinePopup, {}, [&] {
    listOpened = true;
    Open(SceneName::StateInfoPopup);
  });
  engine.StepSeconds(1.0f);
  scenes->HandleBackKey();
  EXPECT_TRUE(listOpened);
  // Passes the time at which the animation would have ended by itself. If it were still running,
  // it could close the popup again and open a second list.
  engine.StepSeconds(3.0f);
  EXPECT_EQ(PopupNames(), std::vector<std::string>{"StateInfoPopup"});
}

TEST_F(TimelinePopupsTest, AfterAnEvolutionTheListScrollsFromThePreviousAge) {
  User().CurPlayerAgeIndex = 3;
  // The value true asks for the evolution animation, which starts at the previous age and keeps
  // the back button hidden until it is done.
  auto* list = Open<StateInfoPopup>(SceneName::StateInfoPopup, true);
  auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1]->yellowLine->fillAmount(), 0.0f);  // the age just completed plays its line
  EXPECT_EQ(rows[0]->yellowLine->fillAmount(), 1.0f);
  // Age 1 sits at 2134, so age 2 is at 2134 - 840 = 1294 and age 3 at 1294 - 840 = 454. The scroll
  // runs between the last two.
  EXPECT_EQ(ContentX(list), 1294.0f);
  EXPECT_FALSE(BackShown(list));
  engine.StepSeconds(1.0f);
  EXPECT_EQ(ContentX(list), 1294.0f);
  // This makes 3.45 seconds in total, just before the end; the next step brings it to 3.55, where
  // the list has arrived and can be closed.
  engine.StepSeconds(2.45f);
  EXPECT_FALSE(BackShown(list));
  engine.StepSeconds(0.1f);
  EXPECT_EQ(ContentX(list), 454.0f);
  EXPECT_TRUE(BackShown(list));

  list->backButton->Click();
  EXPECT_TRUE(PopupNames().empty());
  list = Open<StateInfoPopup>(SceneName::StateInfoPopup);
  EXPECT_FALSE(list->IsPlayAnim());
  EXPECT_EQ(ContentX(list), 454.0f);
  EXPECT_TRUE(BackShown(list));
  // Opening the list again must rebuild its rows, not add four more to the old ones.
  EXPECT_EQ(Rows(list).size(), 4u);
}

TEST_F(TimelinePopupsTest, TheBackKeyClearsTheEvolutionAnimationLikeTheBackButton) {
  User().CurPlayerAgeIndex = 2;
  Open(SceneName::StateInfoPopup, true);
  engine.StepSeconds(0.5f);
  // Closes the list in the middle of its animation, so neither the flag nor the pending scroll may
  // carry over to the next opening.
  scenes->HandleBackKey();
  auto* list = Open<StateInfoPopup>(SceneName::StateInfoPopup);
  EXPECT_FALSE(list->IsPlayAnim());
  EXPECT_TRUE(BackShown(list));
  engine.StepSeconds(4.0f);  // the closed list's scroll never comes back
  EXPECT_EQ(ContentX(list), 1294.0f);
}

TEST_F(TimelinePopupsTest, TheEventListUsesTheEventAgesAndItsOwnOffset) {
  // The event keeps its own age index, separate from the one in the main player's data.
  Player::CurrentUserEvent().CurPlayerAgeIndex = 2;
  auto* list = Open<StateInfoPopup>(SceneName::MonsterStateInfoPopup);
  EXPECT_EQ(Rows(list).size(), DesignTableOf<MonsterTimelineConfig>().items.size());
  EXPECT_EQ(Rows(list)[1]->stateStatus->text, "!");
  EXPECT_EQ(ContentX(list), 25.0f);  // 865 - 840
}

}  // namespace
