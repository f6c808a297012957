#pragma once
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Data/Records/FieldTable.h"
#include "core/Time/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

// Whether two saved values would give the same device text: floats bit for bit (0 and -0 are written apart), dates
// with their kind, containers and records member by member. Every kind of value a record saves has a rule here; a
// new kind fails to compile until it has one.
template <class V>
bool SameSaved(const V& a, const V& b);

namespace saved_detail {
template <class V>
struct Container : std::false_type {};
template <class V>
struct Container<std::optional<V>> : std::true_type {
  static bool Same(const std::optional<V>& a, const std::optional<V>& b) {
    return a.has_value() == b.has_value() && (!a || SameSaved(*a, *b));
  }
};
template <class V>
struct Container<std::vector<V>> : std::true_type {
  static bool Same(const std::vector<V>& a, const std::vector<V>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameSaved<V>(a[i], b[i])) return false;
    return true;
  }
};
template <class K, class V>
struct Container<engine::OrderedMap<K, V>> : std::true_type {
  static bool Same(const engine::OrderedMap<K, V>& a, const engine::OrderedMap<K, V>& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
      if (!(x->first == y->first) || !SameSaved(x->second, y->second)) return false;
    return true;
  }
};
}  // namespace saved_detail

template <class V>
bool SameSaved(const V& a, const V& b) {
  if constexpr (std::is_floating_point_v<V>) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
                       std::is_same_v<V, engine::Vector2Int>) {
    return a == b;
  } else if constexpr (std::is_same_v<V, DateTime>) {
    return a == b && a.Kind() == b.Kind();
  } else if constexpr (saved_detail::Container<V>::value) {
    return saved_detail::Container<V>::Same(a, b);
  } else {
    static_assert(HasFieldTable<V>, "a saved value kind without a comparison rule");
    bool same = true;
    ForEachField<V>([&](const auto& field) { same = same && SameSaved(field.Get(a), field.Get(b)); });
    return same;
  }
}

// The saved fields of a record as they were last written. Comparing a record with it is much cheaper than
// serialising the record, and it sees every change whichever way it was made (setters or direct writes to a
// member, a nested record or a map entry), since it compares the values themselves.
template <HasFieldTable T>
class SavedCopy {
 public:
  // False while nothing is held.
  bool Matches(const T& record) const { return values && MatchesAt(record, Indices()); }
  // Holds the record's fields now, copying only those that changed.
  void Take(const T& record) { TakeAt(record, Indices()); }
  void Clear() { values.reset(); }

 private:
  using Defs = decltype(T::Fields());
  using Indices = std::make_index_sequence<std::tuple_size_v<Defs>>;
  template <class D>
  struct ValuesOf;
  template <class... F>
  struct ValuesOf<std::tuple<F...>> {
    using type = std::tuple<std::remove_cvref_t<typename F::MemberType>...>;
  };

  template <std::size_t... I>
  bool MatchesAt(const T& record, std::index_sequence<I...>) const {
    const Defs defs = T::Fields();
    return (SameSaved(std::get<I>(defs).Get(record), std::get<I>(*values)) && ...);
  }
  template <std::size_t... I>
  void TakeAt(const T& record, std::index_sequence<I...>) {
    const Defs defs = T::Fields();
    if (!values) {
      values.emplace(std::get<I>(defs).Get(record)...);
      return;
    }
    auto take = [](const auto& now, auto& held) {
      if (!SameSaved(now, held)) held = now;
    };
    (take(std::get<I>(defs).Get(record), std::get<I>(*values)), ...);
  }

  std::optional<typename ValuesOf<Defs>::type> values;
};
