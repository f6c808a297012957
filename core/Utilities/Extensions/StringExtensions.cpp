/*
 * Splits names into lower-case words joined by underscores, and finds a number's leading digit by
 * repeated division.
 */
#include "core/Utilities/Extensions/StringExtensions.h"

#include "core/Utilities/Extensions/CaseText.h"

std::string StringExtensions::ToSnakeCase(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && CaseText::StartsWord(text, i)) out += '_';
    out += CaseText::Lower(text[i]);
  }
  return out;
}

std::int64_t StringExtensions::GetFirstNumberElement(std::int64_t n) {
  // The remainder keeps the sign, so -25 gives -5.
  if (n <= 9) return n % 10;
  while (n > 9) n /= 10;
  return n;
}
