/*
 * Builds a title and a close button under the given parent once, left inactive, and reuses them:
 * ShowPopup takes in new callbacks, refreshes the title and hands over to LoadPopup.
 */
#include "popups/Notice/ComingSoonPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"

ComingSoonPopup* ComingSoonPopup::Build(engine::Transform* parent) {
  auto* popup = AddWidget<ComingSoonPopup>(parent, "ComingSoonPopup");
  popup->gameObject()->SetActive(false);
  engine::Transform* t = popup->transform();
  popup->titleText = AddWidget<engine::Text>(t, "titleText");
  popup->closeButton = AddButton(t, "CloseButton");
  return popup;
}

void ComingSoonPopup::ShowPopup(std::function<void()> onActive, std::function<void()> onClose) {
  // The parameters hide the members of the same name, so this-> is needed to reach the members.
  this->onActive = std::move(onActive);
  this->onClose = std::move(onClose);
  titleText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::COMING_SOON);
  LoadPopup();
}
