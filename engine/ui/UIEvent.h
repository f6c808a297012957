#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A widget's listener list (click, value changed). Listeners run in the order they were added, over a snapshot
// taken when the event fires: one removed during the call still runs this time, one added runs from the next time.
// A listener is removed by the id AddListener returned, or together with all others of the same owner.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Listener fn, const void* owner = nullptr) {
    ListenerId id = nextId++;
    entries.push_back({id, owner, std::move(fn)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveListenersOf(const void* owner) {
    if (owner) std::erase_if(entries, [owner](const Entry& e) { return e.owner == owner; });
  }
  void RemoveAllListeners() { entries.clear(); }
  int ListenerCount() const { return static_cast<int>(entries.size()); }

  void Invoke(Args... args) const {
    auto snapshot = entries;
    for (auto& e : snapshot)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    const void* owner;
    Listener fn;
  };
  std::vector<Entry> entries;
  ListenerId nextId = 1;
};

}  // namespace engine
