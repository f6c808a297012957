#include "app/HostOptions.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* HostUsage() {
  static const std::string usage = std::string(
      "usage: lanebattle [options]\n"
      "  --data-dir DIR   persistent data folder (saves, settings); default ./lanebattle-data\n"
      "  --assets DIR     design data and other assets; default the shipped assets\n"
      "  --config FILE    settings file; default the shipped config\n"
      "  --seed N         seed of the random source; default 1\n"
      "  --seconds S      game seconds to run headless; default 60\n"
      "  --realtime       pace the loop to the wall clock\n"
      "  --help           this text\n"
      "simulated outside services:\n") +
      SdkUsage();
  return usage.c_str();
}

HostOptionsResult ParseHostOptions(const std::vector<std::string>& args) {
  HostOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--data-dir" || a == "--assets" || a == "--config") {
      if (!value(v)) return {std::nullopt, a + " needs a value"};
      (a == "--data-dir" ? o.dataDir : a == "--assets" ? o.assetsDir : o.configFile) = v;
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed)) return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
    } else if (a == "--seconds") {
      if (!value(v) || !ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
        return {std::nullopt, "--seconds needs a number of seconds, 0 or more"};
    } else if (std::string error; ParseSdkOption(args, i, o.sdk, error)) {
      if (!error.empty()) return {std::nullopt, error};
    } else {
      return {std::nullopt, "unknown option: " + a};
    }
  }
  return {o, ""};
}

std::string ValidateHostOptions(const HostOptions& o) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec))
    return "data folder is not a folder: " + o.dataDir;
  fs::create_directories(o.dataDir, ec);
  if (ec) return "cannot create data folder " + o.dataDir + ": " + ec.message();
  if (!o.assetsDir.empty() && !fs::is_directory(o.assetsDir, ec)) return "assets folder not found: " + o.assetsDir;
  if (!o.configFile.empty() && !fs::is_regular_file(o.configFile, ec)) return "settings file not found: " + o.configFile;
  return "";
}
