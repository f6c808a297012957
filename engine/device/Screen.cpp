/*
 * Gives callers the Screen that the current engine holds as a service.
 */
#include "engine/device/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

Screen& Screen::Current() { return Engine::Current().Service<Screen>(); }

}  // namespace engine
