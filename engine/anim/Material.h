#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A renderer's material: named float and colour properties. Only properties its shader declares exist; writing
// one it lacks changes nothing, reading one gives 0 (a float) or clear (a colour).
class Material {
 public:
  explicit Material(std::string name = "") : name(std::move(name)) {}

  std::string name;

  // Declares what the shader offers, with the starting values.
  Material& DeclareFloat(const std::string& property, float value = 0);
  Material& DeclareColor(const std::string& property, Color value = Color::black());

  bool HasProperty(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property) const;
  void SetColor(const std::string& property, Color value);
  Color GetColor(const std::string& property) const;

 private:
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
};

}  // namespace engine
