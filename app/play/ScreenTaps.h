#pragma once
#include <vector>

#include "app/play/ScreenWidgets.h"

class RootScene;

// The widgets a person can reach now: the top popup's when one is open (it covers everything below it), else the
// current screen's and the overlay's.
std::vector<ScreenWidget> ReachableWidgets(RootScene& root);
// A finger's tap: a button's or toggle's click, a press and release of a hold-to-repeat widget. False (and nothing
// happens) when the widget is gone, disabled or takes no tap (an input field, a slider).
bool TapWidget(const ScreenWidget& widget);
