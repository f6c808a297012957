#pragma once
#include <optional>

// How the host's simulated outside services answer.
struct SdkOptions {
  bool adsReady = true;      // rewarded ads fill
  bool storeReady = true;    // the store initialises
  bool signInFails = false;  // a new anonymous sign-in is refused (a user kept on the device still signs in)
  // How a purchase is answered: on the store's purchase sheet by the player, or at once. None: the sub-command's
  // default (play shows the sheet, the others buy).
  enum class StoreAnswer { Sheet, Buy, Cancel, Fail, Defer };
  std::optional<StoreAnswer> storeAnswer;
};
