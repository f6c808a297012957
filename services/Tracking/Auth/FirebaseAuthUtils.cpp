/*
 * Gives the sign-in services their common ground: access to the started authentication service,
 * one number range per error source, and the random nonce for Apple.
 */
#include "services/Tracking/Auth/FirebaseAuthUtils.h"

#include <stdexcept>
#include <string_view>

#include "engine/io/SecureRandom.h"
#include "services/Login/LogicCode.h"
#include "services/Tracking/FirebaseManager.h"

sdk::IAuth& FirebaseAuthUtils::StartedAuth() {
  sdk::IAuth* auth = FirebaseManager::Instance()->Auth;
  if (!auth) throw std::logic_error("the authentication service is not started");
  return *auth;
}

int FirebaseAuthUtils::ToLogicCode(const sdk::GoogleSignInError& error) {
  return LogicCode::LOGIN_GOOGLE_FAILED + static_cast<int>(error.Status());
}

int FirebaseAuthUtils::ToLogicCode(const sdk::AuthError& error) {
  // Error number 17 becomes 1100 + 17 = 1117.
  return LogicCode::BINDING_FAILED + error.ErrorCode();
}

std::string FirebaseAppleUtils::GenerateRawNonce() { return GenerateRawNonce(engine::crypto::RandomBytes); }

std::string FirebaseAppleUtils::GenerateRawNonce(const std::function<engine::crypto::Bytes(std::size_t)>& draw) {
  // 64 characters (no upper-case W), so a byte below 64 picks one without bias and the others are skipped.
  static constexpr std::string_view charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  static_assert(charset.size() == 64);
  std::string nonce;
  // A quarter of the byte values pass, so a draw of 16 yields about 4 characters and 32 take about
  // 8 draws. The source must keep supplying bytes below 64, or the loop doesn't end.
  while (nonce.size() < FirebaseAuthConstant::APPLE_NONCE_LENGTH)
    for (std::uint8_t b : draw(16)) {
      if (nonce.size() == FirebaseAuthConstant::APPLE_NONCE_LENGTH) break;
      // Byte 10 gives 'A', 32 gives 'X', 63 gives '_'; 64 is skipped.
      if (b < charset.size()) nonce += charset[b];
    }
  return nonce;
}
