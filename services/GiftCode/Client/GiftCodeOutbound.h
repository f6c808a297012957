#pragma once
#include <cstdint>
#include <string>

#include "services/GiftCode/Client/GiftCodeConstants.h"

namespace TavikGiftCode {

// One request: who asks, for which code, and when (Unix seconds of the device's UTC clock, not the game clock).
class GiftCodeOutbound {
 public:
  GiftCodeOutbound(AuthProvider provider, std::string token);

  AuthProvider Provider;
  std::string Token;
  std::string Code;  // as typed; the server gets it unchanged
  std::int64_t CreateTime = 0;

  bool IsValid() const { return !Token.empty() && !Code.empty(); }
  // provider, token, code trimmed and upper-cased, game id and create time, joined without separators. The code
  // itself is left as typed.
  std::string GetSignature(int gameId) const;
  // SHA-256 hex of the signature followed by the secret.
  std::string CreateHash(const std::string& secret, int gameId) const;
  // The code as the signature covers it: without surrounding white space, letters upper-cased byte by byte.
  static std::string NormalizedCode(const std::string& code);
};

}  // namespace TavikGiftCode
