#pragma once
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/Utilities/Notification/Hashtable.h"
#include "engine/core/Handle.h"

// A listener of the event hub: an owner and one of its operations. Two listeners are equal when both parts are,
// so a receiver removes a listener by building the same pair again. When the owner is an engine object, the
// listener is skipped once that object has been destroyed.
template <class... Args>
class HubListener {
 public:
  // A member function of the owner.
  template <class T, class C>
  requires std::derived_from<T, C> HubListener(T* owner, void (C::*handler)(Args...))
      : owner(owner), handlerType(&typeid(handler)), call([owner, handler](Args... a) { (owner->*handler)(a...); }) {
    static_assert(sizeof(handler) <= sizeof(handlerId));
    std::memcpy(handlerId.data(), &handler, sizeof(handler));
    Watch(owner);
  }
  // A closure; `tag` stands for the handler in the identity (any address the owner keeps for it).
  template <class T>
  HubListener(T* owner, const void* tag, std::function<void(Args...)> fn)
      : owner(owner), handlerType(&typeid(const void*)), call(std::move(fn)) {
    std::memcpy(handlerId.data(), &tag, sizeof(tag));
    Watch(owner);
  }
  // A free function, without an owner.
  HubListener(void (*fn)(Args...)) : owner(nullptr), handlerType(&typeid(fn)), call(fn) {
    std::memcpy(handlerId.data(), &fn, sizeof(fn));
  }

  bool operator==(const HubListener& o) const {
    return owner == o.owner && *handlerType == *o.handlerType && handlerId == o.handlerId;
  }
  bool OwnerAlive() const { return !life || life->alive; }
  void operator()(Args... a) const { call(a...); }

 private:
  template <class T>
  void Watch(T* o) {
    if constexpr (std::derived_from<T, engine::Object>)
      if (o) life = o->LifeToken();
  }

  const void* owner;
  const std::type_info* handlerType;
  std::array<unsigned char, 2 * sizeof(void*)> handlerId{};
  std::function<void(Args...)> call;
  std::shared_ptr<engine::Life> life;
};

using UpdateDelegator = HubListener<>;
using Delegator = HubListener<const Hashtable&>;
using DelegatorBadge = HubListener<int>;
