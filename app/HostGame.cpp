#include "app/HostGame.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/HostSession.h"
#include "core/Utilities/Constants/SceneName.h"

int RunHostGame(const HostOptions& options) {
  HostSession session(options);
  engine::Engine& engine = session.engine();

  const float dt = engine::Engine::kDefaultDelta;
  auto next = std::chrono::steady_clock::now();
  while (engine.time().unscaledTime < options.seconds) {
    const bool wasHome = session.AtHome();
    session.Step();
    if (!wasHome && session.AtHome())
      std::cout << "lanebattle: " << SceneName::HomeScene << " after " << engine.time().frameCount << " frames\n";
    if (!session.AtHome()) {
      if (std::string failure = session.StartupFailure(); !failure.empty()) {
        std::cerr << "lanebattle: start-up failed: " << failure << "\n";
        return 1;
      }
    }
    if (options.realtime) {
      next += std::chrono::microseconds(static_cast<long long>(dt * 1e6));
      std::this_thread::sleep_until(next);
    }
  }
  session.Quit();
  std::cout << "lanebattle: ran " << engine.time().frameCount << " frames\n";
  return 0;
}
