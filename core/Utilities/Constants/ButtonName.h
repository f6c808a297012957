#pragma once
#include <string_view>

// Sprite names of the coloured button backgrounds in the button atlas.
struct ButtonName {
  static constexpr std::string_view YELLOW_BUTTON = "sprite-ui-btn-yellow";
  static constexpr std::string_view BLUE_BUTTON = "sprite-ui-btn-blue";
  static constexpr std::string_view GREY_BUTTON = "sprite-ui-btn-grey";
  static constexpr std::string_view BLACK_BUTTON = "sprite-ui-btn-black";
  static constexpr std::string_view GREEN_BUTTON = "sprite-ui-btn-green";
};
