#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Utilities/Extensions/StringExtensions.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

// Text, colour, map and random helpers shared by the game.
struct GameExtensions {
  static std::string ToTrackingFormat(std::string_view text) { return StringExtensions::ToSnakeCase(text); }
  // "DoubleCoin" -> "Double_Coin", "revive2" -> "Revive_2".
  static std::string ToIronSourcePlacementFormat(std::string_view text);
  static std::string ToLowercaseFormat(std::string_view text);
  static std::string ToUppercaseFormat(std::string_view text);
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToTrackingFormat(E value) { return ToTrackingFormat(engine::EnumToString(value)); }
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToIronSourcePlacementFormat(E value) {
    return ToIronSourcePlacementFormat(engine::EnumToString(value));
  }
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToLowercaseFormat(E value) { return ToLowercaseFormat(engine::EnumToString(value)); }
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToUppercaseFormat(E value) { return ToUppercaseFormat(engine::EnumToString(value)); }
  // First character upper case, the rest lower case.
  static std::string ToUIFormat(std::string_view text);

  // Rich text: "<color=#RRGGBBAA>text</color>".
  static std::string ToColorString(std::string_view textInfo, const engine::Color& color);
  static std::string DecToHex(int value);
  static std::string FloatNormalizedToHext(float value);
  // "#RRGGBB", no alpha.
  static std::string GetStringFromColor(const engine::Color& c);

  // Removes the key, then adds it again with the value. The platform's dictionary puts the re-added entry back
  // into the slot the removal freed, so the key keeps its place in the order; so does this.
  template <class K, class V>
  static void Replace(engine::OrderedMap<K, V>& map, const K& key, V value) {
    map.Set(key, std::move(value));
  }

  // Index drawn with weights proportional to the ratios; -1 when no ratio is positive.
  static int ChooseRandomItem(const std::vector<float>& itemRatios);
  // Rotates origin about the vertical axis by the angle between direction and the forward axis.
  static engine::Vector3 ChangeDirection(engine::Vector3 origin, engine::Vector3 direction);
};
