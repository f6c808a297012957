#pragma once
#include <string>
#include <string_view>

#include "core/UI/WidgetBuild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

struct AgeData;

// What the campaign's evolution page and the monster event's share: the current and the next age with their icons
// and names, the evolve button with its price tag, the description, the info button that lists the page's ages,
// and the redraw on "UpdateEnhancedUI" while shown. Each page gives its ages, its list popup and its evolve rule.
class EvolvePage : public engine::Component, public IUITabContentDelegate {
 public:
  engine::Handle<engine::Image> currentStateIcon;
  engine::Handle<engine::Text> currentStateName;
  engine::Handle<engine::Image> nextStateIcon;
  engine::Handle<engine::Text> nextStateName;
  engine::Handle<engine::Button> evolveButton;
  engine::Handle<engine::Text> evolvePriceTag;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Button> stateInfoButton;

  virtual void ReloadUI() = 0;
  virtual void EvolveOnClick() = 0;
  // The info button's click: the list of the page's ages.
  void StateInfoOnClick();

 protected:
  static constexpr float DescriptionFontSize = 45;
  // The grey of the page's normal descriptions.
  static engine::Color DescriptionColor();

  explicit EvolvePage(std::string_view agesPopup) : agesPopup(agesPopup) {}

  // The page `name` under pages, inactive until its bar shows it, with the shared widgets by name: CurrentStateIcon,
  // CurrentStateName, NextStateIcon, NextStateName, EvolveButton with EvolvePriceTag, Description and
  // StateInfoButton.
  template <class Page>
  static Page* Build(engine::Transform* pages, const std::string& name);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

  // The evolve view's ages: the description, both names, and both icons hidden until their sprites are set.
  void DrawAges(const AgeData& current, const AgeData& next);
  // Whether an age icon is shown once its sprite is set.
  virtual bool ShowsLoadedIcon(bool /*isCurrent*/) const { return true; }

 private:
  void AddWidgets();
  engine::Task<void> SetIcon(int iconId, engine::Handle<engine::Image> image, bool isCurrent);

  std::string agesPopup;
};

template <class Page>
Page* EvolvePage::Build(engine::Transform* pages, const std::string& name) {
  auto* page = AddWidget<Page>(pages, name);
  page->gameObject()->SetActive(false);
  page->AddWidgets();
  return page;
}
