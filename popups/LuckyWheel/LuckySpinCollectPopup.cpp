/*
 * Adds an ad-paid doubling to the collect popup. The button only starts the ad; OnDoubleWatched
 * records the result in isDouble and closes the popup. The extra prize is not paid here:
 * LuckyWheelPopup reads the flag in its closing callback and applies DoubleFactor.
 */
#include "popups/LuckyWheel/LuckySpinCollectPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "rules/Stat/StatHelper.h"
#include "services/Mediation/AdsManager.h"
#include "services/Mediation/RewardAdFor.h"
#include "widgets/UI/Widgets/RewardButtonAnimation.h"

engine::Controller* LuckySpinCollectPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<LuckySpinCollectPopup>();
  BuildWidgets(*popup);
  popup->rewardCollectX2 = AddButton(root.transform(), "RewardCollectX2");
  popup->rewardCollectX2->gameObject()->AddComponent<RewardButtonAnimation>();
  popup->titleAds = AddWidget<engine::Text>(root.transform(), "TitleAds");
  return popup;
}

// Without an AdBoost the prize is doubled; a boost of 0.5 makes the factor 2.5. The title and the
// payment both use this function.
float LuckySpinCollectPopup::DoubleFactor() { return StatHelper::GetMultiplierStat(StatType::AdBoost) + 2; }

void LuckySpinCollectPopup::OnCreated() {
  CollectPopup::OnCreated();
  rewardCollectX2->onClick.AddListener(
      [this] {
        SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
        ShowRewardAdsFor("lucky_spin_x2", this, &LuckySpinCollectPopup::OnDoubleWatched);
      },
      this);
  titleAds->text = LocalizationUtils::GetGeneralLocalized("double_gold_description", DoubleFactor());
}

void LuckySpinCollectPopup::OnDoubleWatched() {
  // An ad that pays after the popup closed would double the next spin's prize.
  if (!IsShown()) return;
  // Must be set before ClosePopup, because the wheel reads it when the popup closes.
  isDouble = true;
  AdsManager::Instance()->ShowBannerAd();
  ClosePopup();
}
