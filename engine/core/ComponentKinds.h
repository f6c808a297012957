#pragma once
#include <cstddef>
#include <typeinfo>

#include "engine/core/ComponentCast.h"

namespace engine {

// Which of the kinds Ts... the component `c` is, as bits in the order given (the first kind bit 0), remembered per
// dynamic type like ComponentCast: a walk that asks several kinds of every component it passes pays one look-up
// for each, and most components are none of them.
template <class... Ts, class C>
unsigned ComponentKinds(C* c) {
  static_assert(sizeof...(Ts) <= 32, "one bit per kind");
  thread_local detail::CastTable table;
  return static_cast<unsigned>(table.Offset(&typeid(*c), [c]() -> std::ptrdiff_t {
    unsigned bits = 0, bit = 1;
    ((bits |= dynamic_cast<Ts*>(c) ? bit : 0u, bit <<= 1), ...);
    return static_cast<std::ptrdiff_t>(bits);
  }));
}

}  // namespace engine
