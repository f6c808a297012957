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
  // The link is a callback on each parent, and a parent may live far longer than the link (a screen's token, the
  // game's): when the linked source's last holder lets go, its callbacks leave the parents, or every link ever
  // made would stay registered there.
  struct Links {
    CancellationToken a, b;
    std::uint64_t onA = 0, onB = 0;
  };
  auto links = std::make_shared<Links>(Links{a, b});
  CancellationSource linked;
  linked.state = std::shared_ptr<detail::CancelState>(new detail::CancelState(), [links](detail::CancelState* s) {
    links->a.Unregister(links->onA);
    links->b.Unregister(links->onB);
    delete s;
  });
  std::weak_ptr<detail::CancelState> weak = linked.state;
  auto cancel = [weak] {
    if (auto s = weak.lock()) {
      CancellationSource tmp;
      tmp.state = s;
      tmp.Cancel();
    }
  };
  links->onA = a.Register(cancel);
  links->onB = b.Register(cancel);
  return linked;
}

}  // namespace engine
