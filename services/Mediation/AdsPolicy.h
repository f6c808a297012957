#pragma once
#include "engine/device/Application.h"
#include "sdk/Sdk.h"

// The ads consent set-up: consent given, data may be sold. Skipped in the editor.
struct AdsPolicy {
  static void Setup() {
    if (!engine::Application::Current().isEditor) SetupPolicy();
  }
  static void SetupPolicy() {
    auto& ads = sdk::Sdk::Current().Get<sdk::IAdsSdk>();
    ads.SetHasUserConsent(true);
    ads.SetDoNotSell(false);
  }
};
