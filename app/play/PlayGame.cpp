#include "app/play/PlayGame.h"

#include <chrono>
#include <iostream>

#include "app/HostSession.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayConsole.h"

int RunPlay(const HostOptions& options, CommandReader& reader, std::ostream& out) {
  // Waits pass in game time, and the device clock with them, as if the player had waited.
  HostSession session(options, std::chrono::system_clock::now());
  if (std::string failure; !session.StartUp(failure)) {
    std::cerr << "lanebattle: start-up failed: " << failure << "\n";
    return 1;
  }
  PlayConsole console(session, out);
  console.Print();
  while (auto line = reader.Next())
    if (!console.Run(*line)) break;
  return session.Quit();
}
