#include <iostream>

#include "app/HostGame.h"
#include "app/HostOptions.h"

// Headless host: parses the command line and runs the game for the requested game time.
int main(int argc, char** argv) {
  auto parsed = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "lanebattle: " << parsed.error << "\n" << HostUsage();
    return 2;
  }
  const HostOptions& options = *parsed.options;
  if (options.help) {
    std::cout << HostUsage();
    return 0;
  }
  if (auto error = ValidateHostOptions(options); !error.empty()) {
    std::cerr << "lanebattle: " << error << "\n";
    return 2;
  }

  return RunHostGame(options);
}
