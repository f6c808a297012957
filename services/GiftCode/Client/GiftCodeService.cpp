/*
 * Sends check and claim requests as signed HTTP forms and turns each outcome into one callback.
 * Both public calls go through MakeRequest, which differs for them only in the address and the
 * callback. It refuses an incomplete request or a missing secret before anything is sent, then
 * posts the form; the reply goes through ReadReply and on to Invoke. Requests share no changing
 * state, so they can overlap.
 */
#include "services/GiftCode/Client/GiftCodeService.h"

#include "engine/core/Debug.h"
#include "rules/GameData/ApiConfigs.h"
#include "services/GiftCode/Client/GiftCodeInbound.h"

namespace TavikGiftCode {
namespace {

constexpr const char* kTag = "[GIFT CODE] ";

std::string Uri(const GiftCodeOption& option, std::string_view route) {
  return "http://" + option.Host + ":" + std::to_string(option.Port) + "/" + std::string(route);
}

// A failing callback is the caller's fault: it is logged and goes no further.
void Invoke(const Delegates::GiftCodeCallback& callback, int logicCode, const std::optional<std::string>& data) {
  // An unset callback is allowed: the result is dropped.
  if (!callback) return;
  try {
    callback(logicCode, data);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(kTag) + "the result callback failed: " + e.what());
  }
}

}  // namespace

// The parameter has been moved from once the member is built, so the addresses are made from
// this->option. That relies on option being declared before checkUri and claimUri.
GiftCodeService::GiftCodeService(GiftCodeOption option)
    : option(std::move(option)),
      checkUri(Uri(this->option, Route::CHECK_ROUTE)),
      claimUri(Uri(this->option, Route::CLAIM_ROUTE)) {}

void GiftCodeService::ClaimGiftCode(const GiftCodeOutbound& outbound) {
  MakeRequest(outbound, claimUri, option.ClaimGiftCodeCallback);
}

void GiftCodeService::CheckGiftCode(const GiftCodeOutbound& outbound) {
  MakeRequest(outbound, checkUri, option.CheckGiftCodeCallback);
}

engine::HttpHeaders GiftCodeService::Headers() const {
  return {{std::string(BasicTag::API_VERSION), std::to_string(option.ApiVersion)}};
}

// The code goes out as typed while the hash covers its normalized form. Game id and create time
// must be the same values the hash is made from, or the two would not match.
engine::FormFields GiftCodeService::Form(const GiftCodeOutbound& outbound) const {
  return {
      {std::string(BasicTag::AUTH_PROVIDER_TAG), std::to_string(static_cast<int>(outbound.Provider))},
      {std::string(BasicTag::AUTH_TOKEN_TAG), outbound.Token},
      {std::string(BasicTag::GIFT_CODE_TAG), outbound.Code},
      {std::string(BasicTag::GAME_ID_TAG), std::to_string(option.GameId)},
      {std::string(BasicTag::CREATE_TIME_TAG), std::to_string(outbound.CreateTime)},
      {std::string(BasicTag::INBOUND_HASH_TAG), outbound.CreateHash(option.SecretKey, option.GameId)},
  };
}

std::pair<int, std::optional<std::string>> GiftCodeService::ReadReply(const engine::HttpResponse& response) {
  if (!response.HasResponse()) {
    engine::Debug::LogWarning(std::string(kTag) + "no reply: " + response.error);
    return {LogicCode::FAIL, std::nullopt};
  }
  std::string error;
  auto inbound = GiftCodeInbound::Parse(response.body, &error);
  if (!inbound) {
    engine::Debug::LogError(std::string(kTag) + "unreadable reply (HTTP " + std::to_string(response.status) +
                            "): " + error);
    return {LogicCode::FAIL, std::nullopt};
  }
  // Data that comes with a failure code is dropped here, so callbacks see data only with code 0.
  if (inbound->Code != LogicCode::SUCCESS) return {inbound->Code, std::nullopt};
  return {LogicCode::SUCCESS, std::move(inbound->Data)};
}

void GiftCodeService::MakeRequest(const GiftCodeOutbound& outbound, const std::string& uri,
                                  const Delegates::GiftCodeCallback& callback) const {
  if (!outbound.IsValid()) {
    // This callback runs inside the caller's own call, before ClaimGiftCode or CheckGiftCode
    // returns.
    Invoke(callback, LogicCode::INVALID_INPUT_DATA, std::nullopt);
    return;
  }
  if (option.SecretKey.empty()) {
    // An unsigned request would only be refused by the server; the setting is named, its value never is.
    engine::Debug::LogError(std::string(kTag) + "no request sent: the setting " + ApiGiftCodeConfig::SecretSetting +
                            " is not set");
    Invoke(callback, LogicCode::FAIL, std::nullopt);
    return;
  }
  try {
    // The lambda holds its own copy of the callback and no pointer to the service, so the service
    // may be replaced while the request is in flight.
    engine::HttpClient::PostForm(
        uri, Headers(), Form(outbound),
        [callback](engine::HttpResponse response) {
          auto [code, data] = ReadReply(response);
          Invoke(callback, code, data);
        },
        engine::HttpOptions{option.ConnectTimeout, option.ReadTimeout});
  } catch (const std::exception& e) {
    // Building the headers and the form happens inside the try as well, so an exception there also
    // ends in the callback with code 1.
    engine::Debug::LogError(std::string(kTag) + "the request could not be sent: " + e.what());
    Invoke(callback, LogicCode::FAIL, std::nullopt);
  }
}

}  // namespace TavikGiftCode
