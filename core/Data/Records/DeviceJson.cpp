/*
 * Widens a float through its shortest text, so 0.1f becomes the double 0.1.
 */
#include "core/Data/Records/DeviceJson.h"

#include <cstdlib>

double FloatToJsonNumber(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
  *end = '\0';
  return std::strtod(text, nullptr);
}
