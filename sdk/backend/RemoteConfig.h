#pragma once
#include <filesystem>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"

namespace sdk {

// The backend's remote configuration: local defaults, a fetch of the server's values and their activation. A value
// reads as the activated value, else the default, else the empty text. Defaults are given as text ("true" and
// "false" for booleans).
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual void SetDefaults(const engine::OrderedMap<std::string, std::string>& defaults) = 0;
  // Both throw when they fail.
  virtual engine::Task<void> FetchAsync() = 0;
  virtual engine::Task<bool> ActivateAsync() = 0;
  virtual std::string GetValue(const std::string& key) const = 0;
};

// The "server" is an optional JSON object file of key -> value; without it a fetch succeeds with no values. A fetch
// completes on the next frame, as a network round trip would; `failingFetches` makes that many fetches fail first.
// A file that is not a JSON object is reported once and counts as no server values.
class SimRemoteConfig : public IRemoteConfig {
 public:
  static constexpr const char* FileName = "RemoteConfig.json";

  explicit SimRemoteConfig(std::filesystem::path overrideFile = {});

  void SetDefaults(const engine::OrderedMap<std::string, std::string>& values) override { defaults = values; }
  engine::Task<void> FetchAsync() override;
  engine::Task<bool> ActivateAsync() override;
  std::string GetValue(const std::string& key) const override;

  int failingFetches = 0;
  int fetches = 0;

 private:
  engine::OrderedMap<std::string, std::string> ReadServerValues();

  std::filesystem::path file;
  engine::OrderedMap<std::string, std::string> defaults;
  engine::OrderedMap<std::string, std::string> fetched;
  engine::OrderedMap<std::string, std::string> active;
  bool reportedBadFile = false;
};

}  // namespace sdk
