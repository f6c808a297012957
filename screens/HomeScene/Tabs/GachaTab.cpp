/*
 * Builds the gacha page's bar and four sub-pages, and reloads whichever sub-page the bar switches
 * to. ReloadUI refreshes the red dots, then ReloadTab asks the tab controller for a sub-page; the
 * controller's callback leads back to OnTabChanged, which finds the page's class and reloads it
 * through ReloadPage. The opening is recorded in the user's ClickedTab list and in the session.
 * Awake uses tabController without a null test, so Build has to have set it by then.
 */
#include "screens/HomeScene/Tabs/GachaTab.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "rules/Common/BadgeRules.h"

GachaTab* GachaTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<GachaTab>(parent, "GachaTab");
  auto* content = AddWidget<engine::RectTransform>(page->transform(), "ContentView");
  page->runeTab = RuneTab::Create(content->transform());
  page->talentTab = TalentTab::Build(content->transform());
  page->skillTab = SkillTab::Create(content->transform());
  page->heroTab = HeroTab::Build(content->transform());
  auto* bar = AddWidget<UITabController>(page->transform(), "TabBar");
  bar->contentView = content;
  // The page chooses its sub-page each time it is shown; the bar does not choose one of its own.
  bar->autoLoad = false;
  // Created in the order of the index constants, rune 0 to hero 3. ReloadTab selects by those
  // numbers, so moving a button here would make it open another page.
  UITabBtn::Create(bar->transform(), "TabRune", "RuneTab", LocalizeKeys::GACHA_RUNE_TAB, BadgeType::Rune);
  UITabBtn::Create(bar->transform(), "TabTalent", "TalentTab", LocalizeKeys::GACHA_TALENT_TAB, BadgeType::Talent);
  UITabBtn::Create(bar->transform(), "TabSkill", "SkillTab", LocalizeKeys::GACHA_SKILL_TAB, BadgeType::Skill);
  UITabBtn::Create(bar->transform(), "TabHero", "HeroTab", LocalizeKeys::GACHA_HERO_TAB, BadgeType::Hero);
  page->tabController = bar;
  return page;
}

// Hooked at creation rather than at the first frame, so the sub-page opened with the page's first showing is
// reloaded and recorded too.
void GachaTab::Awake() {
  // The callback holds a handle rather than a bare pointer, so a tab change that arrives after the
  // page is gone does nothing.
  engine::Handle<GachaTab> self(this);
  tabController->OnTabChanged = [self](IUITabContentDelegate* sender) {
    if (self) self->OnTabChanged(sender);
  };
}

void GachaTab::Start() {
  if (skillTab) skillTab->InitSkillItemsConfig().Forget();
}

void GachaTab::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  user.UpdateRuneNotify();
  user.UpdateSkillNotify();
  user.UpdateTalentNotify();
  user.UpdateHeroNotify();
  ReloadTab();
}

void GachaTab::ReloadTab() {
  const int index = Player::CurrentUserEvent().isInMonsterEvent ? SkillTabIndex : HeroTabIndex;
  // With no toggles yet the bar still has to be loaded, and ReloadData takes the starting index
  // with it; later calls just select. During the monster event both get 2, otherwise 3.
  if (tabController->Toggles().empty())
    tabController->ReloadData(index);
  else
    tabController->SelectTab(index);
}

template <class Page, class Reload>
bool GachaTab::ReloadPage(IUITabContentDelegate* sender, BadgeType badge, Reload reload) {
  auto* page = dynamic_cast<Page*>(sender);
  if (!page) return false;
  // Stored before the reload, so a page that asks for CurrentTabIndex while reloading gets the new
  // index.
  _currentTabIndex = tabController->SelectedTabBtnIndex();
  reload(*page);
  UserInfo& user = Player::CurrentUser();
  // The test keeps a badge from entering ClickedTab twice; the session record is made on each
  // opening.
  if (!HoldsTab(user.ClickedTab, badge)) user.ClickedTab.push_back(static_cast<int>(badge));
  user.AddClickedTabSession(badge);
  return true;
}

void GachaTab::OnTabChanged(IUITabContentDelegate* sender) {
  if (!sender) return;
  // A page is of one class only, so at most one of these reloads.
  ReloadPage<RuneTab>(sender, BadgeType::Rune, [](RuneTab& page) { page.ReloadUI(); });
  ReloadPage<TalentTab>(sender, BadgeType::Talent, [](TalentTab& page) { page.ReloadUI(); });
  ReloadPage<SkillTab>(sender, BadgeType::Skill, [](SkillTab& page) { page.ReloadUI().Forget(); });
  ReloadPage<HeroTab>(sender, BadgeType::Hero, [](HeroTab& page) { page.ReloadUI(); });
  // Comes after the recording, so the gacha red dot is worked out with this opening already
  // counted.
  Player::CurrentUser().UpdateGachaNotify();
}
