/*
 * Opens and closes a popup by toggling its object's active state, with the scale animation in
 * between when one is set. The object stays active until the closing animation ends.
 */
#include "core/UI/Popup/PopupController.h"

#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenCover.h"

void PopupController::Awake() {
  // Open over its screen, the popup covers it: what lies beneath takes no tap.
  engine::BlockScreen(*gameObject());
  engine::Handle<PopupController> self = this;
  for (auto* button : {closeButton.Get(), closeButtonMini.Get()})
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->ClosePopup();
      });
}

void PopupController::LoadPopup() {
  if (gameObject()->activeSelf()) return;
  gameObject()->SetActive(true);
  if (animationPopup)
    animationPopup->OnShowPopup(onActive);
  else if (onActive)
    onActive();
  transform()->SetAsLastSibling();
}

void PopupController::ClosePopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  engine::Handle<PopupController> self = this;
  // Deactivation comes before onClose, so an onClose that calls LoadPopup finds the popup inactive
  // and can open it again.
  auto finish = [self] {
    if (!self) return;
    self->gameObject()->SetActive(false);
    if (self->onClose) self->onClose();
  };
  if (animationPopup)
    animationPopup->OnHidePopup(finish);
  else
    finish();
}
