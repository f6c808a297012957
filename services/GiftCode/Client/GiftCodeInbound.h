#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace TavikGiftCode {

// The server's reply: {"code": int, "data": text or null}, member names matched without regard to letter case.
struct GiftCodeInbound {
  // Longer replies are refused unread: no gift holds that much.
  static constexpr std::size_t MaxBodyLength = 1 << 20;

  int Code = 0;
  std::optional<std::string> Data;

  // None for a body that is not such a reply: not a JSON object, too long, no integer code member within int, or
  // a data member that is neither text nor null. The reason goes to *error.
  static std::optional<GiftCodeInbound> Parse(std::string_view body, std::string* error);
};

}  // namespace TavikGiftCode
