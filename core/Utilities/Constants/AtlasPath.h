#pragma once
#include <string_view>

// Sprite atlases of the built-in resources folder.
struct AtlasPath {
  static constexpr std::string_view BUTTON_ATLAS = "Atlas/button_icon";
  static constexpr std::string_view RESOURCE_ATLAS = "Atlas/resource_icon";
};
