/*
 * Fits an overlay to a control by moving it in the hierarchy first and copying the rectangle
 * after.
 */
#include "home/Locks/LockCover.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoverControl(engine::GameObject& overlay, engine::GameObject& control) {
  overlay.transform()->SetParent(control.transform(), false);
  overlay.transform()->SetAsLastSibling();
  // An offset left from the overlay's former place would leave part of the control uncovered.
  overlay.transform()->localPosition = {};
  auto* cover = overlay.GetComponent<engine::RectTransform>();
  if (!cover) cover = overlay.AddComponent<engine::RectTransform>();
  if (auto* area = control.GetComponent<engine::RectTransform>()) {
    cover->sizeDelta = area->sizeDelta;
    // Equal sizes alone are not enough: at width 100, a pivot of 0 against 0.5 shifts the cover by
    // 50.
    cover->pivot = area->pivot;
  }
  auto* image = overlay.GetComponent<engine::Image>();
  if (!image) image = overlay.AddComponent<engine::Image>();
  image->raycastTarget = true;
}
