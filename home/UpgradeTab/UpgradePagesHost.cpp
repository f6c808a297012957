/*
 * Builds a two-page tab bar and routes its page changes to the host. The pages must already be
 * under the content when AddBar runs, because each button takes its page's object name as
 * viewName. Once Start has set the callback, a page change in the bar arrives at ReloadPage.
 */
#include "home/UpgradeTab/UpgradePagesHost.h"

#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "widgets/UI/Widgets/HoldClickableButton.h"

namespace {

void AddTabButton(engine::Transform* bar, const std::string& name, const std::string& viewName) {
  auto* button = AddWidget<UITabBtn>(bar, name);
  button->gameObject()->AddComponent<engine::Toggle>();
  button->viewName = viewName;
  button->nameTab = AddWidget<engine::Text>(button->transform(), "Name");
}

}  // namespace

UITabController* UpgradePagesHost::AddBar(engine::Transform* host, engine::RectTransform* content) {
  auto* bar = AddWidget<UITabController>(host, "TabBar");
  bar->contentView = content;
  bar->defaultTab = EnhanceTabIndex;
  // The pages are found by their buttons in child order: evolution first, enhance second.
  engine::Transform* pages = content->transform();
  AddTabButton(bar->transform(), "TabEvolution", pages->Children().at(EvolutionTabIndex)->gameObject()->name);
  AddTabButton(bar->transform(), "TabEnhance", pages->Children().at(EnhanceTabIndex)->gameObject()->name);
  return bar;
}

engine::Button* UpgradePagesHost::AddHeldButton(engine::Transform* parent, const std::string& name) {
  engine::Button* button = AddButton(parent, name);
  button->gameObject()->AddComponent<HoldClickableButton>();
  return button;
}

void UpgradePagesHost::Start() {
  if (hooked) return;
  hooked = true;
  // The controller keeps the callback, so it holds a handle and drops the call once the host is
  // gone.
  engine::Handle<UpgradePagesHost> self(this);
  tabController->OnTabChanged = [self](IUITabContentDelegate* page) {
    if (self) self->ReloadPage(page);
  };
}

void UpgradePagesHost::ReloadUI() {
  // Badges go out before the page opens, so a page that clears its own on opening has the last
  // word.
  PostBadges();
  tabController->SelectTab(EnhanceTabIndex);
}
