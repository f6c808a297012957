#pragma once
#include <string>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"

// The identifiers of the outside SDKs: the ads SDK key and unit ids, the attribution SDK's developer key and
// application id, the Google sign-in web client id. Build settings, read when the object is created; nothing
// changes them at run time.
class GameConfig : public PersistentMonoSingleton<GameConfig> {
 public:
  const std::string& AdsSdkKey() const { return adsSdkKey; }
  const std::string& AdRewardedUnitId() const { return adRewardedUnitId; }
  const std::string& AdInterstitialUnitId() const { return adInterstitialUnitId; }
  const std::string& AdBannerUnitId() const { return adBannerUnitId; }
  const std::string& AttributionDevKey() const { return attributionDevKey; }
  const std::string& AppleAppId() const { return appleAppId; }
  const std::string& GoogleWebClientId() const { return googleWebClientId; }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::string adsSdkKey;
  std::string adRewardedUnitId;
  std::string adInterstitialUnitId;
  std::string adBannerUnitId;
  std::string attributionDevKey;
  std::string appleAppId;
  std::string googleWebClientId;
};
