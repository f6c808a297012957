/*
 * Turns claims into a text token and back: a fixed prefix followed by Base64 of a JSON object.
 * Decode undoes the steps of Encode in reverse and answers none as soon as one fails.
 */
#include "sdk/backend/IdToken.h"

#include "engine/io/Base64.h"
#include "engine/io/Json.h"

namespace sdk {
namespace {
constexpr std::string_view Prefix = "simid.";
}  // namespace

std::string IdTokenClaims::Encode() const {
  engine::json::Json json = {{"iss", ProviderId}, {"sub", Subject}, {"name", Name}, {"nonce", Nonce}};
  return std::string(Prefix) + engine::crypto::Base64Encode(engine::json::Dump(json));
}

std::optional<IdTokenClaims> IdTokenClaims::Decode(const std::string& token) {
  // Searching backwards from position 0 can only match at the very start.
  if (token.rfind(Prefix, 0) != 0) return std::nullopt;
  auto bytes = engine::crypto::Base64Decode(std::string_view(token).substr(Prefix.size()));
  if (!bytes) return std::nullopt;
  try {
    auto json = engine::json::Parse(engine::crypto::ToText(*bytes));
    // A missing or non-text claim throws and ends as none; an empty name or nonce is accepted.
    IdTokenClaims claims{json.at("iss").get<std::string>(), json.at("sub").get<std::string>(),
                         json.at("name").get<std::string>(), json.at("nonce").get<std::string>()};
    if (claims.ProviderId.empty() || claims.Subject.empty()) return std::nullopt;
    return claims;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace sdk
