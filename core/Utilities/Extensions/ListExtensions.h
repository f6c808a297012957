#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Random picks and shuffles over the engine's one random source.
struct ListExtensions {
  template <class T>
  static const T& GetRandomFromList(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
  }
  // Fisher-Yates from the back; fewer than two elements stay as they are.
  template <class Container>
  static void Shuffle(Container& items) {
    for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
      int k = engine::Random::Range(0, n);
      std::swap(items[k], items[n - 1]);
    }
  }
};
