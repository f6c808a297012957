/*
 * Builds a row for each available locale and applies the one chosen. OnCreated instantiates the
 * rows from a shared template and gives each a callback into OnSelectLanguage, which sets the
 * locale, records its name for the player and refreshes the rows.
 */
#include "popups/Settings/LanguagePopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/text/Localization.h"

engine::Controller* LanguagePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<LanguagePopup>();
  AddCloseControls(*popup);
  popup->container = AddWidget<engine::RectTransform>(root.transform(), "Container")->transform();
  popup->languageElementPrefab = LanguageElement::Template();
  return popup;
}

void LanguagePopup::OnCreated() {
  // Rows already built are kept, so a second call adds no duplicates.
  if (!_elements.empty()) return;
  const auto& locales = engine::Localization::Current().AvailableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    engine::GameObject* row = languageElementPrefab->Instantiate(container.Get());
    auto* element = row->GetComponent<LanguageElement>();
    // Rows alternate in colour: indexes 0 and 2 take color1, 1 and 3 take color2.
    element->Init(
        locales[i], [this](const engine::Locale& locale) { OnSelectLanguage(locale); }, i % 2 == 0 ? color1 : color2);
    row->SetActive(true);
    _elements.emplace_back(element);
  }
}

void LanguagePopup::OnSelectLanguage(const engine::Locale& locale) {
  engine::Localization::Current().SetSelectedLocale(locale);
  Player::CurrentUser().SelectedLanguage = locale.name;
  for (auto& element : _elements)
    if (element) element->RefreshTick();
  // Posted last, so a listener that fetches texts again does so under the new locale.
  NotificationCenter::Instance().Post(NT::ChangeLanguage);
}
