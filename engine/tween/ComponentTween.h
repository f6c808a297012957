#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// One property of a component of type T: how to read it and write it.
template <class T, class V>
struct Channel {
  V (*get)(const T&);
  void (*set)(T&, V);
};

// Runs the channel from its value at the start through shape(from, eased) and dies with the component's object;
// without a target it dies on its first frame.
template <class T, class V, class Shape>
Tween MakeComponentTween(T* target, Channel<T, V> channel, float duration, Shape shape) {
  Handle<T> handle(target);
  auto from = std::make_shared<V>();
  auto core = std::make_shared<PropertyTween>(
      duration,
      [handle, channel, from] {
        if (T* t = handle.Get()) *from = channel.get(*t);
      },
      [handle, channel, from, shape](float e) {
        if (T* t = handle.Get()) channel.set(*t, shape(*from, e));
      });
  core->linked = true;
  if (target) core->link = target->gameObject();
  Register(core);
  return Tween(core);
}

template <class T, class V>
Tween MakeComponentTweenTo(T* target, Channel<T, V> channel, V to, float duration) {
  return MakeComponentTween(target, channel, duration, [to](V from, float e) { return Lerp(from, to, e); });
}

}  // namespace engine::detail
