#pragma once
#include "engine/core/GameObject.h"

// Lays a lock's overlay over the control it locks, as on a phone: the overlay becomes the control's last child
// (drawn above the control and its label), takes the control's rectangle and catches taps with an image, so a tap
// aimed at the control lands on the lock while the lock is shown. The control needs a rectangle with an area: a
// control without one is tapped at its point, where an overlay without area covers nothing.
void CoverControl(engine::GameObject& overlay, engine::GameObject& control);
