#include "app/play/PlayGame.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/HostSession.h"
#include "app/play/CommandReader.h"
#include "app/play/LogFile.h"
#include "app/play/PlayConsole.h"

int RunPlay(const HostOptions& options, const PlayOptions& play, CommandReader& reader, std::ostream& out) {
  std::unique_ptr<LogFile> log;
  if (!play.logToStderr) {
    log = std::make_unique<LogFile>((std::filesystem::path(options.dataDir) / LogFile::FileName).string());
    if (!log->Failure().empty())
      std::cerr << "lanebattle: the log stays on the error output: " << log->Failure() << "\n";
  }
  // A person answers purchases on the store's own sheet unless the command line answers them.
  HostOptions withSheet = options;
  withSheet.sdk.SheetUnlessAnswered();
  // Waits pass in game time, and the device clock with them, as if the player had waited.
  HostSession session(withSheet, std::chrono::system_clock::now());
  if (std::string failure; !session.StartUp(failure)) {
    std::cerr << "lanebattle: start-up failed: " << failure << "\n";
    return 1;
  }
  PlayConsole console(session, out);
  console.Settle();
  console.Print();
  while (auto line = reader.Next())
    if (!console.Run(*line)) break;
  const int status = session.Quit();
  if (!reader.Failure().empty()) {
    std::cerr << "lanebattle: the input stopped: " << reader.Failure() << "\n";
    return status != 0 ? status : 1;
  }
  return status;
}
