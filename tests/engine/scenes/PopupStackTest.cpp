/*
 * Drives a SceneManager filled with probe controllers and checks popup order, data, callbacks,
 * closing, and what screen changes do to open popups. Probes note their hooks in a journal, and
 * several tests add notes from their callbacks to the same list, so one comparison shows the order
 * of both. TakeJournal empties the list, so calling it just before a step limits the next check to
 * what that step caused.
 */
#include "SceneManagerFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace scenes_test {
namespace {

class PopupStackTest : public SceneManagerTest {
 protected:
  // The base SetUp must run first, as it creates the manager. Taking the journal drops the notes
  // from showing Home, so each test starts with an empty one.
  void SetUp() override {
    SceneManagerTest::SetUp();
    manager->ShowScreen("Home");
    TakeJournal();
  }
};

TEST_F(PopupStackTest, PopupsStackInOpeningOrderWithTheirData) {
  manager->ShowPopup("Confirm", nullptr);
  manager->ShowPopup("Reward", std::vector<int>{3, 1, 2});
  manager->ShowPopup("Offer", 702);
  auto open = manager->OpenPopups();
  ASSERT_EQ(open.size(), 3u);
  EXPECT_EQ(PopupNames(), (Journal{"Confirm", "Reward", "Offer"}));
  // Passing nullptr counts as opening without data.
  EXPECT_FALSE(open[0].data.HasValue());
  EXPECT_EQ(*open[1].data.As<std::vector<int>>(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(open[2].data.ValueOr(0), 702);
  EXPECT_EQ(manager->TopPopup(), Get("Offer"));
  // The screen below stays shown under its popups.
  EXPECT_TRUE(Get("Home")->IsShown());
  // Indices start at 0, so the third popup opened is the third sibling.
  EXPECT_EQ(Get("Offer")->root()->transform()->GetSiblingIndex(), 2);
}

TEST_F(PopupStackTest, TheTopPopupCoversEverythingBelowIt) {
  auto reachable = [](Probe* p) { return EventSystem::CanReceiveTap(p->closeButton->gameObject()); };
  EXPECT_TRUE(reachable(Get("Home")));
  manager->ShowPopup("Confirm");
  manager->ShowPopup("Reward");
  EXPECT_FALSE(reachable(Get("Home")));
  EXPECT_FALSE(reachable(Get("Confirm")));
  EXPECT_TRUE(reachable(Get("Reward"))) << "its contents lie above its close panel";
  // The fixture creates the panel after the button, yet the panel has to end up first, or it would
  // lie over the button and take its taps.
  EXPECT_EQ(Get("Reward")->closePanel->transform()->GetSiblingIndex(), 0);
  TakeJournal();
  EXPECT_FALSE(Get("Confirm")->closeButton->Click()) << "the backdrop above it takes the tap";
  EXPECT_EQ(PopupNames(), (Journal{"Confirm", "Reward"}));

  // A close panel that catches taps is the backdrop: a tap beside the popup's contents closes the popup.
  Get("Reward")->closePanel->gameObject()->AddComponent<Image>();
  // The click reports false because Home's button did not get it; the tap lands on Reward's panel
  // instead, which the journal shows as a close.
  EXPECT_FALSE(Get("Home")->closeButton->Click());
  EXPECT_EQ(TakeJournal(), (Journal{"Reward.back", "Reward.hide"}));
  EXPECT_TRUE(reachable(Get("Confirm")));
  manager->Close(true);
  EXPECT_TRUE(reachable(Get("Home")));
}

TEST_F(PopupStackTest, BackKeyClosesTheTopPopupThroughItsBackKeyOperation) {
  manager->ShowPopup("Confirm");
  manager->ShowPopup("Reward");
  TakeJournal();
  manager->HandleBackKey();
  EXPECT_EQ(TakeJournal(), (Journal{"Reward.back", "Reward.hide"}));
  EXPECT_EQ(PopupNames(), (Journal{"Confirm"}));
  manager->HandleBackKey();
  manager->HandleBackKey();  // no popup left: the screen gets it
  EXPECT_EQ(TakeJournal(), (Journal{"Confirm.back", "Confirm.hide", "Home.back"}));
}

TEST_F(PopupStackTest, AnOverriddenBackKeyDecidesForItself) {
  manager->ShowPopup("Reward")->closePanel->interactable = true;
  // A set onKeyBack runs in place of Controller::OnKeyBack, so the default close does not happen.
  Get("Reward")->onKeyBack = [](Probe&) {};  // e.g. a reveal that must finish first
  manager->HandleBackKey();
  EXPECT_EQ(PopupNames(), (Journal{"Reward"}));
}

TEST_F(PopupStackTest, CloseControlsRunTheBackKeyOperationAndCanBeHiddenOrDisabled) {
  // The cast holds because the fixture registers nothing but probes.
  Probe* confirm = static_cast<Probe*>(manager->ShowPopup("Confirm"));
  confirm->SetCloseControlsInteractable(false);
  EXPECT_FALSE(confirm->closeButton->Click());
  confirm->SetCloseControlsInteractable(true);
  confirm->SetCloseControlsActive(false);
  // Hiding the controls blocks clicks even though they were made interactable again just above.
  EXPECT_FALSE(confirm->closePanel->Click());
  EXPECT_TRUE(manager->IsPopupOpen("Confirm"));
  confirm->SetCloseControlsActive(true);
  TakeJournal();
  EXPECT_TRUE(confirm->closePanel->Click());
  EXPECT_EQ(TakeJournal(), (Journal{"Confirm.back", "Confirm.hide"}));
  // Wired once: a second open does not stack a second listener.
  manager->ShowPopup("Confirm");
  // The second open reuses the controller, so the pointer taken from the first is still valid
  // here.
  EXPECT_EQ(confirm->closeButton->onClick.ListenerCount(), 1);
}

TEST_F(PopupStackTest, CallbacksComeAfterShowAndAfterHide) {
  manager->ShowPopup(
      "Reward", {}, [&] { journal.push_back("active"); }, [&] { journal.push_back("closed"); });
  manager->Close();
  // A first open also creates and starts the controller; later opens in this suite journal just
  // the set and show hooks.
  EXPECT_EQ(TakeJournal(), (Journal{"Reward.created", "Reward.started", "Reward.set(none)", "Reward.show", "active",
                                    "Reward.hide", "closed"}));
  EXPECT_FALSE(Get("Reward")->root()->activeSelf());
}

TEST_F(PopupStackTest, AnimatedCloseCompletesWhenItsAnimationEnds) {
  Probe* reward = static_cast<Probe*>(manager->ShowPopup("Reward", {}, {}, [&] { journal.push_back("closed"); }));
  // From here the probe stores the completion callback instead of calling it, so the close stays
  // pending until FinishHideAnimation runs it.
  reward->animatedHide = true;
  TakeJournal();
  Task<void> closing = manager->CloseAsync();
  EXPECT_FALSE(closing.IsCompleted());
  EXPECT_TRUE(manager->OpenPopups().empty());  // no longer open, but still shown while it animates
  EXPECT_TRUE(reward->IsShown());
  engine.StepFrames(2);
  // The popup keeps receiving Update while it animates out.
  EXPECT_EQ(reward->frames, 2);
  reward->FinishHideAnimation();
  EXPECT_TRUE(closing.IsCompleted());
  EXPECT_EQ(TakeJournal(), (Journal{"Reward.hide", "closed"}));
  // With no popup open, closing completes at once.
  EXPECT_TRUE(manager->CloseAsync().IsCompleted());
}

TEST_F(PopupStackTest, ImmediateCloseSkipsTheAnimation) {
  Probe* reward = static_cast<Probe*>(manager->ShowPopup("Reward"));
  reward->animatedHide = true;
  // Completes although FinishHideAnimation is never called.
  EXPECT_TRUE(manager->CloseAsync(true).IsCompleted());
  EXPECT_FALSE(reward->IsShown());
}

TEST_F(PopupStackTest, ReopeningDuringItsCloseAnimationFinishesThatCloseFirst) {
  Probe* reward = static_cast<Probe*>(manager->ShowPopup("Reward", 1, {}, [&] { journal.push_back("closed 1"); }));
  reward->animatedHide = true;
  manager->Close();
  TakeJournal();
  manager->ShowPopup("Reward", 2);
  // The hide note comes now and not at Close(), because OnHide waits for the close to finish.
  // Reopening forces that, so the first open's callback runs before the new data is set.
  EXPECT_EQ(TakeJournal(), (Journal{"Reward.hide", "closed 1", "Reward.set", "Reward.show"}));
  // The probe still holds the completion callback of the first close; running it late must not
  // hide the popup that has been opened again.
  reward->FinishHideAnimation();  // the stale animation end changes nothing
  EXPECT_TRUE(reward->IsShown());
  EXPECT_EQ(PopupNames(), (Journal{"Reward"}));
}

TEST_F(PopupStackTest, OpeningAnOpenPopupAgainClosesItAndPutsItOnTop) {
  manager->ShowPopup("Confirm", 1, {}, [&] { journal.push_back("closed 1"); });
  manager->ShowPopup("Reward");
  TakeJournal();
  manager->ShowPopup("Confirm", 2);
  // The old open ends completely, callback included, before the second one sets its data.
  EXPECT_EQ(TakeJournal(), (Journal{"Confirm.hide", "closed 1", "Confirm.set", "Confirm.show"}));
  EXPECT_EQ(PopupNames(), (Journal{"Reward", "Confirm"}));
  EXPECT_EQ(manager->OpenPopups()[1].data.ValueOr(0), 2);
}

TEST_F(PopupStackTest, APopupThatClosesItselfOnItsDataIsNeverShown) {
  bool active = false;
  manager->ShowPopup("Offer");  // created once, so the journal below shows only the second open
  manager->Close();
  // Closes the popup from inside its own OnSet, before OnShow has had a chance to run.
  Get("Offer")->onSet = [this](Probe&) { manager->Close(); };
  TakeJournal();
  manager->ShowPopup(
      "Offer", 701, [&] { active = true; }, [&] { journal.push_back("closed"); });
  // There is no show note and so no hide note either, yet the closed callback still runs, while
  // the one for becoming active does not.
  EXPECT_EQ(TakeJournal(), (Journal{"Offer.set", "closed"}));
  EXPECT_FALSE(active);
  EXPECT_TRUE(manager->OpenPopups().empty());
  EXPECT_FALSE(Get("Offer")->root()->activeSelf());
}

TEST_F(PopupStackTest, ClosedCallbackMayOpenTheNextPopup) {
  manager->ShowPopup("Reward", {}, {}, [this] { manager->ShowPopup("Offer"); });
  manager->Close();
  // Reward has already left the list when its callback runs, so Offer ends up as the only open
  // popup.
  EXPECT_EQ(PopupNames(), (Journal{"Offer"}));
}

TEST_F(PopupStackTest, ScreenReplacementDismissesPopupsWithoutTheirCallbacks) {
  bool closed = false;
  manager->ShowPopup("Confirm", {}, {}, [&] { closed = true; });
  manager->ShowPopup("Reward");
  TakeJournal();
  manager->ShowScreen("Load");
  // The new screen is created before anything is hidden. The popups then go from the top down, the
  // old screen follows, and only after that does the new one start and show.
  EXPECT_EQ(TakeJournal(), (Journal{"Load.created", "Reward.hide", "Confirm.hide", "Home.hide", "Load.started",
                                    "Load.set(none)", "Load.show"}));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(PopupStackTest, PushedScreensLeavePopupsOpenGoingBackDismissesThem) {
  manager->ShowPopup("Confirm");
  manager->PushScreen("Battle");
  EXPECT_EQ(PopupNames(), (Journal{"Confirm"}));
  // Going back dismisses the popup even though it was opened over Home, the very screen being
  // returned to.
  manager->GoBack("Home");
  EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(PopupStackTest, ControllersAreDestroyedWithTheManager) {
  manager->ShowPopup("Confirm");
  TakeJournal();
  // Destroys at once, so the notes are already in the journal on the next line.
  DestroyImmediate(manager->gameObject());
  auto j = TakeJournal();
  // Searches for the notes instead of comparing the whole journal, which leaves the order of
  // destruction open.
  EXPECT_NE(std::find(j.begin(), j.end(), "Confirm.destroyed"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Home.destroyed"), j.end());
}

}  // namespace
}  // namespace scenes_test
