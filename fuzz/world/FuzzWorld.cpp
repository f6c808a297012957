#include "fuzz/world/FuzzWorld.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/device/DeviceClock.h"
#include "rules/GameData/ConfigDataManager.h"

engine::Engine& FuzzWorld() {
  static engine::Engine* world = [] {
    // The game's log lines are its expected answer to bad input; only a crash is a finding.
    engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    auto* engine = new engine::Engine();
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) +
                                           std::chrono::hours(12));
    auto tables = ConfigDataManager::Instance()->InitAsync();
    if (!engine->StepUntil([&] { return tables.IsCompleted(); })) throw std::runtime_error("tables never loaded");
    tables.Result();
    return engine;
  }();
  return *world;
}
