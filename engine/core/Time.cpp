/*
 * Accessors that fetch the current engine's TimeState on each call, so the values follow whichever
 * engine is current.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace
float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::time() { return T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
// Narrowing to float makes the steps coarser as the clock grows; the double variant below keeps
// them fine.
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
float Time::timeScale() { return T().timeScale; }
// Scaled time can stop but not run backwards: a scale of -0.5 is stored as 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
int Time::frameCount() { return T().frameCount; }
}  // namespace engine
