/*
 * Keeps a material's properties in two maps, one for floats and one for colours. Declaring inserts
 * a name, while setting and getting only look it up.
 */
#include "engine/anim/Material.h"

namespace engine {

Material& Material::DeclareFloat(const std::string& property, float value) {
  // A name has one type at a time: declaring it again as the other type drops the old value.
  colors.erase(property);
  floats[property] = value;
  return *this;
}

Material& Material::DeclareColor(const std::string& property, Color value) {
  floats.erase(property);
  colors[property] = value;
  return *this;
}

bool Material::HasProperty(const std::string& property) const {
  return floats.contains(property) || colors.contains(property);
}

void Material::SetFloat(const std::string& property, float value) {
  // Uses find because operator[] would insert the name and so declare it.
  if (auto it = floats.find(property); it != floats.end()) it->second = value;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats.find(property);
  return it != floats.end() ? it->second : 0.0f;
}

void Material::SetColor(const std::string& property, Color value) {
  if (auto it = colors.find(property); it != colors.end()) it->second = value;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors.find(property);
  return it != colors.end() ? it->second : Color::clear();
}

}  // namespace engine
