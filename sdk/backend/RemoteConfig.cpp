/*
 * Values move through three stages: a fetch reads the file into a waiting set, activation copies
 * that set over the active values, and lookups see only active values and defaults. A fetch alone
 * therefore changes nothing a reader sees.
 */
#include "sdk/backend/RemoteConfig.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"
#include "engine/tasks/Awaitables.h"

namespace sdk {

SimRemoteConfig::SimRemoteConfig(std::filesystem::path overrideFile) : file(std::move(overrideFile)) {}

engine::Task<void> SimRemoteConfig::FetchAsync() {
  ++fetches;
  co_await engine::NextFrame();
  if (failingFetches > 0) {
    --failingFetches;
    throw std::runtime_error("remote config fetch failed");
  }
  // Reached only on success, so a failed fetch leaves the earlier fetched values ready for
  // activation.
  fetched = ReadServerValues();
}

engine::Task<bool> SimRemoteConfig::ActivateAsync() {
  bool changed = false;
  // This merges: a key that has gone from the server keeps its last active value. The result is
  // true only if some key is new or differs, so activating the same values again gives false.
  for (const auto& [key, value] : fetched) {
    const std::string* old = active.Find(key);
    changed = changed || !old || *old != value;
    active.Set(key, value);
  }
  co_return changed;
}

std::string SimRemoteConfig::GetValue(const std::string& key) const {
  if (const std::string* v = active.Find(key)) return *v;
  if (const std::string* v = defaults.Find(key)) return *v;
  return {};
}

engine::OrderedMap<std::string, std::string> SimRemoteConfig::ReadServerValues() {
  engine::OrderedMap<std::string, std::string> values;
  if (file.empty()) return values;
  try {
    auto text = engine::File::ReadAllText(file);
    if (!text) return values;
    auto json = engine::json::Parse(*text);
    if (!json.is_object()) throw engine::json::JsonError("not a JSON object");
    // Values that are not text are kept as their JSON text, so true reads as "true".
    for (const auto& [key, value] : json.items())
      values.Set(key, value.is_string() ? value.get<std::string>() : engine::json::Dump(value));
  } catch (const std::exception& e) {
    if (!reportedBadFile) engine::Debug::LogError("remote config: ignoring " + file.string() + ": " + e.what());
    reportedBadFile = true;
    // Drops what was read before the error.
    values.clear();
  }
  return values;
}

}  // namespace sdk
