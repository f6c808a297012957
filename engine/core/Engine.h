#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// The frame loop. Step(realDt) runs one fixed pipeline:
//   1. advance clocks (scaled by timeScale, and unscaled)
//   2. FixedUpdate of active components, once per elapsed fixed step
//   3. Start (pending) then Update of active components in creation order, then frame hooks in registration order
//   4. Tasks stage: main-thread queue, due delayed calls (Invoke), then Tasks hooks (coroutine scheduler)
//   5. Tweens stage hooks
//   6. Animation stage hooks (skeletons: events, completions)
//   7. LateUpdate of active components, then LateFrame hooks
//   8. deferred destroys
// Only one engine is current at a time; static accessors (Time, Random, GameObject::Create) use it.
class Engine {
 public:
  static constexpr float kDefaultDelta = 1.0f / 60.0f;
  enum class Stage { Frame, Tasks, Tweens, Animation, LateFrame };

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  // Whether the frame loop steps this component: active and enabled, read from its enable state.
  static bool IsLive(const Component* c);

  void Step(float realDt = kDefaultDelta);
  void StepFrames(int frames, float dt = kDefaultDelta);
  // Steps whole frames of dt until at least `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = kDefaultDelta);
  // Steps until pred holds or maxFrames ran; returns whether pred held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 100000, float dt = kDefaultDelta);

  Scene& scene() { return *scenePtr; }
  TimeState& time() { return timeState; }
  RandomSource& random() { return randomSource; }

  using HookId = std::uint64_t;
  HookId AddHook(Stage stage, std::function<void()> fn);
  void RemoveHook(HookId id);

  // Thread-safe: runs fn on the main loop in the Tasks stage of a coming frame.
  void PostToMainThread(std::function<void()> fn);
  // Thread-safe: whether posted work waits for the next frame.
  bool HasPostedWork();

  // Per-engine services (tween manager, content loader, ...) created on first use, destroyed with the engine
  // in reverse order of creation, after the scene.
  template <class T>
  T& Service() {
    // Asked for many times a frame (the fight state by every unit): the last answer is kept per type and thread,
    // tagged with this engine's serial number, which no later engine reuses.
    thread_local std::uint64_t cachedSerial = 0;
    thread_local T* cached = nullptr;
    if (serial != 0 && cachedSerial == serial) return *cached;
    T* found = nullptr;
    for (auto& s : services)
      if (!found && s.type == std::type_index(typeid(T))) found = static_cast<T*>(s.ptr.get());
    if (!found) {
      auto holder = std::shared_ptr<T>(new T());
      found = holder.get();
      services.push_back({std::type_index(typeid(T)), holder});
    }
    cachedSerial = serial;
    cached = found;
    return *found;
  }
  template <class T>
  bool HasService() const {
    for (auto& s : services)
      if (s.type == std::type_index(typeid(T))) return true;
    return false;
  }

 private:
  friend class Component;
  struct Hook {
    HookId id;
    Stage stage;
    std::function<void()> fn;
  };
  struct Delayed {
    Handle<Component> owner;
    std::string name;
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };

  template <class StepFn>
  static void WalkStepping(Scene& s, std::uint64_t limit, StepFn&& step);
  void RunHooks(Stage stage);
  // Delayed calls are a heap, earliest due (then first scheduled) on top.
  void Schedule(Delayed call);
  void RunDelayed();
  void DrainMainThreadQueue();

  std::unique_ptr<Scene> scenePtr;
  TimeState timeState;
  // The rounding error of each clock's sum so far (scaled, unscaled, real), added back with the next frame.
  double clockCarry[3] = {0, 0, 0};
  RandomSource randomSource;
  std::vector<Hook> hooks;
  HookId nextHookId = 1;
  std::vector<Delayed> delayed;
  std::uint64_t delayedSeq = 0;
  std::mutex queueMutex;
  std::vector<std::function<void()>> mainThreadQueue;
  std::vector<ServiceEntry> services;
  std::uint64_t serial;  // 0 while the services are torn down, so no cached answer outlives its service
  Engine* previous = nullptr;
};

}  // namespace engine
