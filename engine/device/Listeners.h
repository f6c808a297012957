#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

using ListenerId = std::uint64_t;

// Callbacks for one kind of event. Each registration returns an id that removes it again. A listener may add or
// remove listeners while the event runs; one that throws is logged and the rest still run.
template <class... Args>
class ListenerList {
 public:
  ListenerId Add(std::function<void(Args...)> fn) {
    entries.push_back({nextId, std::move(fn)});
    return nextId++;
  }
  bool Remove(ListenerId id) {
    return std::erase_if(entries, [id](const Entry& e) { return e.id == id; }) != 0;
  }
  std::size_t Count() const { return entries.size(); }

  void Raise(Args... args) {
    std::vector<Entry> snapshot = entries;
    for (auto& e : snapshot) {
      if (!Contains(e.id)) continue;  // removed by an earlier listener of this event
      try {
        e.fn(args...);
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::function<void(Args...)> fn;
  };
  bool Contains(ListenerId id) const {
    for (auto& e : entries)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> entries;
  ListenerId nextId = 1;
};

}  // namespace engine
