#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() : previous(current) {
  current = this;
  scenePtr = std::make_unique<Scene>();
}

Engine::~Engine() {
  scenePtr.reset();
  while (!services.empty()) services.pop_back();
  current = previous;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Engine::HookId Engine::AddHook(Stage stage, std::function<void()> fn) {
  hooks.push_back({nextHookId, stage, std::move(fn)});
  return nextHookId++;
}

void Engine::RemoveHook(HookId id) {
  for (auto& h : hooks)
    if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(Stage stage) {
  std::size_t n = hooks.size();  // hooks added now run from the next frame
  for (std::size_t i = 0; i < n; ++i)
    if (hooks[i].stage == stage && hooks[i].fn) {
      auto fn = hooks[i].fn;  // a hook may remove itself while running
      fn();
    }
  std::erase_if(hooks, [](const Hook& h) { return !h.fn; });
}

void Engine::PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(queueMutex);
  mainThreadQueue.push_back(std::move(fn));
}

void Engine::DrainMainThreadQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(queueMutex);
    batch.swap(mainThreadQueue);
  }
  for (auto& fn : batch) fn();
}

void Engine::RunDelayed() {
  // Earliest due first, ties in the order they were scheduled; a call may schedule or cancel others.
  for (;;) {
    auto best = delayed.end();
    for (auto it = delayed.begin(); it != delayed.end(); ++it)
      if (it->fn && it->owner && it->due <= timeState.time &&
          (best == delayed.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
        best = it;
    if (best == delayed.end()) break;
    auto fn = std::move(best->fn);
    delayed.erase(best);
    fn();
  }
  std::erase_if(delayed, [](const Delayed& d) { return !d.fn || !d.owner; });
}

void Engine::Step(float realDt) {
  TimeState& t = timeState;
  ++t.frameCount;
  t.unscaledDeltaTime = realDt;
  t.deltaTime = std::min(realDt, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += realDt;
  t.realtimeSinceStartup += realDt;

  Scene& s = *scenePtr;
  t.fixedAccumulator += t.deltaTime;
  while (t.fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    for (std::size_t i = 0, n = s.components.size(); i < n; ++i)
      if (Component* c = s.components[i]; c && c->started && c->WantsUpdate() && c->isActiveAndEnabled())
        c->FixedUpdate();
  }

  for (std::size_t i = 0, n = s.components.size(); i < n; ++i) {
    Component* c = s.components[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!c->started) {
      c->started = true;
      c->Start();
      if (!s.components[i] || !c->isActiveAndEnabled()) continue;
    }
    if (c->WantsUpdate()) c->Update();
  }
  RunHooks(Stage::Frame);

  DrainMainThreadQueue();
  RunDelayed();
  RunHooks(Stage::Tasks);
  RunHooks(Stage::Tweens);
  RunHooks(Stage::Animation);

  for (std::size_t i = 0, n = s.components.size(); i < n; ++i)
    if (Component* c = s.components[i]; c && c->started && c->WantsUpdate() && c->isActiveAndEnabled())
      c->LateUpdate();
  RunHooks(Stage::LateFrame);

  s.FlushDestroys();
}

void Engine::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
  double target = timeState.realtimeSinceStartup + seconds - 1e-6;
  while (timeState.realtimeSinceStartup < target) Step(dt);
}

bool Engine::StepUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step(dt);
  }
  return pred();
}

}  // namespace engine
