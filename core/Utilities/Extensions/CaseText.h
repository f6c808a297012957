#pragma once
#include <cctype>
#include <string>
#include <string_view>

// Character rules shared by the snake-case and placement-name formats.
struct CaseText {
  static char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
  static char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
  static bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
  static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
  // A new word starts at an upper-case letter, or at a digit from position 2 on that follows a non-digit.
  static bool StartsWord(std::string_view text, std::size_t i) {
    return IsUpper(text[i]) || (IsDigit(text[i]) && i >= 2 && !IsDigit(text[i - 1]));
  }
};
