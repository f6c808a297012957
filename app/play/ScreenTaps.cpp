#include "app/play/ScreenTaps.h"

#include "core/UI/LoadingScreen.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "sdk/store/PurchaseSheet.h"
#include "services/Cheat/CheatControl.h"
#include "startup/RootScene.h"
#include "widgets/UI/PopupUpdateVersion.h"

namespace {

// The overlays' objects where they are shown, found in one walk of the active objects: a look-up of each kind
// over every component of the scene cost more than the rest of a look.
struct OverlayWalk {
  const engine::GameObject* cheats = nullptr;
  const engine::GameObject* update = nullptr;
  const engine::GameObject* sheet = nullptr;

  OverlayWalk() {
    for (const engine::GameObject* root : engine::Engine::Current().scene().RootObjects()) Visit(*root);
  }

 private:
  void Visit(const engine::GameObject& go) {
    if (!go.activeSelf()) return;
    for (auto& c : go.Components()) {
      if (!cheats && engine::ComponentCast<CheatControl>(c.get())) cheats = &go;
      if (!update && engine::ComponentCast<PopupUpdateVersion>(c.get())) update = &go;
      if (!sheet && engine::ComponentCast<sdk::PurchaseSheet>(c.get())) sheet = &go;
    }
    for (const engine::Transform* child : go.transform()->Children()) Visit(*child->gameObject());
  }
};

}  // namespace

std::vector<const engine::GameObject*> ShownOverlays() {
  const OverlayWalk found;
  std::vector<const engine::GameObject*> shown;
  if (found.cheats) shown.push_back(found.cheats);
  if (found.update) shown.push_back(found.update);
  if (auto* loading = component_singleton::Stored<LoadingScreen>().Get();
      loading && loading->loadingObject && loading->loadingObject->activeInHierarchy())
    shown.push_back(loading->loadingObject.Get());
  if (found.sheet) shown.push_back(found.sheet);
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
