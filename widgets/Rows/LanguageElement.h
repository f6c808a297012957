#pragma once
#include <functional>
#include <memory>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/text/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One row of the language list: the language's own name on its select button, and a tick on the language in use.
class LanguageElement : public engine::Component {
 public:
  using SelectAction = std::function<void(const engine::Locale&)>;

  // A row: the button "Language_" + code is named by Init; its label and the tick are children.
  static std::shared_ptr<const engine::ObjectTemplate> Template();

  engine::Handle<engine::Text> _nameLocale;
  engine::Handle<engine::Button> _selectButton;
  engine::Handle<engine::GameObject> _tick;

  void Init(const engine::Locale& locale, SelectAction action, const engine::Color& color);
  // The tick shows when this row's locale name contains the selected locale's name.
  void RefreshTick();
  void OnClickSelectButton();
  const engine::Locale& locale() const { return _locale; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  SelectAction _action;
  engine::Locale _locale;
};
