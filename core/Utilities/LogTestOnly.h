#pragma once
#include <string_view>

// A logger that writes nothing; calls to it may stay in the code.
struct LogTestOnly {
  static void LogInfo(std::string_view) {}
  static void LogWarning(std::string_view) {}
  static void LogError(std::string_view) {}
};
