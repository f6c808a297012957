#include "services/Mediation/AdsManager.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"
#include "rules/Quest/QuestHelper.h"
#include "services/Config/GameConfig.h"
#include "services/Mediation/AdsPolicy.h"

namespace {
sdk::IAdsSdk& Sdk() { return sdk::Sdk::Current().Get<sdk::IAdsSdk>(); }
}  // namespace

engine::Task<void> AdsManager::InitializeMediationAsync() {
  AdsPolicy::Setup();
  Sdk().SetSdkKey(GameConfig::Instance()->AdsSdkKey());
  Sdk().SetCallbacks(MakeCallbacks());
  IsInitBanner = true;
  Sdk().SetVerboseLogging(false);
  Sdk().SetCreativeDebuggerEnabled(false);
  Sdk().InitializeSdk();
  co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

sdk::IAdsSdk::Callbacks AdsManager::MakeCallbacks() {
  // The SDK may answer after this manager is gone; each callback checks first.
  engine::Handle<AdsManager> self(this);
  sdk::IAdsSdk::Callbacks callbacks;
  callbacks.OnSdkInitialized = [self] {
    if (self) self->OnSdkInitialized();
  };
  callbacks.OnRewardedAdLoaded = [self](const std::string&) {
    if (self) self->_retryAttempt = 0;
  };
  callbacks.OnRewardedAdLoadFailed = [self](const std::string&, int) {
    if (self) self->OnRewardedAdLoadFailed();
  };
  callbacks.OnRewardedAdReceivedReward = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->ViewAdsSuccess();
    if (Player::Instance().userInfo) Player::CurrentUser().Tracking.IAACount += 1;
  };
  callbacks.OnRewardedAdDisplayFailed = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->RunRewardedCallback(self->OnViewAdsFailed);
    self->LoadRewardedAd();
  };
  callbacks.OnRewardedAdHidden = [self](const std::string&, const sdk::AdInfo&) {
    if (self) self->LoadRewardedAd();
  };
  return callbacks;
}

void AdsManager::OnSdkInitialized() {
  IsInitialized = true;
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(GetAdUnitId()); }

void AdsManager::OnRewardedAdLoadFailed() {
  _retryAttempt += 1;
  RetryLoadRewardedAd(1 << std::min(MaxRetryExponent, _retryAttempt)).Forget();
}

engine::Task<void> AdsManager::RetryLoadRewardedAd(int delaySeconds) {
  co_await engine::Delay(delaySeconds * 1000, engine::DelayType::Real, GetCancellationTokenOnDestroy());
  LoadRewardedAd();
}

void AdsManager::ShowRewardAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                               std::function<void()> onViewAdsFailed) {
  if (Player::CurrentUser().IsSkipAds()) {
    OnViewAdsSuccess = std::move(onViewAdsSuccess);
    OnViewAdsFailed = std::move(onViewAdsFailed);
    ViewAdsSuccess();
    return;
  }
  if (!IsRewardAdsAvailable()) {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("ads_fail"), ToastVisualType::Text, {});
    return;
  }
  HideBannerAd();
  OnViewAdsSuccess = std::move(onViewAdsSuccess);
  OnViewAdsFailed = std::move(onViewAdsFailed);
  if (engine::Application::Current().isEditor) {
    ViewAdsSuccess();
    return;
  }
  Sdk().ShowRewardedAd(GetAdUnitId(), placement);
}

void AdsManager::ViewAdsSuccess() {
  QuestHelper::UpdateQuest(QuestType::WatchAds, 1);
  QuestHelper::UpdateEventQuest(QuestType::WatchAds, 1);
  RunRewardedCallback(OnViewAdsSuccess);
}

void AdsManager::RunRewardedCallback(std::function<void()> callback) {
  try {
    if (callback) callback();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
  OnViewAdsSuccess = nullptr;
  OnViewAdsFailed = nullptr;
}

bool AdsManager::IsRewardAdsAvailable() const {
  return engine::Application::Current().isEditor || Sdk().IsRewardedAdReady(GetAdUnitId());
}

void AdsManager::HideBannerAd() { Sdk().HideBanner(GetAdBannerUnitId()); }

void AdsManager::SetUserId(const std::string& userId) {
  if (IsInitialized) Sdk().SetUserId(userId);
}

const std::string& AdsManager::GetAdUnitId() const { return GameConfig::Instance()->AdRewardedUnitId(); }

const std::string& AdsManager::GetAdBannerUnitId() const { return GameConfig::Instance()->AdBannerUnitId(); }
