#pragma once
#include <optional>
#include <string>

namespace sdk {

// What a simulated identity provider vouches for in the ID tokens it hands out: whose account it is, under which
// provider, and (Apple) the hashed nonce the sign-in was asked with. The simulated authentication service reads
// them back; anything else is an unknown token.
struct IdTokenClaims {
  std::string ProviderId;
  std::string Subject;  // the account's id at the provider
  std::string Name;
  std::string Nonce;

  std::string Encode() const;
  // None for a text that is not such a token.
  static std::optional<IdTokenClaims> Decode(const std::string& token);
};

}  // namespace sdk
