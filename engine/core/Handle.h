#pragma once
#include <memory>

namespace engine {

// Shared liveness flag of an engine object. Handles keep it alive after the object is gone, so a stale handle
// reads as null instead of dangling.
struct Life {
  bool alive = true;
};

class Object {
 public:
  Object() : life(std::make_shared<Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life->alive = false; }
  const std::shared_ptr<Life>& LifeToken() const { return life; }
  bool IsAlive() const { return life->alive; }

 protected:
  void MarkDead() { life->alive = false; }

 private:
  std::shared_ptr<Life> life;
};

// Weak reference to an engine object: tests false once the object is destroyed, like an engine's null check.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr(p), life(p ? p->LifeToken() : nullptr) {}
  template <class U>
  Handle(const Handle<U>& o) : ptr(o.Get()), life(o.Get() ? o.Get()->LifeToken() : nullptr) {}

  T* Get() const { return life && life->alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Identity compares the object the handle was made from, alive or not.
  bool operator==(const Handle& o) const { return ptr == o.ptr && (ptr == nullptr || life == o.life); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr = nullptr;
    life.reset();
  }

 private:
  T* ptr = nullptr;
  std::shared_ptr<Life> life;
};

}  // namespace engine
