/*
 * Copies the SDK identifiers from the build settings into the object once, in Awake after the base
 * class's own, so the getters return empty strings before that.
 */
#include "services/Config/GameConfig.h"

#include "core/Utilities/Settings/BuildSettings.h"

void GameConfig::Awake() {
  PersistentMonoSingleton<GameConfig>::Awake();
  adsSdkKey = BuildSettings::Read("adsSdkKey");
  adRewardedUnitId = BuildSettings::Read("adRewardedUnitId");
  adInterstitialUnitId = BuildSettings::Read("adInterstitialUnitId");
  adBannerUnitId = BuildSettings::Read("adBannerUnitId");
  attributionDevKey = BuildSettings::Read("attributionDevKey");
  appleAppId = BuildSettings::Read("appleAppId");
  googleWebClientId = BuildSettings::Read("googleWebClientId");
}
