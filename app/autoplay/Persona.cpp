/*
 * Holds one name table, read forwards by name and searched by value, giving an empty string when
 * nothing matches.
 */
#include "app/autoplay/Persona.h"

const std::map<std::string, Persona>& PersonaNames() {
  static const std::map<std::string, Persona> names{
      {"free", Persona::Free}, {"ads", Persona::Ads}, {"spender", Persona::Spender}};
  return names;
}

std::string NameOf(Persona persona) {
  for (const auto& [name, p] : PersonaNames())
    if (p == persona) return name;
  return {};
}
