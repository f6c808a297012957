#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"
#include "services/GiftCode/Client/GiftCodeService.h"
#include "services/GiftCode/GiftCodeData.h"

// Redeems gift codes typed in the gift-code popup: sends the claim and grants what the server answers. Every claim
// ends in one toast.
class GiftCodeManager {
 public:
  // A gift carrying it switches the hidden debug panel (only in builds that carry the panel).
  static constexpr int DebugMarker = 4718;

  static GiftCodeManager& Instance() { return Singleton::Of<GiftCodeManager>(); }

  // Builds the client from the gift-code server's table (a later run replaces it).
  engine::Task<void> InitAsync(engine::CancellationToken token);
  bool IsReady() const { return _giftCodeService != nullptr; }

  void ClaimGiftCode(TavikGiftCode::AuthProvider authProvider, const std::string& authToken, const std::string& code);
  void CheckGiftCode(TavikGiftCode::AuthProvider authProvider, const std::string& authToken, const std::string& code);

  void OnClaimGiftCode(int logicCode, const std::optional<std::string>& giftCodeData);
  void OnCheckGiftCode(int logicCode, const std::optional<std::string>& giftCodeData);
  // The pack, then each acceptable item; items that would lower a balance, name no resource or overflow it are
  // refused and logged.
  void AddGiftCodeReward(const GiftCodeData& data);

 private:
  void OnGiftReceived(const std::optional<std::string>& giftCodeData);
  static void ShowToast(const std::string& text);
  static void ShowError(int logicCode);

  std::unique_ptr<TavikGiftCode::GiftCodeService> _giftCodeService;
};
