/*
 * Switches a popup's optional close controls together, skipping unset ones, and supplies the
 * default back-key action, which starts an animated close without waiting for it.
 */
#include "engine/scenes/Controller.h"

#include "engine/scenes/SceneManager.h"

namespace engine {

void Controller::SetCloseControlsActive(bool active) {
  for (Button* b : {closeButton.Get(), closePanel.Get()})
    if (b) b->gameObject()->SetActive(active);
}

void Controller::SetCloseControlsInteractable(bool value) {
  for (Button* b : {closeButton.Get(), closePanel.Get()})
    if (b) b->interactable = value;
}

void Controller::OnKeyBack() {
  if (sceneLayer == SceneLayer::Popup && manager()) manager()->ClosePopup(*this).Forget();
}

}  // namespace engine
