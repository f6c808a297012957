/*
 * Runs a tab bar: it lists the buttons below it, selects one and shows that button's page alone.
 * LoadToggles has to come before SetupToggles, and Awake, Start and ReloadData keep that order.
 * Start-up, SelectTab and user taps all end in ShowViewForBtn, which updates the selection, swaps
 * the pages and tells the host.
 */
#include "widgets/UI/TabController/UITabController.h"

#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

void UITabController::Awake() {
  engine::ToggleGroup::Awake();
  if (autoLoad) LoadToggles();
}

void UITabController::Start() {
  engine::ToggleGroup::Start();
  if (autoLoad) SetupToggles(0);
}

int UITabController::SelectedTabBtnIndex() const {
  for (std::size_t i = 0; i < _toggles.size(); ++i)
    if (_selectedTabBtn && _toggles[i].Get() == _selectedTabBtn.Get()) return static_cast<int>(i);
  return -1;
}

void UITabController::SelectTab(int tabIndex) {
  if (tabIndex < 0 || _toggles.empty() || tabIndex >= static_cast<int>(_toggles.size())) return;
  UITabBtn* button = _toggles[static_cast<std::size_t>(tabIndex)].Get();
  if (!button) return;
  SetAllTogglesOff(true);
  if (button->toggle) button->toggle->SetIsOn(true);
  // Called directly because OnToggleChanged looks for its button in the event system's selected
  // object, which a selection made by code does not set.
  ShowViewForBtn(*button);
}

void UITabController::ReloadData(int tabIndex) {
  if (!_toggles.empty()) {
    RemoveToggleListeners();
    _toggles.clear();
  }
  LoadToggles();
  SetupToggles(tabIndex);
}

// Removes only the listeners registered with this controller as owner; the one each button added
// for its own look stays.
void UITabController::RemoveToggleListeners() {
  for (auto& button : _toggles)
    if (button && button->toggle) button->toggle->onValueChanged.RemoveListenersOf(this);
}

void UITabController::LoadToggles() {
  if (!contentView) {
    engine::Debug::LogError("Must have a containView");
    return;
  }
  _selectedTabBtn = nullptr;
  _toggles.clear();
  for (UITabBtn* button : gameObject()->GetComponentsInChildren<UITabBtn>()) _toggles.emplace_back(button);
  // Every page starts hidden, and ShowViewForBtn then turns on the selected one. The loop walks a
  // copy of the child list.
  for (engine::Transform* child : std::vector<engine::Transform*>(contentView->transform()->Children()))
    child->gameObject()->SetActive(false);
}

void UITabController::SetupToggles(int tabIndex) {
  if (_toggles.empty()) return;
  // 0 stands for the default page. With defaultTab 2, a request for 0 opens page 2 when there are
  // three buttons; with only two, 2 is out of range and page 0 opens after all.
  if (tabIndex == 0) tabIndex = defaultTab;
  for (auto& button : _toggles)
    if (button && button->toggle) button->toggle->SetGroup(this);
  SetAllTogglesOff(true);
  if (tabIndex < 0 || tabIndex >= static_cast<int>(_toggles.size())) tabIndex = 0;
  UITabBtn* selected = _toggles[static_cast<std::size_t>(tabIndex)].Get();
  if (selected && selected->toggle) selected->toggle->SetIsOn(true);
  // One listener per toggle, however often the bar is set up again.
  RemoveToggleListeners();
  engine::Handle<UITabController> self(this);
  for (auto& button : _toggles)
    if (button && button->toggle)
      button->toggle->onValueChanged.AddListener(
          [self](bool value) {
            if (self) self->OnToggleChanged(value);
          },
          this);
  // The page is shown by this call and does not depend on the toggle's change event, whose
  // listeners were attached only after the selection.
  if (selected) ShowViewForBtn(*selected);
}

void UITabController::ShowViewForBtn(UITabBtn& button) {
  engine::Handle<UITabBtn> shown(&button);
  _selectedTabBtn = shown;
  // All pages are hidden before the new one is loaded, so a button whose page cannot be made
  // leaves the content area empty, and OnTabChanged is not called.
  for (auto& other : _toggles)
    if (other) other->Hide();
  if (!contentView || !shown) return;
  shown->LoadView(contentView->transform());
  _selectedTabContent = nullptr;
  _selectedTabContentObject = nullptr;
  if (!shown->cacheView) return;
  engine::GameObject* page = shown->cacheView.Get();
  _selectedTabContent = page->GetComponent<IUITabContentDelegate>();
  _selectedTabContentObject = page;
  page->SetActive(true);
  // The page is already active when the host hears of it. The argument is null for a page without
  // the delegate component.
  if (OnTabChanged) OnTabChanged(SelectedTabContent());
}

void UITabController::OnToggleChanged(bool value) {
  // Changing tabs switches one toggle off and another on; only the one going on is acted upon.
  if (!value) return;
  engine::GameObject* tapped = engine::EventSystem::current().currentSelectedGameObject();
  if (!tapped) return;
  UITabBtn* button = tapped->GetComponent<UITabBtn>();
  if (button && button != _selectedTabBtn.Get()) {
    ShowViewForBtn(*button);
  } else if (_selectedTabBtn && _selectedTabBtn->toggle) {
    // A click never leaves the bar without a page.
    _selectedTabBtn->toggle->SetIsOn(true);
  }
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
}
