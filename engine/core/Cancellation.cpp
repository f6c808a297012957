#include "engine/core/Cancellation.h"

#include <vector>

namespace engine {

std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
  if (!state) return 0;
  if (state->cancelled) {
    fn();
    return 0;
  }
  auto id = state->nextId++;
  state->callbacks.emplace(id, std::move(fn));
  return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
  if (state) state->callbacks.erase(id);
}

void CancellationSource::Cancel() {
  if (state->cancelled) return;
  state->cancelled = true;
  auto callbacks = std::move(state->callbacks);
  state->callbacks.clear();
  for (auto& [id, fn] : callbacks) fn();
}

CancellationSource CancellationSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
  CancellationSource linked;
  std::weak_ptr<detail::CancelState> weak = linked.state;
  auto cancel = [weak] {
    if (auto s = weak.lock()) {
      CancellationSource tmp;
      tmp.state = s;
      tmp.Cancel();
    }
  };
  a.Register(cancel);
  b.Register(cancel);
  return linked;
}

}  // namespace engine
