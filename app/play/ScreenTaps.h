#pragma once
#include <string>
#include <vector>

#include "app/play/ScreenWidgets.h"

class RootScene;
namespace engine {
class GameObject;
}

// What a player sees now, top layer first in its name: the current screen (with the menu layer), then the open
// popups, then the overlays above the game (the debug panel, the forced-update panel, the loading overlay, the
// store's purchase sheet). The topmost popup or overlay covers everything below it.
struct ShownScreen {
  std::vector<std::string> layers;  // the screen's name, then each popup and overlay in drawing order
  ScreenView view;                  // the topmost covering layer's texts and widgets (the screen's when none)
};

// The overlays above every screen and popup, in drawing order, when shown.
std::vector<const engine::GameObject*> ShownOverlays();
// The screen as printed: with `texts`, every visible text in place beside the widgets.
ShownScreen ReadShownScreen(RootScene& root, bool texts = true);
// The widgets a person can reach now, in drawing order: those of the topmost covering layer, else the current
// screen's and the menu layer's; each reached by a tap (nothing above it takes the tap).
std::vector<ScreenWidget> ReachableWidgets(RootScene& root);
// A finger's tap: a button's or toggle's click, a press and release of a hold-to-repeat widget. False (and nothing
// happens) when the widget is gone, disabled or takes no tap (an input field, a slider).
bool TapWidget(const ScreenWidget& widget);
