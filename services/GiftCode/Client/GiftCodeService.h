#pragma once
#include <string>

#include "engine/io/HttpClient.h"
#include "services/GiftCode/Client/GiftCodeOption.h"
#include "services/GiftCode/Client/GiftCodeOutbound.h"

namespace TavikGiftCode {

// Posts signed forms to the gift-code server and hands each reply's result code and data to the option's
// callbacks, on the main loop. Every request ends in exactly one callback; several may be in flight at once, and
// a request outlives the service that sent it.
class GiftCodeService {
 public:
  explicit GiftCodeService(GiftCodeOption option);

  void ClaimGiftCode(const GiftCodeOutbound& outbound);
  void CheckGiftCode(const GiftCodeOutbound& outbound);

  const std::string& CheckUri() const { return checkUri; }
  const std::string& ClaimUri() const { return claimUri; }
  // The request's header and its form fields, in the order they are sent.
  engine::HttpHeaders Headers() const;
  engine::FormFields Form(const GiftCodeOutbound& outbound) const;
  // The result a reply stands for: (1, none) without a response or for a body that is no reply, (code, none) for
  // a code other than 0, else (0, data).
  static std::pair<int, std::optional<std::string>> ReadReply(const engine::HttpResponse& response);

 private:
  void MakeRequest(const GiftCodeOutbound& outbound, const std::string& uri,
                   const Delegates::GiftCodeCallback& callback) const;

  GiftCodeOption option;
  std::string checkUri;
  std::string claimUri;
};

}  // namespace TavikGiftCode
