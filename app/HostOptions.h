#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/SdkOptions.h"

// Command line of the headless host.
struct HostOptions {
  std::string dataDir = "./lanebattle-data";
  std::string assetsDir;  // empty: the shipped assets
  std::string configFile;  // empty: the shipped settings
  std::uint32_t seed = 1;
  float seconds = 60.0f;  // game seconds to run
  bool realtime = false;
  bool help = false;
  SdkOptions sdk;
};

struct HostOptionsResult {
  std::optional<HostOptions> options;
  std::string error;  // set when options is empty
};

HostOptionsResult ParseHostOptions(const std::vector<std::string>& args);
// Checks the folders and files the options name; returns an error text, empty when all are usable.
std::string ValidateHostOptions(const HostOptions& options);
const char* HostUsage();
