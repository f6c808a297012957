/*
 * Exercises a tab bar that shows one page at a time and reports each page it opens to its host.
 * Build assembles a hidden screen with pages and buttons, activates it and steps once so the bar
 * sets itself up; tests then select, tap or reload and compare the selected index, the active
 * pages and the recorded host calls. Pages are kept on their buttons once found, so several checks
 * compare object identity and not just names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "widgets/UI/TabController/UITabController.h"

namespace {

using engine::GameObject;

// Has no behaviour of its own; it makes an object recognisable as a page, and its address is what
// the host receives.
struct Page : engine::Component, IUITabContentDelegate {};

// A screen with a tab bar of `count` buttons "Tab0".. whose pages "Page0".. stand under the content area; the host
// records every page the bar hands it.
class TabBarTest : public ::testing::Test {
 protected:
  // The screen stays inactive until the bar's fields, the buttons and the callback are in place,
  // because the bar's set-up uses them all. The step after activation lets that set-up run.
  void Build(int count, int defaultTab, bool autoLoad = true) {
    screen = GameObject::Create("Screen");
    screen->SetActive(false);
    auto* content = GameObject::Create("Content", screen->transform())->AddComponent<engine::RectTransform>();
    // Pages are created in tab order, so child i of the content belongs to tab i; PageOf and
    // ActivePages rely on this.
    for (int i = 0; i < count; ++i) GameObject::Create(PageName(i), content->transform())->AddComponent<Page>();
    bar = GameObject::Create("Bar", screen->transform())->AddComponent<UITabController>();
    bar->contentView = content;
    bar->defaultTab = defaultTab;
    bar->autoLoad = autoLoad;
    for (int i = 0; i < count; ++i) AddButton(PageName(i));
    bar->OnTabChanged = [this](IUITabContentDelegate* page) { hostCalls.push_back(page); };
    screen->SetActive(true);
    engine.Step();
  }
  UITabBtn* AddButton(const std::string& viewName) {
    // The number comes from the buttons collected so far, so a test that builds twice must empty
    // the list first, or a second bar of five would start at "Tab5".
    auto* go = GameObject::Create("Tab" + std::to_string(buttons.size()), bar->transform());
    go->AddComponent<engine::Toggle>();
    auto* button = go->AddComponent<UITabBtn>();
    button->viewName = viewName;
    button->nameTab = GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
    button->icon = GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    button->uiBadge = GameObject::Create("Badge", go->transform())->AddComponent<UIBadge>();
    buttons.push_back(button);
    return button;
  }
  static std::string PageName(int i) { return "Page" + std::to_string(i); }
  IUITabContentDelegate* PageOf(int i) const {
    // Looks the page up by position because the bar renames a page it has taken, for example to
    // "Tab0_content".
    return screen->transform()->Find("Content")->GetChild(i)->gameObject()->GetComponent<Page>();
  }
  std::vector<int> ActivePages() const {
    std::vector<int> active;
    auto* content = screen->transform()->Find("Content");
    for (int i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->gameObject()->activeSelf()) active.push_back(i);
    return active;
  }
  int ClickSounds() const {
    int count = 0;
    // Counts sources that are still playing, so two taps in quick succession give 2.
    for (const auto& sound : SoundManager::Instance()->playingAudioSources())
      if (sound.soundInfo.id == SoundName::BUTTON_CLICK) ++count;
    return count;
  }

  engine::Engine engine;
  engine::LogCapture log;
  GameObject* screen = nullptr;
  UITabController* bar = nullptr;
  std::vector<UITabBtn*> buttons;
  std::vector<IUITabContentDelegate*> hostCalls;
};

TEST_F(TabBarTest, TheStartSelectsTheDefaultPageAndAnOutOfRangeDefaultGivesTheFirst) {
  struct Case {
    int defaultTab;
    int selected;
  };
  for (Case c : {Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.defaultTab);
    // Build appends to the buttons and the calls add up across passes, so both start empty for
    // each case.
    buttons.clear();
    hostCalls.clear();
    Build(5, c.defaultTab);
    EXPECT_EQ(bar->SelectedTabBtnIndex(), c.selected);
    EXPECT_EQ(ActivePages(), std::vector<int>{c.selected});
    EXPECT_EQ(hostCalls, std::vector<IUITabContentDelegate*>{PageOf(c.selected)});
    EXPECT_TRUE(buttons[static_cast<std::size_t>(c.selected)]->toggle->isOn());
    // Removed at once, so the next pass does not run beside the previous screen.
    engine::DestroyImmediate(screen);
  }
}

TEST_F(TabBarTest, SelectTabOutOfRangeOrBeforeTheListExistsChangesNothing) {
  // Without autoLoad the bar has no tab list after the step: the index is -1 and SelectTab(1) is
  // ignored. ReloadData(2) then creates the list and makes the single host call that the loop
  // keeps finding.
  Build(5, 2, false);
  bar->SelectTab(1);
  EXPECT_EQ(bar->SelectedTabBtnIndex(), -1);
  EXPECT_TRUE(hostCalls.empty());
  bar->ReloadData(2);
  for (int index : {-1, 5, 9}) {
    SCOPED_TRACE(index);
    bar->SelectTab(index);
    EXPECT_EQ(bar->SelectedTabBtnIndex(), 2);
    EXPECT_EQ(ActivePages(), std::vector<int>{2});
    EXPECT_EQ(hostCalls.size(), 1u);
  }
  bar->SelectTab(4);
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 4);
  EXPECT_EQ(ActivePages(), std::vector<int>{4});
  EXPECT_EQ(hostCalls.back(), PageOf(4));
}

TEST_F(TabBarTest, WritingTheSelectedIndexOnlyChoosesThePageOfTheNextSetUp) {
  Build(5, 2);
  // The getter still answers 2 after the write; the 3 waits until ReloadUI sets the bar up again.
  bar->SetSelectedTabBtnIndex(3);
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 2);
  EXPECT_EQ(hostCalls.size(), 1u);
  bar->ReloadUI();
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 3);
  EXPECT_EQ(hostCalls.back(), PageOf(3));
}

TEST_F(TabBarTest, ReloadDataKeepsThePagesEndsOnTheAskedPageAndCallsTheHostOnceMore) {
  Build(5, 2);
  bar->SelectTab(0);
  engine::GameObject* page0 = buttons[0]->cacheView.Get();
  ASSERT_NE(page0, nullptr);
  EXPECT_EQ(page0->name, "Tab0_content");
  // Building and selecting tab 0 have already made calls, so the reload is measured as a
  // difference. Exactly one more means that no page passed through on the way to tab 1 is
  // reported.
  const std::size_t calls = hostCalls.size();
  bar->ReloadData(1);
  EXPECT_EQ(buttons[0]->cacheView.Get(), page0);
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 1);
  EXPECT_EQ(ActivePages(), std::vector<int>{1});
  EXPECT_EQ(hostCalls.size(), calls + 1);
  EXPECT_EQ(hostCalls.back(), PageOf(1));
}

TEST_F(TabBarTest, TappingSwitchesPagesAndTheSelectedTabStaysSelectedWithAClick) {
  Build(5, 2);
  ASSERT_TRUE(buttons[3]->toggle->Click());
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 3);
  EXPECT_EQ(hostCalls.back(), PageOf(3));
  EXPECT_EQ(ClickSounds(), 1);

  // Tapping the selected tab again neither switches it off nor reports its page: the calls stay at
  // 2, one for the default tab and one for tab 3. The click still sounds.
  ASSERT_TRUE(buttons[3]->toggle->Click());
  EXPECT_TRUE(buttons[3]->toggle->isOn());
  EXPECT_EQ(bar->SelectedTabBtnIndex(), 3);
  EXPECT_EQ(ActivePages(), std::vector<int>{3});
  EXPECT_EQ(hostCalls.size(), 2u);
  EXPECT_EQ(ClickSounds(), 2);
}

TEST_F(TabBarTest, ASecondSetUpKeepsOneListenerPerToggle) {
  Build(5, 2);
  // With the one in Build this makes three set-ups. If each left its own listener behind, the
  // single tap below would bring more than one click sound.
  bar->ReloadUI();
  bar->ReloadUI();
  const std::size_t calls = hostCalls.size();
  ASSERT_TRUE(buttons[1]->toggle->Click());
  EXPECT_EQ(hostCalls.size(), calls + 1);
  EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(TabBarTest, ButtonsShowTheSelectedLookAndANonInteractableOneKeepsItsLook) {
  Build(3, 1);
  // Font size and the heights of icon and badge make up the look. Selection takes the font from 30
  // to 40 and lifts both by 50: 100 to 150 and 74 to 124.
  auto look = [](UITabBtn* b) {
    return std::tuple(b->nameTab->fontSize, b->icon->transform()->localPosition,
                      b->uiBadge->transform()->localPosition);
  };
  EXPECT_EQ(look(buttons[1]), std::tuple(40.0f, engine::Vector3(0, 150, 0), engine::Vector3(75, 124, 0)));
  EXPECT_EQ(look(buttons[0]), std::tuple(30.0f, engine::Vector3(0, 100, 0), engine::Vector3(75, 74, 0)));

  buttons[0]->toggle->interactable = false;
  // Selection from code works on a button that takes no taps: its toggle goes on, but its look
  // stays small. The tab left behind drops to the small look too, so no button appears selected.
  bar->SelectTab(0);
  EXPECT_TRUE(buttons[0]->toggle->isOn());
  EXPECT_EQ(look(buttons[0]), std::tuple(30.0f, engine::Vector3(0, 100, 0), engine::Vector3(75, 74, 0)));
  EXPECT_EQ(look(buttons[1]), std::tuple(30.0f, engine::Vector3(0, 100, 0), engine::Vector3(75, 74, 0)));
}

TEST_F(TabBarTest, PagesComeFromResourcesTemplatesAndAMissingOneHidesEveryPage) {
  // The view name "Made" is found under the "TabContent/" prefix. The three buttons cover a page
  // already in the content, one made from a template and one that exists nowhere.
  engine::Resources::RegisterTemplate("TabContent/Made", [](GameObject& root) { root.AddComponent<Page>(); });
  screen = GameObject::Create("Screen");
  screen->SetActive(false);
  auto* content = GameObject::Create("Content", screen->transform())->AddComponent<engine::RectTransform>();
  GameObject::Create("Page0", content->transform())->AddComponent<Page>();
  bar = GameObject::Create("Bar", screen->transform())->AddComponent<UITabController>();
  bar->contentView = content;
  AddButton("Page0");
  AddButton("Made");
  AddButton("Missing");
  bar->OnTabChanged = [this](IUITabContentDelegate* page) { hostCalls.push_back(page); };
  screen->SetActive(true);
  engine.Step();

  bar->SelectTab(1);
  GameObject* made = buttons[1]->cacheView.Get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), content->transform());
  EXPECT_EQ(made->transform()->localPosition, engine::Vector3::zero());
  EXPECT_EQ(made->name, "Tab1_content");
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(hostCalls.back(), made->GetComponent<Page>());

  // A missing page leaves the tab without content: the host is not called, and the page shown
  // before is hidden instead of staying under the wrong tab.
  const std::size_t calls = hostCalls.size();
  bar->SelectTab(2);
  EXPECT_EQ(hostCalls.size(), calls);
  EXPECT_EQ(bar->SelectedTabContent(), nullptr);
  EXPECT_EQ(ActivePages(), std::vector<int>{});
  bar->SelectTab(1);
  // Coming back finds the page made earlier and does not instantiate the template a second time.
  EXPECT_EQ(buttons[1]->cacheView.Get(), made);
}

TEST_F(TabBarTest, MisconfigurationIsLogged) {
  screen = GameObject::Create("Screen");
  screen->SetActive(false);
  bar = GameObject::Create("Bar", screen->transform())->AddComponent<UITabController>();
  // No content view is assigned here, so the set-up stops with the log entry and no tab becomes
  // selected.
  AddButton("Page0");
  screen->SetActive(true);
  engine.Step();
  EXPECT_TRUE(log.Contains("Must have a containView"));
  EXPECT_EQ(bar->SelectedTabBtnIndex(), -1);

  // Restarts the numbering, so that the second button is "Tab1", the name the log line below must
  // contain.
  buttons.clear();
  Build(2, 0);
  // Cleared after the set-up and before tab 1 was ever opened, so the bar has no kept page to fall
  // back on and must look at the name when the tab is selected.
  buttons[1]->viewName.clear();
  bar->SelectTab(1);
  EXPECT_TRUE(log.Contains("Ban chua dat viewName cho tabBtn: Tab1"));
  EXPECT_EQ(ActivePages(), std::vector<int>{});
}

}  // namespace
