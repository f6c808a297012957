/*
 * Advances the registered figures once per Animation stage, through a hook added on construction.
 */
#include "engine/anim/SkeletonSystem.h"

#include <algorithm>

#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Engine.h"

namespace engine {

SkeletonSystem::SkeletonSystem() {
  Engine::Current().AddHook(Engine::Stage::Animation, [this] { Tick(); });
}

void SkeletonSystem::Register(Component* owner, SkeletonInstance* figure) { figures.push_back({owner, figure}); }

// Loops by index up to a count taken beforehand, because a listener may register figures and make
// the vector reallocate. Entries of destroyed owners are erased only after the loop, so indices do
// not shift during it.
void SkeletonSystem::Tick() {
  float dt = Engine::Current().time().deltaTime;
  // Figures made by listeners during this pass start next frame.
  for (std::size_t i = 0, n = figures.size(); i < n; ++i)
    if (Engine::IsLive(figures[i].owner.Get())) figures[i].figure->Advance(dt);
  std::erase_if(figures, [](const Entry& e) { return !e.owner; });
}

}  // namespace engine
