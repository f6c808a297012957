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

// The overlays' objects where they are shown, picked up on the look's one walk of the active objects (a look-up
// of each kind over every component of the scene cost more than the rest of a look).
class OverlayFinder {
 public:
  void Visit(const engine::GameObject& go) {
    for (auto& c : go.Components()) {
      if (!cheats && engine::ComponentCast<CheatControl>(c.get())) cheats = &go;
      if (!update && engine::ComponentCast<PopupUpdateVersion>(c.get())) update = &go;
      if (!sheet && engine::ComponentCast<sdk::PurchaseSheet>(c.get())) sheet = &go;
    }
  }
  std::vector<const engine::GameObject*> Shown() const {
    std::vector<const engine::GameObject*> shown;
    if (cheats) shown.push_back(cheats);
    if (update) shown.push_back(update);
    if (auto* loading = component_singleton::Stored<LoadingScreen>().Get();
        loading && loading->loadingObject && loading->loadingObject->activeInHierarchy())
      shown.push_back(loading->loadingObject.Get());
    if (sheet) shown.push_back(sheet);
    return shown;
  }

 private:
  const engine::GameObject* cheats = nullptr;
  const engine::GameObject* update = nullptr;
  const engine::GameObject* sheet = nullptr;
};

}  // namespace

std::vector<const engine::GameObject*> ShownOverlays() {
  OverlayFinder found;
  const engine::EventSystem::TapMap walk([&](const engine::GameObject& go) { found.Visit(go); });
  return found.Shown();
}

ShownScreen ReadShownScreen(RootScene& root, bool texts) {
  // One walk of the scene for the whole look: where taps land, and the overlays on the way.
  OverlayFinder overlays;
  const engine::EventSystem::TapMap taps([&](const engine::GameObject& go) { overlays.Visit(go); });
  ShownScreen shown;
  shown.layers.push_back(root.CurrentScreenName());
  std::vector<const engine::GameObject*> covering;
  for (auto& popup : root.OpenPopups()) {
    shown.layers.push_back(popup.name);
    if (auto* c = root.Find(popup.name); c && c->root()) covering.push_back(c->root());
  }
  for (const engine::GameObject* overlay : overlays.Shown()) {
    shown.layers.push_back(overlay->name);
    covering.push_back(overlay);
  }
  if (!covering.empty()) {
    ReadScreen(*covering.back(), taps, shown.view, texts);
  } else {
    if (auto* screen = root.CurrentScreen(); screen && screen->root())
      ReadScreen(*screen->root(), taps, shown.view, texts);
    if (auto* menu = root.Find(root.CurrentMenuName()); menu && menu->root())
      ReadScreen(*menu->root(), taps, shown.view, texts);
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
