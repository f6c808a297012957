#include "app/HostGame.h"

#include <iostream>
#include <string>

#include "app/HostSession.h"
#include "core/Utilities/Constants/SceneName.h"

int RunHostGame(const HostOptions& options) {
  HostSession session(options);
  engine::Engine& engine = session.engine();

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
  }
  int status = session.Quit();
  std::cout << "lanebattle: ran " << engine.time().frameCount << " frames\n";
  return status;
}
