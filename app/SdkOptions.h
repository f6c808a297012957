#pragma once
#include <cstddef>
#include <string>
#include <vector>

// How the host's simulated outside services answer.
struct SdkOptions {
  bool adsReady = true;      // rewarded ads fill
  bool storeReady = true;    // the store initialises
  bool signInFails = false;  // a new anonymous sign-in is refused (a user kept on the device still signs in)
};

// Reads the option at args[i] when it is one of these (advancing i past its value). Returns false when args[i] is
// not an SDK option; sets error for one with a bad value.
bool ParseSdkOption(const std::vector<std::string>& args, std::size_t& i, SdkOptions& options, std::string& error);
const char* SdkUsage();
