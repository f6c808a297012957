#include <chrono>
#include <iostream>
#include <thread>

#include "app/HostOptions.h"
#include "engine/core/Engine.h"

// Headless host: builds the engine and steps it at 1/60 s for the requested game time.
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

  engine::Engine engine;
  engine::Random::InitState(options.seed);
  const float dt = engine::Engine::kDefaultDelta;
  auto next = std::chrono::steady_clock::now();
  while (engine.time().time < options.seconds) {
    engine.Step(dt);
    if (options.realtime) {
      next += std::chrono::microseconds(static_cast<long long>(dt * 1e6));
      std::this_thread::sleep_until(next);
    }
  }
  std::cout << "lanebattle: ran " << engine.time().frameCount << " frames\n";
  return 0;
}
