#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI widgets, tied to the widget's object; each runs from the value at its start.
// Alpha of an image's or a text's colour (the other channels are left alone).
Tween TweenAlpha(Graphic* target, float to, float duration);
Tween TweenAlpha(CanvasGroup* target, float to, float duration);
// Fill amount, held within 0..1 by the image.
Tween TweenFill(Image* target, float to, float duration);
// Anchored x of a rectangle, such as a scroll view's content; y is left alone.
Tween TweenAnchoredX(RectTransform* target, float to, float duration);

}  // namespace engine
