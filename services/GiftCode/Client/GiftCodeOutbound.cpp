/*
 * Builds the text that identifies a request and hashes it together with the secret. The create
 * time is fixed on construction, so the form and the hash carry the same second however late they
 * are built.
 */
#include "services/GiftCode/Client/GiftCodeOutbound.h"

#include "core/Time/DateTime.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/Hash/HashService.h"

namespace TavikGiftCode {

GiftCodeOutbound::GiftCodeOutbound(AuthProvider provider, std::string token)
    : Provider(provider),
      Token(std::move(token)),
      CreateTime((DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond) {}

std::string GiftCodeOutbound::NormalizedCode(const std::string& code) {
  static constexpr const char* kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = code.find_first_not_of(kWhiteSpace);
  // A code of only white space normalizes to the empty text.
  if (first == std::string::npos) return {};
  const std::size_t last = code.find_last_not_of(kWhiteSpace);
  return GameExtensions::ToUppercaseFormat(std::string_view(code).substr(first, last - first + 1));
}

// Provider 2, token "abc", code " gift1 ", game 7 and time 1000 give "2abcGIFT171000".
std::string GiftCodeOutbound::GetSignature(int gameId) const {
  return std::to_string(static_cast<int>(Provider)) + Token + NormalizedCode(Code) + std::to_string(gameId) +
         std::to_string(CreateTime);
}

std::string GiftCodeOutbound::CreateHash(const std::string& secret, int gameId) const {
  return HashService::Instance().Hash(GetSignature(gameId) + secret);
}

}  // namespace TavikGiftCode
