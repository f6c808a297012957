/*
 * Tests the named paths with the filesystem calls that report through an error code and returns
 * the first fault as text; without usesDataDir the data folder is neither checked nor created.
 */
#include "app/HostOptions.h"

#include <filesystem>
#include <system_error>

std::string ValidateHostOptions(const HostOptions& o, bool usesDataDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (usesDataDir) {
    if (fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec))
      return "data folder is not a folder: " + o.dataDir;
    // A folder that already exists is no error here, and missing parents are created too.
    fs::create_directories(o.dataDir, ec);
    if (ec) return "cannot create data folder " + o.dataDir + ": " + ec.message();
  }
  if (!o.assetsDir.empty() && !fs::is_directory(o.assetsDir, ec)) return "assets folder not found: " + o.assetsDir;
  if (!o.configFile.empty() && !fs::is_regular_file(o.configFile, ec))
    return (fs::exists(o.configFile, ec) ? "settings file is not a regular file: " : "settings file not found: ") +
           o.configFile;
  return "";
}
