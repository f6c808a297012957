#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/io/Bytes.h"
#include "sdk/backend/Auth.h"
#include "sdk/signin/GoogleSignIn.h"

// The provider ids of the authentication service and the length of an Apple sign-in's raw nonce.
struct FirebaseAuthConstant {
  static constexpr int APPLE_NONCE_LENGTH = 32;
  static constexpr const char* APPLE_AUTH_PROVIDER = "apple.com";
  static constexpr const char* GOOGLE_AUTH_PROVIDER = "google.com";
  static constexpr const char* FACEBOOK_AUTH_PROVIDER = "facebook.com";
};

// Result codes of provider errors: 1000 + the Google sign-in status, 1100 + the authentication error number (a
// refused link is one of these too).
struct FirebaseAuthUtils {
  // The facade's authentication service; throws std::logic_error when the backend has not started.
  static sdk::IAuth& StartedAuth();
  static int ToLogicCode(const sdk::GoogleSignInError& error);
  static int ToLogicCode(const sdk::AuthError& error);
};

struct FirebaseAppleUtils {
  // APPLE_NONCE_LENGTH characters of "0-9 A-V X-Z a-z - . _", from a cryptographic random source.
  static std::string GenerateRawNonce();
  // The same from the given byte source (draws of 16 bytes).
  static std::string GenerateRawNonce(const std::function<engine::crypto::Bytes(std::size_t)>& draw);
};
