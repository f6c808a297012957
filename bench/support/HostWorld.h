#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/HostSession.h"
#include "bench/support/BenchWorld.h"
#include "tests/fixtures/TempDir.h"

namespace bench {

// Where the host's data folders go: in memory where the machine has it, so the figures are the game's own work
// (the saves still write, flush and rename their files) and not the disk's wait for each flush.
inline std::filesystem::path InMemoryFolder() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  return std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
}

// The game as the host runs it: the shipped assets and settings, the simulated outside services, the fixed device
// clock of a reproducible run, one seed and frames held while an outside request is in flight (so every run plays
// the same frames), over a data folder of its own, in memory (fresh unless one is given, so a second world can start
// from the saves a first one left).
class HostWorld {
 public:
  explicit HostWorld(std::uint32_t seed = 1, const std::filesystem::path& dataDir = {})
      : session(Options(seed, dataDir.empty() ? ownDir.Path() : dataDir), FixedClockStart(),
                HostSession::OutsideRequests::Awaited) {}

  // Runs the start-up to the home screen; throws its cause when it fails.
  void StartUp() {
    std::string failure;
    if (!session.StartUp(failure)) throw std::runtime_error("start-up failed: " + failure);
  }

  const std::filesystem::path& OwnDataDir() const { return ownDir.Path(); }

 private:
  static HostOptions Options(std::uint32_t seed, const std::filesystem::path& dataDir) {
    HostOptions options;
    options.dataDir = dataDir.string();
    options.assetsDir = (std::filesystem::path(LB_SOURCE_DIR) / "assets").string();
    options.configFile = (std::filesystem::path(LB_SOURCE_DIR) / BuildSettings::DefaultFile).string();
    options.seed = seed;
    return options;
  }

  fixtures::TempDir ownDir{InMemoryFolder()};
  QuietLog log;

 public:
  HostSession session;
};

}  // namespace bench
