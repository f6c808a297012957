/*
 * Builds a language row and connects its button to a caller's action. Template creates the
 * widgets, Init fills them for one locale, and a click hands that locale to the action. The tick
 * is worked out in Init and in RefreshTick, so a row already on screen needs RefreshTick after the
 * selected language changes.
 */
#include "widgets/Rows/LanguageElement.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "engine/text/Localization.h"

std::shared_ptr<const engine::ObjectTemplate> LanguageElement::Template() {
  static const auto row = std::make_shared<engine::ObjectTemplate>("LanguageElement", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* view = root.AddComponent<LanguageElement>();
    view->_selectButton = AddButton(root.transform(), "Language");
    view->_nameLocale = AddWidget<engine::Text>(view->_selectButton->transform(), "NameLocale");
    view->_tick = AddWidget<engine::Image>(root.transform(), "Tick")->gameObject();
  });
  return row;
}

void LanguageElement::Init(const engine::Locale& locale, SelectAction action, const engine::Color& color) {
  _locale = locale;
  _action = std::move(action);
  // The native name, else the locale's own text form; case is changed byte by byte, so other scripts stay intact.
  _nameLocale->text = GameExtensions::ToUIFormat(locale.nativeName.empty() ? locale.name : locale.nativeName);
  _selectButton->gameObject()->name = "Language_" + locale.code;
  // Init can run again on the same row; without this, one click would call the action once per
  // Init.
  _selectButton->onClick.RemoveAllListeners();
  _selectButton->onClick.AddListener([this] { OnClickSelectButton(); });
  _selectButton->colors.normalColor = color;
  RefreshTick();
}

void LanguageElement::RefreshTick() {
  const auto& selected = engine::Localization::Current().SelectedLocale();
  // With no selected locale the tick is hidden. The match is by substring: a selected "English"
  // also ticks a row named "English (UK)".
  _tick->SetActive(selected && _locale.name.find(selected->name) != std::string::npos);
}

void LanguageElement::OnClickSelectButton() {
  if (_action) _action(_locale);
}
