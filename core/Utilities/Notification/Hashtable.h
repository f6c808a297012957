#pragma once
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/OrderedMap.h"

// The table of values posted with a hub subject. Values keep their exact type: reading a missing key, or a value
// stored with another type, gives the default. Texts are always stored as std::string.
class Hashtable {
 public:
  class Value {
   public:
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>) Value(T v) : value(Normalize(std::move(v))) {}
    const std::any& Get() const { return value; }

   private:
    template <class T>
    static std::any Normalize(T v) {
      if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>)
        return std::string(std::string_view(v));
      else
        return std::any(std::move(v));
    }
    std::any value;
  };

  Hashtable() = default;
  Hashtable(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (auto& [key, value] : entries) Set(key, value);
  }

  void Set(std::string_view key, Value value) { values.Set(std::string(key), value.Get()); }
  bool ContainsKey(std::string_view key) const { return values.Contains(std::string(key)); }
  std::size_t Count() const { return values.size(); }

  // Null when the key is missing or holds another type.
  template <class T>
  const T* TryGet(std::string_view key) const {
    const std::any* v = values.Find(std::string(key));
    return v ? std::any_cast<T>(v) : nullptr;
  }
  template <class T>
  T Get(std::string_view key, T fallback = T{}) const {
    const T* v = TryGet<T>(key);
    return v ? *v : fallback;
  }

 private:
  engine::OrderedMap<std::string, std::any> values;
};
