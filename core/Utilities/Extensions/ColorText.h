#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// Colours as the texts of rich text and design data ("#RRGGBB" or "#RRGGBBAA").
struct ColorText {
  // Throws std::invalid_argument for anything but '#' followed by six or eight hex digits.
  static engine::Color FromHex(std::string_view hex);
  // A channel in 0..1 as a byte, rounded half to even; the value is not clamped.
  static int ChannelToByte(float value);
  // Eight upper-case hex digits RRGGBBAA, channels clamped to 0..1.
  static std::string ToHtmlRGBA(const engine::Color& c);
};
