/*
 * Builds a message and a single button, fills in the localized text on creation and sends the
 * button's click through OnClickGotIt to the controller's own back-key handling.
 */
#include "popups/Notice/InternetRequiredPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"

engine::Controller* InternetRequiredPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<InternetRequiredPopup>();
  popup->messageText = AddWidget<engine::Text>(root.transform(), "messageText");
  popup->gotItButton = AddButton(root.transform(), "gotItButton");
  return popup;
}

void InternetRequiredPopup::OnCreated() {
  messageText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NO_INTERNET);
  // Clearing first keeps a click from running a listener added earlier as well.
  gotItButton->onClick.RemoveAllListeners();
  gotItButton->onClick.AddListener([this] { OnClickGotIt(); });
}

void InternetRequiredPopup::OnClickGotIt() { OnKeyBack(); }
