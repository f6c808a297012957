#pragma once
#include <cstdint>
#include <string>

#include "app/SdkOptions.h"

// The options every sub-command of the host shares, and those of the idle run (no sub-command).
struct HostOptions {
  std::string dataDir = "./lanebattle-data";
  std::string assetsDir;   // empty: the shipped assets
  std::string configFile;  // empty: the shipped settings
  std::uint32_t seed = 1;
  float seconds = 60.0f;  // game seconds of the idle run
  bool realtime = false;
  SdkOptions sdk;
};

// Checks the folders and files the options name (creating the data folder when the run uses it); returns an error
// text, empty when all are usable.
std::string ValidateHostOptions(const HostOptions& options, bool usesDataDir = true);
