/*
 * Builds the UI tweens by pairing a getter and a setter for one property and handing them to the
 * component tween helper with the end value.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/ComponentTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Writes only the alpha part of the colour, so a tint changed by other code meanwhile is kept.
Tween TweenAlpha(Graphic* target, float to, float duration) {
  detail::Channel<Graphic, float> alpha{[](const Graphic& g) { return g.color.a; },
                                        [](Graphic& g, float a) { g.color.a = a; }};
  return detail::MakeComponentTweenTo(target, alpha, to, duration);
}

Tween TweenAlpha(CanvasGroup* target, float to, float duration) {
  detail::Channel<CanvasGroup, float> alpha{[](const CanvasGroup& g) { return g.alpha; },
                                            [](CanvasGroup& g, float a) { g.alpha = a; }};
  return detail::MakeComponentTweenTo(target, alpha, to, duration);
}

// The fill amount is reached through its accessors, so each step goes through SetFillAmount.
Tween TweenFill(Image* target, float to, float duration) {
  detail::Channel<Image, float> fill{[](const Image& i) { return i.fillAmount(); },
                                     [](Image& i, float f) { i.SetFillAmount(f); }};
  return detail::MakeComponentTweenTo(target, fill, to, duration);
}

Tween TweenAnchoredX(RectTransform* target, float to, float duration) {
  detail::Channel<RectTransform, float> x{[](const RectTransform& r) { return r.anchoredPosition().x; },
                                          [](RectTransform& r, float v) {
                                            // The setter takes both coordinates, so the current y
                                            // is read back on each step; a y changed meanwhile, by
                                            // another tween for instance, is kept.
                                            r.SetAnchoredPosition({v, r.anchoredPosition().y});
                                          }};
  return detail::MakeComponentTweenTo(target, x, to, duration);
}

}  // namespace engine
