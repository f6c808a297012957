/*
 * Turns text into an enum member by a linear search of the engine's name table for that type. The
 * throwing form is built on the non-throwing one.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Utilities/Extensions/CaseText.h"
#include "engine/core/EnumNames.h"

struct EnumExtensions {
  // The member with that name, case ignored.
  template <class T>
  static bool TryParseEnum(std::string_view name, T& out) {
    for (auto& [value, member] : engine::EnumNames<T>::values) {
      // Equal lengths let one index walk both names and keep a mere prefix from matching.
      if (member.size() != name.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < name.size() && same; ++k)
        same = CaseText::Lower(member[k]) == CaseText::Lower(name[k]);
      if (same) {
        out = value;
        return true;
      }
    }
    // Reached without a match, with out left as the caller set it.
    return false;
  }
  // Throws std::invalid_argument for an unknown name.
  template <class T>
  static T ParseEnum(std::string_view name) {
    T out{};
    if (!TryParseEnum(name, out)) throw std::invalid_argument("unknown enum name \"" + std::string(name) + "\"");
    return out;
  }
};
