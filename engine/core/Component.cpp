#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
  return enabledSelf && owner && owner->activeInHierarchy() && !destroyCalled;
}

void Component::SetEnabled(bool value) {
  if (enabledSelf == value) return;
  enabledSelf = value;
  RunEnableState();
}

// Brings OnEnable/OnDisable in line with the current active-and-enabled state.
void Component::RunEnableState() {
  if (destroyCalled || !owner) return;
  bool shouldBeEnabled = enabledSelf && owner->activeInHierarchy();
  if (shouldBeEnabled && !awoken) {
    awoken = true;
    Awake();
    if (destroyCalled) return;
    shouldBeEnabled = enabledSelf && owner->activeInHierarchy();
  }
  if (shouldBeEnabled && !enabledCalled) {
    SetLive(true);
    OnEnable();
  } else if (!shouldBeEnabled && enabledCalled) {
    SetLive(false);
    CancelInvoke();
    OnDisable();
  }
}

// The loop steps a live component while it has per-frame steps or has yet to start.
void Component::SetLive(bool live) {
  enabledCalled = live;
  if (!scene) return;
  if (live && (updates || !started))
    scene->StartStepping(this);
  else if (!live)
    scene->StopStepping(this);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  auto& e = Engine::Current();
  if (fn) ++pendingInvokes;
  e.Schedule({Handle<Component>(this), name, e.time().time + seconds, e.delayedSeq++, std::move(fn)});
}

// Every disable cancels the component's calls; the count spares the look through all calls for the many
// components that have none.
void Component::CancelInvoke(const std::string& name) {
  if (pendingInvokes == 0 || !Engine::HasCurrent()) return;
  for (auto& d : Engine::Current().delayed)
    if (d.fn && d.owner == this && d.name == name) {
      d.fn = nullptr;
      --pendingInvokes;
    }
}

void Component::CancelInvoke() {
  if (pendingInvokes == 0 || !Engine::HasCurrent()) return;
  for (auto& d : Engine::Current().delayed)
    if (d.fn && d.owner == this) {
      d.fn = nullptr;
      --pendingInvokes;
    }
}

bool Component::IsInvoking(const std::string& name) const {
  if (pendingInvokes == 0 || !Engine::HasCurrent()) return false;
  for (auto& d : Engine::Current().delayed)
    if (d.owner == this && d.name == name && d.fn) return true;
  return false;
}

CancellationToken Component::GetCancellationTokenOnDestroy() const {
  return owner ? owner->DestroyToken() : CancellationToken();
}

}  // namespace engine
