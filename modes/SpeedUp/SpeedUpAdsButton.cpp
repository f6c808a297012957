/*
 * Trades a rewarded ad for fast-speed time. The user record decides whether the offer shows, and
 * it is asked again on enable, after a watched ad and on the UpdateSpeedUpAds post, which the
 * timer button sends when its time runs out.
 */
#include "modes/SpeedUp/SpeedUpAdsButton.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "rules/Store/StoreHelper.h"
#include "services/Mediation/AdsManager.h"
#include "services/Mediation/RewardAdFor.h"

void SpeedUpAdsButton::Awake() {
  if (button) button->onClick.AddListener([this] { OnClick(); }, this);
  NotificationCenter::Instance().Add(NT::UpdateSpeedUpAds, this, &SpeedUpAdsButton::ShowButton);
}

void SpeedUpAdsButton::OnDestroy() {
  NotificationCenter::Instance().Remove(NT::UpdateSpeedUpAds, this, &SpeedUpAdsButton::ShowButton);
}

void SpeedUpAdsButton::OnEnable() { UpdateVisible(); }

void SpeedUpAdsButton::UpdateVisible() {
  if (button) button->gameObject()->SetActive(Player::CurrentUser().CanActiveSpeedUpAdsButton());
}

void SpeedUpAdsButton::ShowButton() { UpdateVisible(); }

void SpeedUpAdsButton::OnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ShowRewardAdsFor(Placement, this, &SpeedUpAdsButton::OnViewAdsSuccess);
}

void SpeedUpAdsButton::OnViewAdsSuccess() {
  const GameSpeedPackIAP* pack = StoreHelper::GetGameSpeedPack();
  // Stored before the post and the visibility check, since both lead to questions put to the user
  // record. Without a pack the grant is 0.
  Player::CurrentUser().SpeedUpRemain = pack ? pack->timeToWatchAds : 0;
  NotificationCenter::Instance().Post(NT::UpdateSpeedUpTimer);
  UpdateVisible();
  AdsManager::Instance()->ShowBannerAd();
}
