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

constexpr std::uint64_t kEveryOrder = std::numeric_limits<std::uint64_t>::max();

}  // namespace

// Steps the stepping list's entries in creation order, up to the first created at `limit` or later. A step may
// enable, disable, create or destroy components: entries that leave read null, and when an insertion moved the
// entries the walk finds its place again by the creation order of the entry it just stepped.
template <class StepFn>
void Engine::WalkStepping(Scene& s, std::uint64_t limit, StepFn&& step) {
  for (std::size_t i = 0; i < s.stepping.size(); ++i) {
    const Scene::ComponentSlot slot = s.stepping[i];
    if (slot.order >= limit) break;
    if (!slot.component) continue;
    const std::uint64_t moves = s.steppingMoves;
    step(slot.component);
    if (s.steppingMoves != moves) i = Scene::SlotIndex(s.stepping, slot.order);
  }
}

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
  auto stepStarted = [](void (Component::*stage)()) {
    return [stage](Component* c) {
      if (c->started && c->updates) (c->*stage)();
    };
  };
  t.fixedAccumulator += t.deltaTime;
  while (t.fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    WalkStepping(s, kEveryOrder, stepStarted(&Component::FixedUpdate));
  }

  // Components added from here on start on the next frame.
  WalkStepping(s, s.nextOrder, [&s](Component* c) {
    if (!c->started) {
      c->started = true;
      if (!c->updates) {
        s.StopStepping(c);
        c->Start();
        return;
      }
      const Handle<Component> alive(c);
      c->Start();  // may disable or destroy it
      if (!alive || !s.Steps(c)) return;
    }
    c->Update();
  });
  RunHooks(Stage::Frame);

  DrainMainThreadQueue();
  RunDelayed();
  RunHooks(Stage::Tasks);
  RunHooks(Stage::Tweens);
  RunHooks(Stage::Animation);

  WalkStepping(s, kEveryOrder, stepStarted(&Component::LateUpdate));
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
