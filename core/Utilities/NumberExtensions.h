#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Utilities/TextFormat.h"

// Number texts of the boost and price displays: en-US digits with "." as currency group and decimal separator and
// no currency symbol, so "C0" of 12345 reads 12.345.
struct NumberExtensions {
  static const NumberFormatInfo& Format();

  static std::string SimpleFormat(int value, std::string_view format);
  static std::string SimpleFormat(std::int64_t value, std::string_view format);
  static std::string SimpleFormat(float value, std::string_view format);
  static std::string SimpleFormat(double value, std::string_view format);

  // Below a million "C0"; below a billion millions with "C2" and "M"; above, billions with "C2" and "B".
  static std::string GetFormatNumber(std::int64_t number);
  static std::string GetFormatNumber(double number);
};
