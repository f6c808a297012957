#pragma once
#include <filesystem>
#include <string>

// Settings of the game's servers that must not ship inside the design assets (the shared secrets): read from the
// environment first ("LB_" + the name in upper snake case, e.g. LB_API_UTILS_SECRET_KEY), else from the settings
// file config/server.json. Values are never logged.
struct ServerSettings {
  static std::string Read(const std::string& name);
  // The settings file; the shipped config/server.json by default.
  static void SetFile(std::filesystem::path file);
  static std::string EnvironmentName(const std::string& name);
};
