#include "services/Tracking/MktTrackingManager.h"

#include "sdk/Sdk.h"
#include "services/Config/GameConfig.h"
#include "services/Tracking/FirebaseManager.h"

void MktTrackingManager::Init() {
  auto& sdk = sdk::Sdk::Current().Get<sdk::IAttributionSdk>();
  sdk.SetIsDebug(false);
  sdk.SetCollectDeviceId(true);
  GameConfig* config = GameConfig::Instance();
  sdk.InitSdk(config->AttributionDevKey(), config->AppleAppId());
  sdk.StartSdk();
  _started = true;
  sdk.StartAdRevenueConnector();
}

void MktTrackingManager::SetPropertyFirebase() {
  if (!_started) return;
  try {
    FirebaseManager::Instance()->SetUserProperty("appsflyer_id",
                                                 sdk::Sdk::Current().Get<sdk::IAttributionSdk>().GetAttributionId());
  } catch (const std::exception&) {
    // The id is a nice-to-have on the analytics side; an SDK that cannot give it changes nothing.
  }
}
