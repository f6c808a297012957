#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine {
namespace {
Engine* current = nullptr;
std::uint64_t lastSerial = 0;
}  // namespace

Engine::Engine() : serial(++lastSerial), previous(current) {
  current = this;
  scenePtr = std::make_unique<Scene>();
}

Engine::~Engine() {
  serial = 0;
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

bool Engine::HasPostedWork() {
  std::lock_guard lock(queueMutex);
  return !mainThreadQueue.empty();
}

void Engine::DrainMainThreadQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(queueMutex);
    batch.swap(mainThreadQueue);
  }
  for (auto& fn : batch) fn();
}

namespace {

// Compensated summation: what the addition rounded away is kept in carry and added back with the next delta, so
// the clock is exact to the last bit however many frames it sums.
void AddToClock(double& clock, double& carry, double seconds) {
  const double corrected = seconds - carry;
  const double sum = clock + corrected;
  carry = (sum - clock) - corrected;
  clock = sum;
}

template <class D>
bool DueLater(const D& a, const D& b) {
  return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}

}  // namespace

// Active and enabled: a component's enable state follows every change of its object's activity, its parents' and
// its own flag (OnEnable ran without OnDisable), so the loop need not walk up the hierarchy for each component.
bool Engine::IsLive(const Component* c) { return c && c->enabledCalled; }

void Engine::Schedule(Delayed call) {
  if (std::isnan(call.due)) call.due = std::numeric_limits<double>::infinity();  // never due, kept in the order
  delayed.push_back(std::move(call));
  std::push_heap(delayed.begin(), delayed.end(), DueLater<Delayed>);
}

void Engine::RunDelayed() {
  // Earliest due first, ties in the order they were scheduled; a call may schedule or cancel others. Cancelled
  // calls and calls of destroyed components leave the heap when they come to the top.
  while (!delayed.empty() && delayed.front().due <= timeState.time) {
    std::pop_heap(delayed.begin(), delayed.end(), DueLater<Delayed>);
    Delayed call = std::move(delayed.back());
    delayed.pop_back();
    Component* owner = call.owner.Get();
    if (!call.fn || !owner) continue;
    --owner->pendingInvokes;
    call.fn();
  }
}

void Engine::Step(float realDt) {
  TimeState& t = timeState;
  ++t.frameCount;
  t.unscaledDeltaTime = realDt;
  t.deltaTime = std::min(realDt, t.maximumDeltaTime) * t.timeScale;
  AddToClock(t.time, clockCarry[0], t.deltaTime);
  AddToClock(t.unscaledTime, clockCarry[1], realDt);
  AddToClock(t.realtimeSinceStartup, clockCarry[2], realDt);

  Scene& s = *scenePtr;
  t.fixedAccumulator += t.deltaTime;
  while (t.fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    for (std::size_t i = 0, n = s.components.size(); i < n; ++i)
      if (Scene::ComponentSlot slot = s.components[i]; slot.started && slot.updates && IsLive(slot.component))
        slot.component->FixedUpdate();
  }

  for (std::size_t i = 0, n = s.components.size(); i < n; ++i) {
    Scene::ComponentSlot slot = s.components[i];
    // Started components without per-frame steps need nothing here.
    if ((slot.started && !slot.updates) || !IsLive(slot.component)) continue;
    Component* c = slot.component;
    if (!slot.started) {
      s.components[i].started = true;
      c->Start();
      if (!IsLive(s.components[i].component)) continue;
    }
    if (slot.updates) c->Update();
  }
  RunHooks(Stage::Frame);

  DrainMainThreadQueue();
  RunDelayed();
  RunHooks(Stage::Tasks);
  RunHooks(Stage::Tweens);
  RunHooks(Stage::Animation);

  for (std::size_t i = 0, n = s.components.size(); i < n; ++i)
    if (Scene::ComponentSlot slot = s.components[i]; slot.started && slot.updates && IsLive(slot.component))
      slot.component->LateUpdate();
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
