/*
 * Looks a setting up by name, first in the environment and then in a JSON file. Nothing is cached:
 * each Read that reaches the file loads and parses it again, so a SetFile call takes effect from
 * the next Read. Require builds on Read and turns an empty result into an Error.
 */
#include "core/Utilities/Settings/BuildSettings.h"

#include <cctype>
#include <cstdlib>

#include "core/Utilities/Extensions/StringExtensions.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"

namespace {

std::filesystem::path& SettingsFile() {
  static std::filesystem::path file = std::filesystem::path(LB_SOURCE_DIR) / BuildSettings::DefaultFile;
  return file;
}

}  // namespace

void BuildSettings::SetFile(std::filesystem::path file) { SettingsFile() = std::move(file); }

const std::filesystem::path& BuildSettings::File() { return SettingsFile(); }

std::string BuildSettings::EnvironmentName(const std::string& name) {
  std::string env = "LB_" + StringExtensions::ToSnakeCase(name);
  // toupper is undefined for negative values, which a plain char can hold; hence the cast to
  // unsigned char.
  for (char& c : env) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return env;
}

std::string BuildSettings::Read(const std::string& name) {
  // A variable that exists but is empty still wins: the file is not consulted, and Require then
  // reports the setting as not set.
  if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;
  std::optional<std::string> text;
  try {
    text = engine::File::ReadAllText(File());
  } catch (const engine::FileError& e) {
    // Rethrown as Error so that callers have one type to catch for all settings problems.
    throw Error(std::string("settings file unreadable: ") + e.what());
  }
  // No file counts as "not set", not as an error, so a build can be configured by environment
  // alone.
  if (!text) return {};
  std::string parseError;
  auto settings = engine::json::TryParse(*text, &parseError);
  if (!settings) throw Error("settings file " + File().string() + " is not valid JSON: " + parseError);
  if (!settings->is_object()) throw Error("settings file " + File().string() + " is not a JSON object");
  auto it = settings->find(name);
  if (it == settings->end()) return {};
  if (!it->is_string()) throw Error("setting " + name + " in " + File().string() + " is not a text");
  return it->get<std::string>();
}

std::string BuildSettings::Require(const std::string& name) {
  std::string value = Read(name);
  if (value.empty())
    throw Error("setting " + name + " is not set (" + EnvironmentName(name) + " or " + File().string() + ")");
  return value;
}
