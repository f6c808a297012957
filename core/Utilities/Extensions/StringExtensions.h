#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct StringExtensions {
  // "AdBoost" -> "ad_boost", "Hit1" -> "hit_1", "A1" -> "a1", "HP" -> "h_p"; empty stays empty.
  static std::string ToSnakeCase(std::string_view text);
  // The leading decimal digit of a positive number; 9 or less gives the value modulo 10.
  static std::int64_t GetFirstNumberElement(std::int64_t n);
};
