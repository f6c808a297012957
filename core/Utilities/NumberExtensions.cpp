/*
 * Formats numbers for display with one shared number format, shortening large amounts to millions
 * or billions. GetFormatNumber picks the range and divides, then SimpleFormat applies the shared
 * format, and the unit letter is appended last.
 */
#include "core/Utilities/NumberExtensions.h"

// Built once, on first use; later changes to the current format have no effect here. Only the
// currency fields are replaced, the others stay as Current() gave them.
const NumberFormatInfo& NumberExtensions::Format() {
  static const NumberFormatInfo info = [] {
    NumberFormatInfo f = NumberFormatInfo::Current();
    f.currencyDecimalSeparator = ".";
    f.currencyGroupSeparator = ".";
    f.currencySymbol = "";
    return f;
  }();
  return info;
}

std::string NumberExtensions::SimpleFormat(int value, std::string_view format) {
  return FormatArg(value).ToString(format, Format());
}
std::string NumberExtensions::SimpleFormat(std::int64_t value, std::string_view format) {
  return FormatArg(value).ToString(format, Format());
}
std::string NumberExtensions::SimpleFormat(float value, std::string_view format) {
  return FormatArg(value).ToString(format, Format());
}
std::string NumberExtensions::SimpleFormat(double value, std::string_view format) {
  return FormatArg(value).ToString(format, Format());
}

// The millions and billions are computed in single precision, as the displays always did.
std::string NumberExtensions::GetFormatNumber(std::int64_t number) {
  // Negative amounts of any size also end here and are written in full. 999999 reads "999.999",
  // 1000000 reads "1.00M" and 2500000000 reads "2.50B".
  if (number < 1000000) return SimpleFormat(number, "C0");
  if (number < 1000000000) return SimpleFormat(static_cast<float>(number) / 1000000.0f, "C2") + "M";
  return SimpleFormat(static_cast<float>(number) / 1000000000.0f, "C2") + "B";
}

std::string NumberExtensions::GetFormatNumber(double number) {
  if (number < 1000000) return SimpleFormat(number, "C0");
  if (number < 1000000000) return SimpleFormat(number / 1000000.0, "C2") + "M";
  return SimpleFormat(number / 1000000000.0, "C2") + "B";
}
