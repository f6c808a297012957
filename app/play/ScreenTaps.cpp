#include "app/play/ScreenTaps.h"

#include "core/Scenes/RootScene.h"
#include "core/UI/LoadingScreen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "home/UI/PopupUpdateVersion.h"
#include "sdk/store/PurchaseSheet.h"
#include "services/Cheat/CheatControl.h"

namespace {

template <class T>
const engine::GameObject* Shown(const T* part) {
  return part && part->gameObject()->activeInHierarchy() ? part->gameObject() : nullptr;
}

}  // namespace

std::vector<const engine::GameObject*> ShownOverlays() {
  const engine::Scene& scene = engine::Engine::Current().scene();
  std::vector<const engine::GameObject*> shown;
  if (auto* panel = Shown(scene.FindObjectOfType<CheatControl>())) shown.push_back(panel);
  if (auto* panel = Shown(scene.FindObjectOfType<PopupUpdateVersion>())) shown.push_back(panel);
  if (auto* loading = component_singleton::Stored<LoadingScreen>().Get();
      loading && loading->loadingObject && loading->loadingObject->activeInHierarchy())
    shown.push_back(loading->loadingObject.Get());
  if (auto* sheet = Shown(scene.FindObjectOfType<sdk::PurchaseSheet>())) shown.push_back(sheet);
  return shown;
}

ShownScreen ReadShownScreen(RootScene& root, bool texts) {
  ShownScreen shown;
  shown.layers.push_back(root.CurrentScreenName());
  std::vector<const engine::GameObject*> covering;
  for (auto& popup : root.OpenPopups()) {
    shown.layers.push_back(popup.name);
    if (auto* c = root.Find(popup.name); c && c->root()) covering.push_back(c->root());
  }
  for (const engine::GameObject* overlay : ShownOverlays()) {
    shown.layers.push_back(overlay->name);
    covering.push_back(overlay);
  }
  if (!covering.empty()) {
    ReadScreen(*covering.back(), shown.view, texts);
  } else {
    if (auto* screen = root.CurrentScreen(); screen && screen->root()) ReadScreen(*screen->root(), shown.view, texts);
    if (auto* menu = root.Find(root.CurrentMenuName()); menu && menu->root())
      ReadScreen(*menu->root(), shown.view, texts);
  }
  if (texts) NameCards(shown.view);
  return shown;
}

std::vector<ScreenWidget> ReachableWidgets(RootScene& root) { return ReadShownScreen(root, false).view.widgets; }

bool TapWidget(const ScreenWidget& w) {
  engine::GameObject* go = w.object.Get();
  if (!go || !w.interactable) return false;
  // A finger presses and releases before the click: a hold-to-repeat button acts on the release.
  bool pressed = false;
  if (w.holdable && engine::EventSystem::current().PointerDown(go)) {
    engine::EventSystem::current().PointerUp(go);
    pressed = true;
  }
  switch (w.kind) {
    case ScreenWidget::Kind::Button:
      return go->GetComponent<engine::Button>()->Click() || pressed;
    case ScreenWidget::Kind::Toggle:
      return go->GetComponent<engine::Toggle>()->Click() || pressed;
    default:
      return pressed;
  }
}
