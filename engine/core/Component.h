#pragma once
#include <functional>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. Lifecycle, as the frame loop calls it:
//   Awake (once, when its object is first active) -> OnEnable -> Start (once, before its first Update) ->
//   FixedUpdate / Update / LateUpdate each frame while active and enabled -> OnDisable -> OnDestroy (once).
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;

  bool enabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Calls fn after `seconds` of scaled game time; dropped when this component is disabled or destroyed.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Cancelled when this component's object is destroyed.
  CancellationToken GetCancellationTokenOnDestroy() const;

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Whether the loop calls the per-frame hooks; skipping the rest keeps large scenes cheap. Asked once, when the
  // component is added, so the answer must not change.
  virtual bool WantsUpdate() const { return true; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* owner = nullptr;
  Scene* scene = nullptr;  // the scene it was added in
  bool enabledSelf = true;
  bool awoken = false;
  bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled = false;
  bool updates = false;  // WantsUpdate(), asked once when added
  bool started = false;
  std::uint64_t order = 0;  // creation order: the frame loop's update order
  int pendingInvokes = 0;   // delayed calls of this component not yet run or cancelled

  void RunEnableState();
  // Sets the enable state and keeps the scene's list of stepping components in line with it.
  void SetLive(bool live);
};

}  // namespace engine
