/*
 * Carries a gift code from the player's input to the granted reward. InitAsync builds the client
 * from the config table and binds its callbacks to this object; until that has finished there is
 * no client to send with. A claim's result comes back through OnClaimGiftCode, which either shows
 * a message or passes the data text to OnGiftReceived for parsing and granting. Items are checked
 * one by one against the current balance, so a refused item does not stop the others.
 */
#include "services/GiftCode/GiftCodeManager.h"

#include <limits>

#include "core/Data/Player.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "rules/GameData/ConfigDataManager.h"
#include "services/Cheat/CheatObject.h"
#include "services/InAppPurchase/IAPManager.h"

namespace {

constexpr const char* kTag = "[GIFT CODE] ";
using TavikGiftCode::LogicCode;

// An enum made by a cast can hold a number without a name, so the value is looked up in the table
// of named entries.
bool IsResource(ResourceID type) {
  for (const auto& [value, name] : engine::EnumNames<ResourceID>::values)
    if (value == type) return true;
  return false;
}

// Why an item is not granted; empty when it is.
std::string RefusalOf(const ResourceData& item, std::int64_t balance) {
  if (!IsResource(item.resourceType))
    return "names no resource (" + std::to_string(static_cast<int>(item.resourceType)) + ")";
  // This must come before the overflow test: with a negative value, the subtraction there could
  // itself overflow.
  if (item.value < 0) return "would lower the balance (" + std::to_string(item.value) + ")";
  // Compares by subtracting, as the sum could not be represented. With a balance 10 below the
  // maximum, an item of 10 passes and one of 11 is refused.
  if (balance > std::numeric_limits<std::int64_t>::max() - item.value) return "would overflow the balance";
  return {};
}

}  // namespace

// The service is stored as the last step, so IsReady stays false until the config is loaded. If
// loading throws, whatever client was there before stays in place.
engine::Task<void> GiftCodeManager::InitAsync(engine::CancellationToken token) {
  auto config = co_await ConfigDataManager::Instance()->LoadApiGiftCodeConfig(token);
  const ApiGiftCodeConfigItem& row = config->FirstOnlyConfig();
  TavikGiftCode::GiftCodeOption option(row.apiHost, row.apiPort);
  option.ApiVersion = row.apiVersion;
  option.GameId = row.gameId;
  option.SecretKey = row.apiSecretKey;
  // The callbacks hold a bare pointer to this manager, and a request may outlive its service, so
  // the manager has to outlive its requests.
  option.CheckGiftCodeCallback = [this](int code, const std::optional<std::string>& data) {
    OnCheckGiftCode(code, data);
  };
  option.ClaimGiftCodeCallback = [this](int code, const std::optional<std::string>& data) {
    OnClaimGiftCode(code, data);
  };
  // Requests sent by a replaced service still report here, since they carry their own copy of the
  // callback.
  _giftCodeService = std::make_unique<TavikGiftCode::GiftCodeService>(std::move(option));
}

void GiftCodeManager::ClaimGiftCode(TavikGiftCode::AuthProvider authProvider, const std::string& authToken,
                                    const std::string& code) {
  if (!_giftCodeService) {
    // The client is still being built (or could not be): the player is told rather than left waiting.
    engine::Debug::LogWarning(std::string(kTag) + "a claim before the client is ready is not sent");
    ShowError(LogicCode::FAIL);
    return;
  }
  // A new outbound for each claim gives each its own create time. The service checks for an empty
  // token or code and reports it as code 5.
  TavikGiftCode::GiftCodeOutbound outbound(authProvider, authToken);
  outbound.Code = code;
  _giftCodeService->ClaimGiftCode(outbound);
}

void GiftCodeManager::CheckGiftCode(TavikGiftCode::AuthProvider authProvider, const std::string& authToken,
                                    const std::string& code) {
  if (!_giftCodeService) return;
  TavikGiftCode::GiftCodeOutbound outbound(authProvider, authToken);
  outbound.Code = code;
  _giftCodeService->CheckGiftCode(outbound);
}

void GiftCodeManager::OnCheckGiftCode(int, const std::optional<std::string>&) {}

void GiftCodeManager::OnClaimGiftCode(int logicCode, const std::optional<std::string>& giftCodeData) {
  switch (logicCode) {
    case LogicCode::SUCCESS:
      OnGiftReceived(giftCodeData);
      break;
    case LogicCode::GIFT_CODE_NOT_FOUND:
      ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_NOT_FOUND));
      break;
    case LogicCode::GIFT_CODE_IS_ALREADY_USED:
      ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_USED));
      break;
    case LogicCode::GIFT_CODE_IS_EXPIRED:
      ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_EXPIRE));
      break;
    default:
      // Covers the failures without a text of their own, including the client's own 1 and 5.
      ShowError(logicCode);
  }
}

void GiftCodeManager::OnGiftReceived(const std::optional<std::string>& giftCodeData) {
  std::optional<GiftCodeData> gift;
  try {
    // A success without data leaves gift empty, the same as an empty text or JSON null, and ends
    // in the empty-reward message below.
    if (giftCodeData) gift = GiftCodeData::Parse(*giftCodeData);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(kTag) + "the gift could not be read: " + e.what());
    ShowError(LogicCode::FAIL);
    return;
  }
  if (!gift) {
    ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_REWARD_EMPTY));
    return;
  }
  // Parsing and granting have separate try blocks so that the log tells an unreadable gift from a
  // failed grant. The player sees the same error, number 1, for both.
  try {
    // The panel adds resources at will: only builds that carry it may switch it on.
    if (gift->debug == DebugMarker && CheatObject::PanelEnabled())
      NotificationCenter::Instance().Post(NT::EnableCheatObject);
    AddGiftCodeReward(*gift);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(kTag) + "the gift could not be granted: " + e.what());
    ShowError(LogicCode::FAIL);
    return;
  }
  ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_SUCCESS));
}

void GiftCodeManager::AddGiftCodeReward(const GiftCodeData& data) {
  if (!data.IAPPack.empty())
    IAPManager::Instance()->ProcessProduct(data.IAPPack, ResourceEarnSourceType::GiftCode, false);
  // A gift with only a pack, or with nothing, ends here without a resource toast.
  if (data.Items.empty()) return;
  UserInfo& user = Player::CurrentUser();
  std::vector<ResourceData> granted;
  for (const ResourceData& item : data.Items) {
    // The balance is read again for each item, so two items of the same resource are tested one on
    // top of the other. The 0 for an unnamed resource is never compared, because RefusalOf rejects
    // the type first.
    const std::string refusal =
        RefusalOf(item, IsResource(item.resourceType) ? user.GetResource(item.resourceType) : 0);
    if (!refusal.empty()) {
      engine::Debug::LogWarning(std::string(kTag) + "an item is refused: it " + refusal);
      continue;
    }
    user.AddResource(item.resourceType, item.value, true);
    granted.push_back(item);
  }
  // Shows the items that were added, not the list the server sent.
  ToastManager::Instance()->ShowToastWithVisualResource(granted, {}, 0);
}

void GiftCodeManager::ShowToast(const std::string& text) {
  ToastManager::Instance()->Show(text, ToastVisualType::Text, {});
}

// The number follows the localized text, so a code such as 40 can be read off the player's screen.
void GiftCodeManager::ShowError(int logicCode) {
  ShowToast(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GIFT_CODE_ERROR) + " " + std::to_string(logicCode));
}
