#pragma once
#include <any>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

// The value an opener hands to a screen or popup: nothing, or any copyable value (a flag, an id, a list of ids,
// a record). "No data" is told apart from every value, including 0 and false.
class SceneData {
 public:
  SceneData() = default;
  SceneData(std::nullptr_t) {}  // a null opener argument means no data, as a null object would
  template <class T>
    requires(!std::same_as<std::decay_t<T>, SceneData> && !std::same_as<std::decay_t<T>, std::nullptr_t>)
  SceneData(T&& value) : value(std::forward<T>(value)) {}

  static SceneData None() { return {}; }

  bool HasValue() const { return value.has_value(); }
  const std::type_info& Type() const { return value.type(); }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }
  // The value when it is a T, else null (no data, or data of another type).
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&value);
  }
  template <class T>
  T ValueOr(T fallback) const {
    const T* v = As<T>();
    return v ? *v : fallback;
  }

 private:
  std::any value;
};

}  // namespace engine
