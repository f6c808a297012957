#pragma once

namespace engine {

// Easing curves of the tween engine. Every curve maps 0 to 0 and 1 to exactly 1; OutBack overshoots in between.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InQuart, OutCirc, OutBack };

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
