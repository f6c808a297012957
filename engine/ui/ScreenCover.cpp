/*
 * Sizes an object to the current screen and can make it catch taps; the size is read once per
 * call, so a later screen change needs another call.
 */
#include "engine/ui/ScreenCover.h"

#include "engine/device/Screen.h"
#include "engine/ui/Image.h"

namespace engine {

RectTransform& FillScreen(GameObject& go) {
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) rt = go.AddComponent<RectTransform>();
  const Screen& screen = Screen::Current();
  rt->sizeDelta = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  rt->pivot = {0.5f, 0.5f};
  return *rt;
}

Graphic& BlockScreen(GameObject& go) {
  FillScreen(go);
  Graphic* graphic = go.GetComponent<Graphic>();
  if (!graphic) graphic = go.AddComponent<Image>();
  // A graphic found on the object may be disabled or have raycastTarget off, and the hit test
  // skips it in either case.
  graphic->SetEnabled(true);
  graphic->raycastTarget = true;
  return *graphic;
}

}  // namespace engine
