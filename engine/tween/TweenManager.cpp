#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager::TweenManager() {
  Engine::Current().AddHook(Engine::Stage::Tweens, [this] { Tick(); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) { tweens.push_back(std::move(core)); }

void TweenManager::Tick() {
  const TimeState& time = Engine::Current().time();
  // Tweens made during this pass (by callbacks) are skipped by their birth frame and start next frame.
  for (std::size_t i = 0, n = tweens.size(); i < n; ++i) {
    auto core = tweens[i];
    if (core->inSequence || core->bornFrame == time.frameCount) continue;
    core->Advance(core->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  std::erase_if(tweens, [](const auto& c) { return c->inSequence || !c->IsActive(); });
}

std::size_t TweenManager::ActiveCount() const {
  return std::count_if(tweens.begin(), tweens.end(), [](const auto& c) { return !c->inSequence && c->IsActive(); });
}

namespace detail {
void Register(const std::shared_ptr<TweenCore>& core) { Engine::Current().Service<TweenManager>().Add(core); }
}  // namespace detail

}  // namespace engine
