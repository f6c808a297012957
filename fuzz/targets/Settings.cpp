// The settings reader: the settings file's text, read for a secret. A bad file is an error naming the file, and
// the error never holds the secret's text.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/Utilities/Settings/BuildSettings.h"
#include "fuzz/world/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lanebattle-fuzz-settings-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << FuzzText(data, size);
  BuildSettings::SetFile(file);
  for (const char* name : {"saveCryptoKey", "apiUtilsSecretKey"}) {
    try {
      BuildSettings::Read(name);
    } catch (const BuildSettings::Error& e) {
      if (std::string(e.what()).find(file.string()) == std::string::npos) std::abort();
    }
  }
  return 0;
}
