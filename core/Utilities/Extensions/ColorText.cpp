/*
 * Converts between colour text and float channels. Parsing reads each pair of hex digits as a byte
 * and divides it by 255; writing clamps each channel, scales it back to a byte and prints two
 * digits.
 */
#include "core/Utilities/Extensions/ColorText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/Utilities/TextFormat.h"

engine::Color ColorText::FromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
    throw std::invalid_argument("bad colour text \"" + std::string(hex) + "\"");
  // Alpha starts at 1, so six-digit text gives an opaque colour.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
    unsigned value = 0;
    const char* first = hex.data() + 1 + k * 2;
    auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at the first non-hex character, so the end check rejects a pair such as
    // "1G" instead of reading it as 1.
    if (ec != std::errc() || end != first + 2)
      throw std::invalid_argument("bad colour text \"" + std::string(hex) + "\"");
    channels[k] = static_cast<float>(value) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

int ColorText::ChannelToByte(float value) { return static_cast<int>(std::nearbyint(value * 255.0f)); }

std::string ColorText::ToHtmlRGBA(const engine::Color& c) {
  std::string out;
  for (float channel : {c.r, c.g, c.b, c.a})
    out += FormatArg(ChannelToByte(std::clamp(channel, 0.0f, 1.0f))).ToString("X2");
  return out;
}
