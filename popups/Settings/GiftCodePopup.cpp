/*
 * Takes a typed gift code and hands it to the gift-code manager. Creating the popup starts the
 * manager's setup; a click checks the text and passes it on with the player's id, without waiting
 * here for the outcome.
 */
#include "popups/Settings/GiftCodePopup.h"

#include "core/Data/Player.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "services/GiftCode/GiftCodeManager.h"

engine::Controller* GiftCodePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<GiftCodePopup>();
  AddCloseControls(*popup);
  popup->codeInputField = AddWidget<engine::InputField>(root.transform(), "CodeInputField");
  popup->confirmButton = AddButton(root.transform(), "ConfirmButton");
  return popup;
}

void GiftCodePopup::OnCreated() {
  confirmButton->onClick.AddListener([this] { OnCLickConfirm(); });
  // Not awaited, so the popup can be used while the setup runs.
  GiftCodeManager::Instance().InitAsync(GetCancellationTokenOnDestroy()).Forget();
}

void GiftCodePopup::OnCLickConfirm() {
  const std::string& code = codeInputField->text;
  // Only a field with no characters is stopped here. The text is not trimmed, so a single space
  // goes on to the manager as typed.
  if (code.empty()) {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::INPUT_GIFT_CODE),
                                   ToastVisualType::Text, {});
    return;
  }
  GiftCodeManager::Instance().ClaimGiftCode(TavikGiftCode::AuthProvider::ANDROID_DEVICE,
                                            Player::CurrentUser().PlayerId(), code);
}
