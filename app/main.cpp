/*
 * Turns the arguments into one sub-command and returns its result as the process's exit status.
 * Parsing comes first, then the check of the host options, and only then does a command start.
 * Messages about bad options or an unreadable script go to the error stream with status 2.
 */
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HostGame.h"
#include "app/autoplay/AutoplayGame.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayGame.h"
#include "app/simulate/Simulation.h"

// Headless host: parses the command line and runs the sub-command it names.
int main(int argc, char** argv) {
  auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // No command line with status 0 means the message is the answer asked for, so it goes to
  // standard output without the program's prefix; any other status makes it an error.
  if (!parsed.line) {
    (parsed.status == 0 ? std::cout : std::cerr)
        << (parsed.status == 0 ? "" : "lanebattle: ") << parsed.message << "\n";
    return parsed.status;
  }
  const CommandLine& line = *parsed.line;
  // A balance run's workers each have their own temporary data folder.
  const bool usesDataDir = line.command != HostCommand::Simulate && line.command != HostCommand::Merge &&
                           line.command != HostCommand::Compare;
  // The check is told whether the command uses the data folder; Simulate, Merge and Compare do
  // not.
  if (auto error = ValidateHostOptions(line.host, usesDataDir); !error.empty()) {
    std::cerr << "lanebattle: " << error << "\n";
    return 2;
  }
  switch (line.command) {
    case HostCommand::Idle:
      return RunHostGame(line.host);
    case HostCommand::Play: {
      std::string error;
      auto reader = OpenCommandReader(line.play.script, std::cout, error);
      if (!reader) {
        std::cerr << "lanebattle: " << error << "\n";
        return 2;
      }
      return RunPlay(line.host, line.play, *reader, std::cout);
    }
    case HostCommand::Autoplay:
      return RunAutoplay(line.host, line.autoplay, std::cout);
    // The /proc/self/exe link gives the running binary's path however the program was started.
    case HostCommand::Simulate:
      // The workers are this same program.
      return RunSimulate(line.host, line.simulate, std::filesystem::read_symlink("/proc/self/exe").string());
    case HostCommand::Merge:
      return RunMerge(line.merge);
    case HostCommand::Compare:
      return RunCompare(line.compare);
  }
  return 2;
}
