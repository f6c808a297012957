#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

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
    enabledCalled = true;
    OnEnable();
  } else if (!shouldBeEnabled && enabledCalled) {
    enabledCalled = false;
    CancelInvoke();
    OnDisable();
  }
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  auto& e = Engine::Current();
  e.delayed.push_back({Handle<Component>(this), name, e.time().time + seconds, e.delayedSeq++, std::move(fn)});
}

void Component::CancelInvoke(const std::string& name) {
  if (!Engine::HasCurrent()) return;
  for (auto& d : Engine::Current().delayed)
    if (d.owner == this && d.name == name) d.fn = nullptr;
}

void Component::CancelInvoke() {
  if (!Engine::HasCurrent()) return;
  for (auto& d : Engine::Current().delayed)
    if (d.owner == this) d.fn = nullptr;
}

bool Component::IsInvoking(const std::string& name) const {
  if (!Engine::HasCurrent()) return false;
  for (auto& d : Engine::Current().delayed)
    if (d.owner == this && d.name == name && d.fn) return true;
  return false;
}

CancellationToken Component::GetCancellationTokenOnDestroy() const {
  return owner ? owner->DestroyToken() : CancellationToken();
}

}  // namespace engine
