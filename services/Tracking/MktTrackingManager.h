#pragma once
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"

// The game's gateway to the marketing attribution SDK.
class MktTrackingManager : public PersistentMonoSingleton<MktTrackingManager> {
 public:
  // Starts the SDK (debug off, device id collection on) with the ids of GameConfig, then its ad-revenue connector.
  void Init();
  // Writes the installation's attribution id as the analytics user property "appsflyer_id" once the SDK started.
  void SetPropertyFirebase();
  bool IsStarted() const { return _started; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  bool _started = false;
};
