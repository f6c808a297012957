#pragma once

// How the host's simulated outside services answer.
struct SdkOptions {
  bool adsReady = true;      // rewarded ads fill
  bool storeReady = true;    // the store initialises
  bool signInFails = false;  // a new anonymous sign-in is refused (a user kept on the device still signs in)
};
