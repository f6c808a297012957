#pragma once
#include <string>
#include <string_view>

#include "core/UI/Badge/UIBadge.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// One button of a tab bar: its toggle, its look, and the page it opens (found under the bar's content area by
// viewName, or made from the resources template "TabContent/" + viewName on first use, then kept).
class UITabBtn : public engine::Component {
 public:
  static constexpr float SelectedFontSize = 40;
  static constexpr float UnselectedFontSize = 30;

  // A bar button under `bar` (a toggle with its Name text, Icon image and Badge red dot with its Mark) that opens
  // the page named viewName, its name localized from titleKey.
  static UITabBtn* Create(engine::Transform* bar, const std::string& name, const std::string& viewName,
                          std::string_view titleKey, BadgeType badge);

  std::string viewName;
  engine::Handle<engine::GameObject> cacheView;
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Text> nameTab;
  engine::Handle<engine::Image> icon;
  engine::Handle<UIBadge> uiBadge;

  // The selected or unselected look; nothing while the toggle is missing or not interactable.
  void ReloadUI(bool isOn);
  void Hide();
  // Hides the name text (a locked tab).
  void SetUI();
  void LoadView(engine::Transform* parent);

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};
