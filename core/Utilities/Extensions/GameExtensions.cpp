/*
 * Builds the game's text forms of names and colours, makes weighted random picks and turns vectors
 * about the vertical axis. The text methods work on a copy, character by character, through the
 * CaseText helpers, and colour channels become hex digits by way of ColorText.
 */
#include "core/Utilities/Extensions/GameExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/Utilities/Extensions/CaseText.h"
#include "core/Utilities/Extensions/ColorText.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Random.h"

std::string GameExtensions::ToIronSourcePlacementFormat(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0) {
      out += CaseText::Upper(text[i]);
    } else if (CaseText::StartsWord(text, i)) {
      // The word's first character is copied as it stands; only the very first character of the
      // text is forced to upper case.
      out += '_';
      out += text[i];
    } else {
      out += CaseText::Lower(text[i]);
    }
  }
  return out;
}

std::string GameExtensions::ToLowercaseFormat(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), CaseText::Lower);
  return out;
}

std::string GameExtensions::ToUppercaseFormat(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), CaseText::Upper);
  return out;
}

std::string GameExtensions::ToUIFormat(std::string_view text) {
  std::string out = ToLowercaseFormat(text);
  // The guard is needed because empty text has no first character to raise.
  if (!out.empty()) out[0] = CaseText::Upper(out[0]);
  return out;
}

std::string GameExtensions::ToColorString(std::string_view textInfo, const engine::Color& color) {
  return "<color=#" + ColorText::ToHtmlRGBA(color) + ">" + std::string(textInfo) + "</color>";
}

std::string GameExtensions::DecToHex(int value) { return FormatArg(value).ToString("X2"); }

std::string GameExtensions::FloatNormalizedToHext(float value) { return DecToHex(ColorText::ChannelToByte(value)); }

std::string GameExtensions::GetStringFromColor(const engine::Color& c) {
  return "#" + FloatNormalizedToHext(c.r) + FloatNormalizedToHext(c.g) + FloatNormalizedToHext(c.b);
}

int GameExtensions::ChooseRandomItem(const std::vector<float>& itemRatios) {
  float total = 0;
  for (float r : itemRatios) total += r;
  // The engine's float draw includes 1; the draw must stay below it.
  float r = std::min(engine::Random::Range(0.0f, 1.0f), std::nextafter(1.0f, 0.0f));
  float running = 0;
  // Walks the cumulative shares until one exceeds the draw. Ratios {1, 3} give the bounds 0.25 and
  // 1, so a draw of 0.1 picks index 0 and a draw of 0.25 picks index 1. If all ratios are zero the
  // division gives NaN, no comparison holds and the result is -1.
  for (std::size_t k = 0; k < itemRatios.size(); ++k) {
    running += itemRatios[k] / total;
    if (r < running) return static_cast<int>(k);
  }
  return -1;
}

engine::Vector3 GameExtensions::ChangeDirection(engine::Vector3 origin, engine::Vector3 direction) {
  const engine::Vector3 forward{0, 0, 1};
  float denominator = std::sqrt((direction.x * direction.x + direction.y * direction.y + direction.z * direction.z) *
                                (forward.x * forward.x + forward.y * forward.y + forward.z * forward.z));
  float theta = 0;
  // A direction of almost no length has no usable angle; theta stays 0 and origin comes back
  // unturned.
  if (denominator >= 1e-15f) {
    float dot = direction.x * forward.x + direction.y * forward.y + direction.z * forward.z;
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    theta = std::acos(std::clamp(dot / denominator, -1.0f, 1.0f));
  }
  float c = std::cos(theta), s = std::sin(theta);
  // acos gives an angle from 0 to pi without a side, so the sign of direction.x chooses the turn.
  // Origin (0, 0, 1) with direction (1, 0, 0) turns 90 degrees to (1, 0, 0); with (-1, 0, 0) it
  // goes to (-1, 0, 0).
  if (direction.x >= 0) return {origin.x * c + origin.z * s, origin.y, origin.z * c - origin.x * s};
  return {origin.x * c - origin.z * s, origin.y, origin.z * c + origin.x * s};
}
