#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

// Per target type T: for each dynamic type met so far, where its T lies in the object, or that it has none. Open
// addressing on the type's identity; the table doubles at half full.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  template <class Compute>
  std::ptrdiff_t Offset(const std::type_info* type, Compute&& compute) {
    if (entries.empty()) entries.resize(64);
    for (std::size_t i = Slot(type);; i = (i + 1) & (entries.size() - 1)) {
      if (entries[i].type == type) return entries[i].offset;
      if (entries[i].type) continue;
      const std::ptrdiff_t offset = compute();
      entries[i] = {type, offset};
      if (++used * 2 > entries.size()) Grow();
      return offset;
    }
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  std::size_t Slot(const std::type_info* type) const {
    return ((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 40) & (entries.size() - 1);
  }
  void Grow() {
    std::vector<Entry> old(entries.size() * 2);
    old.swap(entries);
    for (const Entry& e : old)
      if (e.type) {
        std::size_t i = Slot(e.type);
        while (entries[i].type) i = (i + 1) & (entries.size() - 1);
        entries[i] = e;
      }
  }
  std::vector<Entry> entries;
  std::size_t used = 0;
};

}  // namespace detail

// dynamic_cast<T*>(c), remembered per dynamic type. A failing dynamic_cast compares type names at each level of the
// class tree, and the scans for a kind of component (GetComponent, FindObjectOfType, a screen singleton's look-up,
// the hit test) ask it of every component they pass; for one dynamic type the answer, and the place of T in the
// object, never change.
template <class T, class C>
T* ComponentCast(C* c) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<C>>) {
    return c;
  } else {
    if (!c) return nullptr;
    thread_local detail::CastTable table;
    const std::ptrdiff_t offset = table.Offset(&typeid(*c), [c]() -> std::ptrdiff_t {
      T* t = dynamic_cast<T*>(c);
      return t ? reinterpret_cast<const volatile char*>(t) - reinterpret_cast<const volatile char*>(c)
               : detail::CastTable::kNone;
    });
    if (offset == detail::CastTable::kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(c) + static_cast<std::uintptr_t>(offset));
  }
}

}  // namespace engine
