#include "popups/Stat/EquipmentTotalBoostPopup.h"

#include "core/Data/GameEnums.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizeKeys.h"

namespace {

template <class Tab>
void AddPage(engine::Transform* content, const char* name) {
  auto* page = AddWidget<Tab>(content, name);
  page->statInfo = AddWidget<engine::Text>(page->transform(), "StatInfo");
  page->notifyObject = AddWidget<engine::RectTransform>(page->transform(), "NotifyObject")->gameObject();
}

}  // namespace

engine::Controller* EquipmentTotalBoostPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<EquipmentTotalBoostPopup>();
  AddCloseControls(*popup);
  auto* content = AddWidget<engine::RectTransform>(root.transform(), "ContentView");
  AddPage<HeroBoostTab>(content->transform(), "HeroBoostTab");
  AddPage<PassiveBoostTab>(content->transform(), "PassiveBoostTab");
  auto* bar = AddWidget<UITabController>(root.transform(), "TabBar");
  bar->contentView = content;
  bar->defaultTab = OpeningTab;  // the bar's own first set-up keeps the page the popup opened on
  UITabBtn::Create(bar->transform(), "TabHeroBoost", "HeroBoostTab", LocalizeKeys::HERO_BOOST_TAB, BadgeType::None);
  UITabBtn::Create(bar->transform(), "TabPassiveBoost", "PassiveBoostTab", LocalizeKeys::PASSIVE_BOOST_TAB,
                   BadgeType::None);
  popup->tabController = bar;
  return popup;
}

// Hooked before the first showing, so the page that showing selects is filled too.
void EquipmentTotalBoostPopup::OnCreated() {
  tabController->OnTabChanged = [this](IUITabContentDelegate* sender) { OnTabChanged(sender); };
}

void EquipmentTotalBoostPopup::OnShow() { ReloadUI(); }

void EquipmentTotalBoostPopup::ReloadUI() { tabController->SelectTab(OpeningTab); }

// Both pages reload the same way; any other sender is not one of this popup's pages.
void EquipmentTotalBoostPopup::OnTabChanged(IUITabContentDelegate* sender) {
  if (auto* page = dynamic_cast<EquipmentBoostTab*>(sender)) page->ReloadUI();
}
