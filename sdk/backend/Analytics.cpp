/*
 * Records events in memory and, when a path is set, writes each one to disk as it arrives. After
 * the first failed write, memory holds the only copy of new events.
 */
#include "sdk/backend/Analytics.h"

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"

namespace sdk {

SimAnalytics::SimAnalytics(std::filesystem::path eventFile) : file(std::move(eventFile)) {}

void SimAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!collectionEnabled) return;
  events.push_back({name, parameters});
  Append(events.back());
  // Waiting for 2048 events and cutting back to 1024 spreads the cost of the erase over 1024
  // calls. The new event is already in the file by now, and after a failed write nothing is
  // trimmed.
  if (!file.empty() && !fileFailed && events.size() >= 2 * kKeptWithFile)
    events.erase(events.begin(), events.end() - kKeptWithFile);
}

void SimAnalytics::Append(const AnalyticsEvent& event) {
  if (file.empty() || fileFailed) return;
  engine::json::Json line = {{"event", event.name}, {"parameters", engine::json::Json::object()}};
  for (const auto& p : event.parameters) std::visit([&](const auto& v) { line["parameters"][p.name] = v; }, p.value);
  try {
    engine::File::AppendText(file, engine::json::Dump(line) + "\n");
  } catch (const engine::FileError& e) {
    // One error is enough: the events stay in memory, the run goes on.
    fileFailed = true;
    engine::Debug::LogError(std::string("analytics: ") + e.what());
  }
}

}  // namespace sdk
