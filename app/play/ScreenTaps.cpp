#include "app/play/ScreenTaps.h"

#include "core/Scenes/RootScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

std::vector<ScreenWidget> ReachableWidgets(RootScene& root) {
  std::vector<engine::Controller*> layers;
  if (auto* popup = root.TopPopup()) {
    layers.push_back(popup);
  } else {
    if (auto* screen = root.CurrentScreen()) layers.push_back(screen);
    if (auto* menu = root.Find(root.CurrentMenuName())) layers.push_back(menu);
  }
  std::vector<ScreenWidget> all;
  for (engine::Controller* c : layers) {
    if (!c->root()) continue;
    auto widgets = ReadWidgets(*c->root());
    all.insert(all.end(), widgets.begin(), widgets.end());
  }
  return all;
}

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
