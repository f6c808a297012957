/*
 * Steps one HostSession until the engine's unscaled time reaches the requested seconds, looking
 * for a start-up failure before the first frame and after each one, then closes it with Quit.
 */
#include "app/HostGame.h"

#include <iostream>
#include <string>

#include "app/HostSession.h"
#include "core/Utilities/Constants/SceneName.h"

int RunHostGame(const HostOptions& options) {
  HostSession session(options);
  engine::Engine& engine = session.engine();

  auto failed = [&] {
    std::string failure = session.AtHome() ? "" : session.StartupFailure();
    if (!failure.empty()) std::cerr << "lanebattle: start-up failed: " << failure << "\n";
    return !failure.empty();
  };
  if (failed()) return 1;  // an unreadable settings file fails before the first frame
  while (engine.time().unscaledTime < options.seconds) {
    // Read before the step, so the line is printed only on the frame that reaches the home screen.
    const bool wasHome = session.AtHome();
    session.Step();
    if (!wasHome && session.AtHome())
      std::cout << "lanebattle: " << SceneName::HomeScene << " after " << engine.time().frameCount << " frames\n";
    if (failed()) return 1;
  }
  // A failed start-up returns 1 before this point, without calling Quit.
  int status = session.Quit();
  std::cout << "lanebattle: ran " << engine.time().frameCount << " frames\n";
  return status;
}
