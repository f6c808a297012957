/*
 * Turns a reply body into a result code and optional data text, or into none with a reason. Size
 * is checked before parsing, then the JSON shape, the code and the data, and the first failure
 * ends the work through Refuse. The data text is handed on unparsed.
 */
#include "services/GiftCode/Client/GiftCodeInbound.h"

#include <cstdint>
#include <limits>

#include "core/Utilities/Extensions/GameExtensions.h"
#include "engine/io/Json.h"

namespace TavikGiftCode {
namespace {

// A null error is allowed and only loses the reason.
std::optional<GiftCodeInbound> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<GiftCodeInbound> GiftCodeInbound::Parse(std::string_view body, std::string* error) {
  if (body.size() > MaxBodyLength) return Refuse(error, "the reply is longer than " + std::to_string(MaxBodyLength));
  std::string parseError;
  auto json = engine::json::TryParse(body, &parseError);
  if (!json) return Refuse(error, "the reply is not JSON: " + parseError);
  if (!json->is_object()) return Refuse(error, "the reply is not a JSON object");
  const engine::json::Json* code = nullptr;
  const engine::json::Json* data = nullptr;
  for (const auto& [name, value] : json->items()) {
    // Lower-casing makes "Code" and "code" the same member; if both occur, the one visited last is
    // used.
    const std::string lower = GameExtensions::ToLowercaseFormat(name);
    if (lower == "code") code = &value;
    if (lower == "data") data = &value;
  }
  if (!code || !code->is_number_integer()) return Refuse(error, "the reply has no integer code");
  // Non-negative numbers parse as unsigned, others as signed; a code outside int is no code of this server.
  const bool inRange = code->is_number_unsigned()
                           ? code->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                           : code->get<std::int64_t>() >= std::numeric_limits<int>::min();
  // 2147483647 passes, 2147483648 and -2147483649 are refused, so the narrowing cast below loses
  // nothing.
  if (!inRange) return Refuse(error, "the reply's code is out of range");
  GiftCodeInbound inbound;
  inbound.Code = static_cast<int>(code->get<std::int64_t>());
  // Missing and null both leave Data without a value, while "" gives an empty text.
  if (data && !data->is_null()) {
    if (!data->is_string()) return Refuse(error, "the reply's data is not text");
    inbound.Data = data->get<std::string>();
  }
  return inbound;
}

}  // namespace TavikGiftCode
