/*
 * Looks up a named setting in the environment, then in a JSON file that is read again on each such
 * lookup. A setting that is found nowhere is logged and comes back as an empty string.
 */
#include "rules/GameData/ServerSettings.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"

namespace {

// The static local is created on first use and is shared by SetFile and Read.
std::filesystem::path& SettingsFile() {
  static std::filesystem::path file = std::filesystem::path(LB_SOURCE_DIR) / "config" / "server.json";
  return file;
}

}  // namespace

void ServerSettings::SetFile(std::filesystem::path file) { SettingsFile() = std::move(file); }

std::string ServerSettings::EnvironmentName(const std::string& name) {
  std::string env = "LB_";
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    // Each capital after the first character starts a new word, so "UserID" becomes LB_USER_I_D.
    if (std::isupper(c) && i > 0) env += '_';
    env += static_cast<char>(std::toupper(c));
  }
  return env;
}

std::string ServerSettings::Read(const std::string& name) {
  // A variable that is set but empty still wins over the file.
  if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;
  try {
    auto text = engine::File::ReadAllText(SettingsFile());
    if (text) {
      auto settings = engine::json::Parse(*text);
      auto it = settings.find(name);
      // A value that is not a string is treated as not set.
      if (it != settings.end() && it->is_string()) return it->get<std::string>();
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError("Server settings " + SettingsFile().string() + " unreadable: " + e.what());
    return {};
  }
  engine::Debug::LogWarning("Server setting " + name + " is not set");
  return {};
}
