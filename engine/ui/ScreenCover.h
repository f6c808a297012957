#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Headless layouts in screen terms (panels use pixels as their units, the screen is centred on the origin).
// Gives `go` a rectangle of the screen's size centred on its position, adding its RectTransform when missing.
RectTransform& FillScreen(GameObject& go);
// FillScreen, and makes `go` a raycast target (its enabled graphic, else a new plain Image): taps stop there, so
// whatever is drawn before it, a screen under a popup or under an overlay, takes none. Returns that graphic.
Graphic& BlockScreen(GameObject& go);

}  // namespace engine
