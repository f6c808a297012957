#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "home/Rune/RuneTab.h"
#include "home/Skill/SkillTab.h"
#include "home/Talent/TalentTab.h"
#include "screens/HomeScene/Tabs/HeroTab.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"
#include "widgets/UI/TabController/UITabController.h"

// Page 3 of the home screen: a bar of its own over the rune (0), talent (1), skill (2) and hero (3) pages. It opens
// on the skill page during the monster event, else on the hero page; each page records its first opening.
class GachaTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int RuneTabIndex = 0;
  static constexpr int TalentTabIndex = 1;
  static constexpr int SkillTabIndex = 2;
  static constexpr int HeroTabIndex = 3;

  // The page under parent: ContentView with the pages RuneTab, TalentTab, SkillTab and HeroTab (see HeroTab.h), and
  // TabBar with the buttons TabRune, TabTalent, TabSkill, TabHero (each a toggle with its Name text, Icon and Badge
  // red dot).
  static GachaTab* Build(engine::Transform* parent);

  engine::Handle<UITabController> tabController;
  engine::Handle<RuneTab> runeTab;
  engine::Handle<TalentTab> talentTab;
  engine::Handle<SkillTab> skillTab;
  engine::Handle<HeroTab> heroTab;

  // Refreshes the four sub-page red dots, then opens the sub-page of the moment.
  void ReloadUI();
  void ReloadTab();
  void OnTabChanged(IUITabContentDelegate* sender);
  int CurrentTabIndex() const { return _currentTabIndex; }

 protected:
  void Awake() override;
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  // When the sender is a Page: its reload and its first opening recorded in both lists.
  template <class Page, class Reload>
  bool ReloadPage(IUITabContentDelegate* sender, BadgeType badge, Reload reload);

  int _currentTabIndex = 1;
};
