#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"
#include "widgets/UI/TabController/UITabBtn.h"

// A tab bar: the tab buttons under it share this toggle group, and exactly one page under contentView is shown,
// the one of the selected button. The host learns which page became visible through OnTabChanged and reloads it.
class UITabController : public engine::ToggleGroup {
 public:
  engine::Handle<engine::RectTransform> contentView;
  int defaultTab = 0;  // the page of a set-up asked for page 0
  std::function<void(IUITabContentDelegate*)> OnTabChanged;
  bool autoLoad = true;  // builds itself when created and started

  void ReloadUI() { SetupToggles(0); }
  // Ignored for an index out of range or before the buttons are listed.
  void SelectTab(int tabIndex);
  // Lists the buttons again and selects defaultTab; pages already made are kept by their buttons.
  void ReloadData(int defaultTab);

  // -1 when no button is selected. Writing it only changes defaultTab: the page of the next set-up for page 0.
  int SelectedTabBtnIndex() const;
  void SetSelectedTabBtnIndex(int value) { defaultTab = value; }
  UITabBtn* SelectedTabBtn() const { return _selectedTabBtn.Get(); }
  IUITabContentDelegate* SelectedTabContent() const {
    return _selectedTabContentObject ? _selectedTabContent : nullptr;
  }
  const std::vector<engine::Handle<UITabBtn>>& Toggles() const { return _toggles; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadToggles();
  void SetupToggles(int defaultTab);
  void ShowViewForBtn(UITabBtn& button);
  void OnToggleChanged(bool value);
  void RemoveToggleListeners();

  std::vector<engine::Handle<UITabBtn>> _toggles;
  engine::Handle<UITabBtn> _selectedTabBtn;
  IUITabContentDelegate* _selectedTabContent = nullptr;
  engine::Handle<engine::GameObject> _selectedTabContentObject;  // tells whether the page above still exists
};
