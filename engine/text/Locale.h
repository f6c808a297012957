#pragma once
#include <string>

namespace engine {

// One language the game offers.
struct Locale {
  std::string code;        // "en", "zh-Hans": names the locale's string table assets
  std::string name;        // display name, "English (en)"; also the locale's text form
  std::string nativeName;  // the language's own name, "English"; empty when unknown

  bool operator==(const Locale&) const = default;
};

}  // namespace engine
