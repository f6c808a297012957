#pragma once
#include <memory>
#include <tuple>
#include <type_traits>

#include "sdk/Haptics/HapticsSdk.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/backend/Analytics.h"
#include "sdk/backend/Auth.h"
#include "sdk/backend/Backend.h"
#include "sdk/backend/CrashLog.h"
#include "sdk/backend/DocumentStore.h"
#include "sdk/backend/PushMessaging.h"
#include "sdk/backend/RemoteConfig.h"
#include "sdk/clipboard/Clipboard.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/review/ReviewSdk.h"
#include "sdk/signin/AppleSignIn.h"
#include "sdk/signin/GoogleSignIn.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/store/StoreSdk.h"

namespace sdk {

// The outside SDKs the game talks to, one set per engine (an Engine service). Each starts as its simulated
// stand-in, made on first use over the application's persistent data folder (events, the signed-in user, the
// documents, the remote-config override and the store's unconfirmed orders live there); tests and the host script
// those, or set their own implementation, before the game first uses it.
//   sdk::Sdk::Current().Get<sdk::IAdsSdk>().ShowRewardedAd(unit, placement);
//   auto ads = std::make_shared<sdk::SimAdsSdk>(); ads->fills = false; sdk::Sdk::Current().Set<sdk::IAdsSdk>(ads);
class Sdk {
 public:
  static Sdk& Current();

  template <class I>
  I& Get() {
    auto& slot = std::get<std::shared_ptr<I>>(slots);
    if (!slot) slot = MakeSimulated(std::type_identity<I>{});
    return *slot;
  }
  // The implementation itself, for a caller that keeps it across an await.
  template <class I>
  std::shared_ptr<I> Share() {
    Get<I>();
    return std::get<std::shared_ptr<I>>(slots);
  }
  template <class I>
  void Set(std::shared_ptr<I> implementation) {
    std::get<std::shared_ptr<I>>(slots) = std::move(implementation);
  }

 private:
  static std::shared_ptr<IBackend> MakeSimulated(std::type_identity<IBackend>);
  static std::shared_ptr<IAnalytics> MakeSimulated(std::type_identity<IAnalytics>);
  static std::shared_ptr<ICrashLog> MakeSimulated(std::type_identity<ICrashLog>);
  static std::shared_ptr<IRemoteConfig> MakeSimulated(std::type_identity<IRemoteConfig>);
  static std::shared_ptr<IAuth> MakeSimulated(std::type_identity<IAuth>);
  static std::shared_ptr<IDocumentStore> MakeSimulated(std::type_identity<IDocumentStore>);
  static std::shared_ptr<IAdsSdk> MakeSimulated(std::type_identity<IAdsSdk>);
  static std::shared_ptr<IStoreSdk> MakeSimulated(std::type_identity<IStoreSdk>);
  static std::shared_ptr<IAttributionSdk> MakeSimulated(std::type_identity<IAttributionSdk>);
  static std::shared_ptr<ISocialSdk> MakeSimulated(std::type_identity<ISocialSdk>);
  static std::shared_ptr<IHapticsSdk> MakeSimulated(std::type_identity<IHapticsSdk>);
  static std::shared_ptr<IPushMessaging> MakeSimulated(std::type_identity<IPushMessaging>);
  static std::shared_ptr<IGoogleSignIn> MakeSimulated(std::type_identity<IGoogleSignIn>);
  static std::shared_ptr<IAppleSignIn> MakeSimulated(std::type_identity<IAppleSignIn>);
  static std::shared_ptr<ILocalNotifications> MakeSimulated(std::type_identity<ILocalNotifications>);
  static std::shared_ptr<IReviewSdk> MakeSimulated(std::type_identity<IReviewSdk>);
  static std::shared_ptr<IClipboard> MakeSimulated(std::type_identity<IClipboard>);

  std::tuple<std::shared_ptr<IBackend>, std::shared_ptr<IAnalytics>, std::shared_ptr<ICrashLog>,
             std::shared_ptr<IRemoteConfig>, std::shared_ptr<IAuth>, std::shared_ptr<IDocumentStore>,
             std::shared_ptr<IAdsSdk>, std::shared_ptr<IStoreSdk>, std::shared_ptr<IAttributionSdk>,
             std::shared_ptr<ISocialSdk>, std::shared_ptr<IHapticsSdk>, std::shared_ptr<IPushMessaging>,
             std::shared_ptr<IGoogleSignIn>, std::shared_ptr<IAppleSignIn>, std::shared_ptr<ILocalNotifications>,
             std::shared_ptr<IReviewSdk>, std::shared_ptr<IClipboard>>
      slots;
};

}  // namespace sdk
