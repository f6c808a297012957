#pragma once
#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class BaseCharacterController;

// The share of hit points left, 0..1; an owner without maximum hit points shows an empty bar.
float HpShare(const BaseCharacterController& owner);

// The white trail behind a bar's fill: when the fill fell below it, it drains down to the fill over half a second
// and then runs `drained`; otherwise it jumps to the fill at once and no sequence is made (an empty handle).
engine::Sequence TrailWhiteFill(engine::Image& whiteHp, float fill, std::function<void()> drained = {});
