#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Specialise for an enumeration to give its members' names:
//   template <> struct EnumNames<Rarity> { static constexpr std::array<std::pair<Rarity, std::string_view>, 4>
//   values{{{Rarity::Grey, "Grey"}, ...}}; };
template <class E>
struct EnumNames;

// The member's name; the number in decimal for a value with no name.
template <class E>
std::string EnumToString(E value) {
  for (auto& [v, name] : EnumNames<E>::values)
    if (v == value) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromString(std::string_view text) {
  for (auto& [v, name] : EnumNames<E>::values)
    if (name == text) return v;
  return std::nullopt;
}

template <class E>
bool EnumIsDefined(E value) {
  for (auto& [v, name] : EnumNames<E>::values)
    if (v == value) return true;
  return false;
}

}  // namespace engine
