#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Per-engine owner of the running tweens (Engine::Current().Service<TweenManager>()). Advances every top-level tween
// in the Tweens stage, in creation order, by the frame's scaled or unscaled delta; sequences drive their own
// entries. Keeps a tween alive while it runs, so callers may drop their handles.
class TweenManager {
 public:
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> core);
  // Tweens still run by the manager itself (entries of sequences are counted with their sequence).
  std::size_t ActiveCount() const;

 private:
  void Tick();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

}  // namespace engine
