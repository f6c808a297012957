/*
 * Offers to multiply the coins of the battle just played in return for a rewarded ad. OnSet picks
 * the tip, OnShow fills the texts by the previous game state, and a watched ad leads to
 * OnViewAdsSuccess, which raises the coin balance and closes the popup. OnHide then decides on an
 * interstitial. The _isRewarded flag links these steps: it stops a second multiplication and also
 * marks a close that should show no interstitial.
 */
#include "modes/Popups/DoubleGoldPopup.h"

#include "battle/Common/SaturatedInt.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TipsKey.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Stat/StatHelper.h"
#include "services/Mediation/AdsManager.h"
#include "services/Mediation/RewardAdFor.h"
#include "services/Tracking/RemoteConfigInterstitialUtils.h"

namespace {

// The stat is added to a base of 2: a stat of 0 doubles the coins, and 0.5 gives 2.5, which turns
// 100 coins into 250.
float Multiplier() { return StatHelper::GetMultiplierStat(StatType::AdBoost) + 2; }

std::string CoinText(int spriteIndex) {
  return "<size=170%><sprite index=" + std::to_string(spriteIndex) + "></size>" +
         GlobalFunction::ShortFormat(Player::CurrentUser().GetResource(ResourceID::CoinInGame));
}

}  // namespace

void DoubleGoldPopup::OnCreated() {
  if (doubleCollectButton) doubleCollectButton->onClick.AddListener([this] { DoubleCoinOnClick(); }, this);
}

void DoubleGoldPopup::OnSet(const engine::SceneData& data) {
  // Cleared first, so a tip from an earlier showing does not remain when there is no data or the
  // last game was not a normal battle.
  if (tips) tips->text.clear();
  const DataForTips* given = data.As<DataForTips>();
  // The data is copied into the popup, so it does not depend on the scene data after this call.
  dataForTips = given ? std::optional<DataForTips>(*given) : std::nullopt;
  if (dataForTips && GameServices::Instance().PreGameState == GameState::Battle && tips)
    tips->text = LocalizationUtils::GetGeneralLocalized(TipsKey::GetKeyTips(*dataForTips));
}

void DoubleGoldPopup::OnShow() {
  // A popup shown again starts unrewarded; otherwise the next ad would multiply by 1.
  _isRewarded = false;
  switch (GameServices::Instance().PreGameState) {
    case GameState::Monster:
      if (popupTitle) popupTitle->text = LocalizationUtils::GetGeneralLocalized("double_monster_title");
      if (coinText) coinText->text = CoinText(8);
      break;
    case GameState::Battle:
      if (popupTitle) popupTitle->text = LocalizationUtils::GetGeneralLocalized("double_gold_title");
      if (coinText) coinText->text = CoinText(0);
      break;
    // For other states the title and coin text keep what they had; the description below is set in
    // every case.
    default:
      break;
  }
  if (description) description->text = LocalizationUtils::GetGeneralLocalized("double_gold_description", Multiplier());
}

void DoubleGoldPopup::DoubleCoinOnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ShowRewardAdsFor(RewardPlacement, this, &DoubleGoldPopup::OnViewAdsSuccess);
}

void DoubleGoldPopup::OnViewAdsSuccess() {
  UserInfo& user = Player::CurrentUser();
  // Once the flag is set the factor is 1, so a repeated callback, or one arriving after
  // ClosePopup, adds nothing.
  float multiplier = _isRewarded ? 1.0f : Multiplier();
  float coins = static_cast<float>(user.GetResource(ResourceID::CoinInGame)) * multiplier;
  user.SetResource(ResourceID::CoinInGame, SaturatedInt64(coins));
  // Set before the close begins, because OnHide reads it to skip the interstitial.
  _isRewarded = true;
  AdsManager::Instance()->ShowBannerAd();
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}

void DoubleGoldPopup::OnHide() {
  // A close without the ad may show an interstitial; a granted double or a quiet close shows none.
  if (_isRewarded || !RemoteConfigInterstitialUtils::Instance().IsCanShow()) return;
  // Both callbacks bring the banner back; the first also sets PopupRemoveAds on the player.
  AdsManager::Instance()->ShowInterstitialAds(
      InterstitialPlacement,
      [] {
        Player::CurrentUser().PopupRemoveAds = true;
        AdsManager::Instance()->ShowBannerAd();
      },
      [] { AdsManager::Instance()->ShowBannerAd(); });
}

void DoubleGoldPopup::ClosePopup() {
  if (_isRewarded) return;
  // No coins were granted here. The flag is raised so that OnHide stays quiet and a second call
  // returns at once.
  _isRewarded = true;
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}
