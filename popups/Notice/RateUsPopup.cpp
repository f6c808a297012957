/*
 * Builds the texts and two buttons of a rating request, then wires the clicks and localizes the
 * texts once, on creation. Both buttons end in OnKeyBack; the agreeing one first starts the rating
 * flow and sets storeRated on the current user.
 */
#include "popups/Notice/RateUsPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "services/Rating/RatingHelper.h"

engine::Controller* RateUsPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<RateUsPopup>();
  engine::Transform* t = root.transform();
  popup->popupTitle = AddWidget<engine::Text>(t, "popupTitle");
  popup->rateUsText = AddWidget<engine::Text>(t, "rateUsText");
  popup->noThankButton = AddButton(t, "noThankButton");
  // Parented to the button rather than to the root, so the label moves and hides with it.
  popup->noThankText = AddWidget<engine::Text>(popup->noThankButton->transform(), "noThankText");
  popup->rateUsButton = AddButton(t, "rateUsButton");
  return popup;
}

void RateUsPopup::OnCreated() {
  noThankButton->onClick.AddListener([this] { NoThankOnClick(); });
  rateUsButton->onClick.AddListener([this] { RateUsOnClick(); });
  LoadPopup();
}

void RateUsPopup::LoadPopup() {
  popupTitle->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::RATE_US_TITLE);
  rateUsText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::RATE_US_TEXT);
  noThankText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NO_THANKS_TEXT);
}

void RateUsPopup::NoThankOnClick() { OnKeyBack(); }

void RateUsPopup::RateUsOnClick() {
  RatingHelper::OpenRating();
  // Set before OnKeyBack, so that whatever the close sets off already finds the flag in place.
  Player::CurrentUser().storeRated = true;
  OnKeyBack();
}
