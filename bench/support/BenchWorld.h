#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "rules/GameData/ConfigDataManager.h"
#include "tests/fixtures/TempDir.h"

namespace bench {

// A smoke run (LB_BENCH_SMOKE set, as the tests run every benchmark program once) takes the smallest sizes: it
// shows that the programs still run, not what they measure.
inline bool SmokeRun() { return std::getenv("LB_BENCH_SMOKE") != nullptr; }

// Runs the table start-up over the shipped assets, stepping frames until it is done; throws what it threw.
inline void LoadShippedTables(engine::Engine& engine) {
  auto tables = ConfigDataManager::Instance()->InitAsync();
  engine.StepUntil([&] { return tables.IsCompleted(); });
  tables.Result();
}

// Drops the ordinary log lines and warnings while alive, so the output holds the figures; errors still show.
class QuietLog {
 public:
  QuietLog()
      : previous(engine::Debug::SetSink([](engine::LogType type, std::string_view message) {
          if (type == engine::LogType::Error || type == engine::LogType::Exception) std::cerr << message << "\n";
        })) {}
  ~QuietLog() { engine::Debug::SetSink(previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::Debug::Sink previous;
};

// What every benchmark runs in: an engine with a fixed clock, the shipped settings (the real save cipher key)
// and, unless told otherwise, the shipped design tables loaded; a fresh data folder removed at the end.
class World {
 public:
  explicit World(bool loadTables = true) {
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) +
                                           std::chrono::hours(12));
    BuildSettings::SetFile(std::filesystem::path(LB_SOURCE_DIR) / BuildSettings::DefaultFile);
    RijndaelCryptoAlgorithm::ResetKey();
    engine::Application::Current().persistentDataPath = dataDir.Path().string();
    if (loadTables) LoadShippedTables(engine);
  }

  engine::Engine engine;
  fixtures::TempDir dataDir;
  QuietLog log;
};

}  // namespace bench
