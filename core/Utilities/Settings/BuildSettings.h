#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

// Values fixed for a build that must not live in source or design data: the save cipher's key and vector, the
// servers' shared secrets, the outside SDKs' ids. Each is read from the environment first ("LB_" + the name in
// upper snake case: saveCryptoKey -> LB_SAVE_CRYPTO_KEY), else from the JSON object of the settings file
// (config/settings.json by default). Values are never logged.
class BuildSettings {
 public:
  // A required setting is missing or unusable; the message names the setting, never its value.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static constexpr const char* DefaultFile = "config/settings.json";

  // The value, or the empty text when the setting is not set anywhere. Throws Error when the file exists but is
  // not a JSON object of texts.
  static std::string Read(const std::string& name);
  // The value; throws Error when it is not set.
  static std::string Require(const std::string& name);

  static void SetFile(std::filesystem::path file);
  static const std::filesystem::path& File();
  static std::string EnvironmentName(const std::string& name);
};
