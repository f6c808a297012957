#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"
#include "widgets/UI/TabController/UITabController.h"

// What the campaign's upgrade tab and the monster event's share: a bar of its own with the evolution page (0) and
// the enhance page (1), hooked once when first started; a reload posts the page's red dots and opens the enhance
// page, and the bar's page changes are passed to the page's own reloads.
class UpgradePagesHost : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int EvolutionTabIndex = 0;
  static constexpr int EnhanceTabIndex = 1;

  engine::Handle<UITabController> tabController;

  // Posts the red dots of both pages, then opens the enhance page.
  void ReloadUI();
  int CurrentTabIndex() const { return _currentTabIndex; }
  // An upgrade button that repeats while held.
  static engine::Button* AddHeldButton(engine::Transform* parent, const std::string& name);

 protected:
  // The host "name" under parent, inactive until its screen's bar shows it, with its own bar (TabBar with the
  // buttons TabEvolution and TabEnhance) over ContentView, where `buildPages` adds the two pages in that order.
  template <class Host, class BuildPages>
  static Host* CreateHost(engine::Transform* parent, const std::string& name, BuildPages buildPages);

  void Start() override;
  bool WantsUpdate() const override { return false; }

  virtual void PostBadges() = 0;
  // A page shown by the bar; false when it is not one of this host's.
  virtual bool ReloadPage(IUITabContentDelegate* page) = 0;
  void SetCurrentTabIndex() { _currentTabIndex = tabController->SelectedTabBtnIndex(); }

 private:
  static UITabController* AddBar(engine::Transform* host, engine::RectTransform* content);

  int _currentTabIndex = EnhanceTabIndex;
  bool hooked = false;
};

template <class Host, class BuildPages>
Host* UpgradePagesHost::CreateHost(engine::Transform* parent, const std::string& name, BuildPages buildPages) {
  auto* host = engine::GameObject::Create(name, parent);
  host->AddComponent<engine::RectTransform>();
  auto* tab = host->AddComponent<Host>();
  host->SetActive(false);  // the screen's bar shows it; the bar below shows one of its pages
  auto* contentObject = engine::GameObject::Create("ContentView", host->transform());
  auto* content = contentObject->AddComponent<engine::RectTransform>();
  buildPages(content->transform());
  tab->tabController = AddBar(host->transform(), content);
  return tab;
}
