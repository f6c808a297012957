/*
 * Reads the simulated services' options from a plain argument list, one option per call, while the
 * caller walks the list with its index.
 */
#include "app/SdkOptions.h"

namespace {

// On success `i` moves onto the value, so the caller's own increment goes past it. A missing or
// unknown value leaves `i` and `out` unchanged.
bool ReadChoice(const std::vector<std::string>& args, std::size_t& i, const char* yes, const char* no, bool& out) {
  if (i + 1 >= args.size() || (args[i + 1] != yes && args[i + 1] != no)) return false;
  out = args[++i] == yes;
  return true;
}

}  // namespace

const char* SdkUsage() {
  return "  --ads-ready yes|no     simulated rewarded ads fill or not; default yes\n"
         "  --store-ready yes|no   simulated store initialises or not; default yes\n"
         "  --sign-in ok|fail      simulated anonymous sign-in succeeds or is refused; default ok\n";
}

// The result says whether the option was recognised, not whether it was good: "--ads-ready maybe"
// returns true with `error` set, so the caller has to look at both.
bool ParseSdkOption(const std::vector<std::string>& args, std::size_t& i, SdkOptions& options, std::string& error) {
  const std::string& a = args[i];
  bool ok = true;
  if (a == "--ads-ready") {
    ok = ReadChoice(args, i, "yes", "no", options.adsReady);
  } else if (a == "--store-ready") {
    ok = ReadChoice(args, i, "yes", "no", options.storeReady);
  } else if (a == "--sign-in") {
    bool succeeds = true;
    ok = ReadChoice(args, i, "ok", "fail", succeeds);
    options.signInFails = !succeeds;
  } else {
    return false;
  }
  if (!ok) error = a + (a == "--sign-in" ? " needs ok or fail" : " needs yes or no");
  return true;
}
