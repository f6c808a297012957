/*
 * Drives a scene manager through replacing, pushing and going back between screens, and checks
 * both the resulting stack and the order in which controller hooks ran. The probes write each hook
 * call to a shared journal, and TakeJournal empties it, so an expectation covers just what
 * happened since the previous take. Most cases use the fixture's manager and engine; the last one
 * builds its own engine with a subclassed manager to check when the first scene callback arrives.
 */
#include "SceneManagerFixture.h"
#include "engine/core/Debug.h"

namespace scenes_test {
namespace {

TEST_F(SceneManagerTest, FirstOpenRunsEveryHookOnceLaterOpensOnlyDataAndShow) {
  manager->ShowScreen("Load");
  EXPECT_EQ(TakeJournal(), (Journal{"Load.created", "Load.started", "Load.set(none)", "Load.show"}));
  manager->ShowScreen("Home", 7);
  // Zero is passed as real data: the journal must show "Load.set" here and not "Load.set(none)",
  // which stands for an open without data.
  manager->ShowScreen("Load", 0);
  // A controller is made before anything changes, so a failing factory leaves the current screen alone.
  EXPECT_EQ(TakeJournal(), (Journal{"Home.created", "Load.hide", "Home.started", "Home.set", "Home.show", "Home.hide",
                                    "Load.set", "Load.show"}));
  EXPECT_EQ(*Get("Load")->data().As<int>(), 0);
  // Home still holds the int 7 from its open, and asking for another type answers false instead of
  // converting 7 to true.
  EXPECT_FALSE(Get("Home")->data().Is<bool>());
}

TEST_F(SceneManagerTest, ControllersAreCachedPerNameAndKeepTheirFields) {
  Probe* load = static_cast<Probe*>(manager->ShowScreen("Load"));
  // Marks the cached controller by hand. Its two opens supply the other 2 of the 102 expected
  // below, so a controller built afresh for the second open could not reach that number.
  load->visits += 100;
  manager->ShowScreen("Home");
  EXPECT_EQ(manager->ShowScreen("Load"), load);
  EXPECT_EQ(load->visits, 102);
  engine.StepFrames(3);  // the screen change leaves the manager's tree alone
  EXPECT_EQ(Get("Load"), load);
}

TEST_F(SceneManagerTest, PerFrameHookRunsOnlyWhileShown) {
  manager->ShowScreen("Home");
  engine.StepFrames(2);
  manager->PushScreen("Battle");
  engine.StepFrames(3);
  // Home counted the two frames before the push and none of the three it spent covered. After
  // GoBack it counts one more, giving 3, while Battle stays at 3.
  EXPECT_EQ(Get("Home")->frames, 2);
  EXPECT_EQ(Get("Battle")->frames, 3);
  manager->GoBack("Home");
  engine.StepFrames(1);
  EXPECT_EQ(Get("Home")->frames, 3);
  EXPECT_EQ(Get("Battle")->frames, 3);
}

TEST_F(SceneManagerTest, ShowReplacesTheStackWhilePushKeepsTheScreenBelow) {
  manager->ShowScreen("Load");
  manager->ShowScreen("Home");
  EXPECT_EQ(manager->ScreenStack(), (Journal{"Home"}));
  EXPECT_FALSE(manager->IsInStack("Load"));

  // Discards the entries of the two opens above, so the journal compared at the end begins with
  // the push.
  TakeJournal();
  manager->PushScreen("Battle");
  EXPECT_EQ(manager->ScreenStack(), (Journal{"Home", "Battle"}));
  EXPECT_EQ(manager->CurrentScreenName(), "Battle");
  EXPECT_TRUE(manager->IsInStack("Home"));
  EXPECT_FALSE(Get("Home")->IsShown());
  EXPECT_FALSE(Get("Home")->root()->activeSelf());

  // Leaving the battle for the home screen by name opens it again (data and show), as a replacement.
  manager->ShowScreen("Home");
  EXPECT_EQ(manager->ScreenStack(), (Journal{"Home"}));
  EXPECT_EQ(TakeJournal(), (Journal{"Battle.created", "Home.hide", "Battle.started", "Battle.set(none)", "Battle.show",
                                    "Battle.hide", "Home.set(none)", "Home.show"}));
}

TEST_F(SceneManagerTest, GoBackUncoversANamedScreenWithoutNewData) {
  manager->ShowScreen("Home");
  // The true is the data for Event. It is checked after GoBack, which must uncover the screen
  // without setting data again.
  manager->PushScreen("Event", true);
  manager->PushScreen("Battle");
  TakeJournal();
  EXPECT_TRUE(manager->GoBack("Event"));
  EXPECT_EQ(manager->ScreenStack(), (Journal{"Home", "Event"}));
  EXPECT_EQ(TakeJournal(), (Journal{"Battle.hide", "Event.show"}));
  // ValueOr(false) would give false if the data were gone, so true shows that the value from the
  // push survived being covered.
  EXPECT_TRUE(Get("Event")->data().ValueOr(false));

  LogCapture capture;
  // The GoBack above took Battle off the stack, so it is no longer a valid target: the call
  // returns false and names the screen in a warning.
  EXPECT_FALSE(manager->GoBack("Battle"));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "Battle"));
  EXPECT_TRUE(manager->GoBack("Event"));  // already current: nothing happens
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(SceneManagerTest, PushingAScreenAlreadyInTheStackMovesItToTheTop) {
  manager->ShowScreen("Home");
  manager->PushScreen("Event");
  manager->PushScreen("Battle");
  // Event sits in the middle at this point. Home, Event, Battle becomes Home, Battle, Event, with
  // one entry for Event and not two.
  manager->PushScreen("Event");
  EXPECT_EQ(manager->ScreenStack(), (Journal{"Home", "Battle", "Event"}));
}

TEST_F(SceneManagerTest, OnlyAReplacementIsAScreenChange) {
  manager->ShowScreen("Home");
  // A Handle tests false once its object is destroyed, which lets the test ask about this object
  // after the screen change. The other one can be held by a plain pointer because its flag keeps
  // it alive.
  Handle<GameObject> loose = GameObject::Create("[Singleton]Toasts");
  GameObject* kept = GameObject::Create("[PersistentSingleton] Sound");
  kept->keepAcrossScreens = true;
  manager->PushScreen("Battle");
  // A frame is stepped after the push and again after the replacement, so the two checks on the
  // loose object are made under the same conditions.
  engine.Step();
  EXPECT_TRUE(loose);
  manager->ShowScreen("Home");
  engine.Step();
  EXPECT_FALSE(loose);
  EXPECT_EQ(engine.scene().Find("[PersistentSingleton] Sound"), kept);
}

TEST_F(SceneManagerTest, MenuStaysShownAcrossScreensAndDrawsAboveThem) {
  manager->ShowMenu("Top");
  manager->ShowScreen("Load");
  manager->ShowScreen("Home");
  manager->PushScreen("Battle");
  EXPECT_EQ(manager->CurrentMenuName(), "Top");
  EXPECT_TRUE(Get("Top")->IsShown());
  EXPECT_FALSE(manager->IsInStack("Top"));
  // Compares the parents of the two roots, not the roots themselves, because the menu and the
  // screens hang under different parents and the order of those parents decides what is drawn
  // above.
  EXPECT_GT(Get("Top")->root()->transform()->parent()->GetSiblingIndex(),
            Get("Home")->root()->transform()->parent()->GetSiblingIndex());
  manager->HideMenu();
  EXPECT_FALSE(Get("Top")->IsShown());
  EXPECT_EQ(manager->CurrentMenuName(), "");
}

TEST_F(SceneManagerTest, BackKeyWithoutPopupsGoesToTheCurrentScreen) {
  manager->ShowScreen("Home");
  TakeJournal();
  manager->HandleBackKey();
  EXPECT_EQ(TakeJournal(), (Journal{"Home.back"}));
  EXPECT_EQ(manager->CurrentScreenName(), "Home");  // a screen's default back key does nothing
}

TEST_F(SceneManagerTest, UnknownNamesAndBrokenFactoriesOpenNothing) {
  LogCapture capture;
  EXPECT_EQ(manager->ShowScreen("Nowhere"), nullptr);
  EXPECT_TRUE(capture.Contains(LogType::Error, "Nowhere"));
  // This factory is registered under a valid name but yields no controller, so it fails later than
  // the unknown name above. Both routes must end in a null result and a logged error.
  manager->Register("Broken", [](GameObject&) { return nullptr; });
  EXPECT_EQ(manager->PushScreen("Broken"), nullptr);
  EXPECT_EQ(manager->ShowPopup("Broken"), nullptr);
  EXPECT_TRUE(capture.Contains(LogType::Error, "Broken"));
  // A failed open must not leave a half-made entry behind in either list.
  EXPECT_TRUE(manager->ScreenStack().empty());
  EXPECT_TRUE(manager->OpenPopups().empty());
}

// The game's root subclasses the manager and opens its first screens when the first scene has loaded.
class Root : public SceneManager {
 public:
  int loaded = 0;

 protected:
  // Opens by name, so the factories for "Top" and "Load" must be registered before the first frame
  // runs.
  void OnFirstSceneLoaded() override {
    ++loaded;
    ShowMenu("Top");
    ShowScreen("Load");
  }
};

TEST(SceneManagerRoot, FirstSceneLoadedRunsOnceOnTheFirstFrame) {
  // Declared before the engine and so destroyed after it, which keeps the pointer handed to the
  // probes valid while the engine is torn down.
  Journal journal;
  Engine engine;
  auto* root = GameObject::Create("RootScene")->AddComponent<Root>();
  for (const char* name : {"Top", "Load"})
    root->Register(name, [&](GameObject& go) {
      auto* p = go.AddComponent<Probe>();
      p->journal = &journal;
      return p;
    });
  EXPECT_EQ(SceneManager::Instance(), root);
  // Adding the component makes it the instance at once, but the callback waits for the first
  // frame. Three frames then still give a count of 1.
  EXPECT_EQ(root->loaded, 0);
  engine.StepFrames(3);
  EXPECT_EQ(root->loaded, 1);
  EXPECT_EQ(root->CurrentScreenName(), "Load");
  EXPECT_EQ(root->CurrentMenuName(), "Top");
}

}  // namespace
}  // namespace scenes_test
