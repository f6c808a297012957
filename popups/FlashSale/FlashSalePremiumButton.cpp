/*
 * Drives the button of one premium offer, chosen by premiumId. Awake starts listening, loads the
 * icon once and reloads; each later reload tests the offer again, shows or hides the button to
 * match and restarts the countdown from the saved record. When the countdown ends, the button
 * reloads itself and notifies the other views.
 */
#include "popups/FlashSale/FlashSalePremiumButton.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Hero/HeroHelper.h"
#include "rules/Skill/SkillHelper.h"
#include "rules/Store/StoreHelper.h"

FlashSalePremiumButton::FlashSalePremiumButton()
    : OfferButton([this] {
        // Reloaded before the notification, so whoever reacts to it finds this button already in
        // its new state.
        ReloadButton();
        NotificationCenter::Instance().Post(NT::UpdateFlashSaleButton);
      }) {}

FlashSalePremiumButton* FlashSalePremiumButton::Build(engine::Transform* parent, const std::string& name,
                                                      int premiumId) {
  auto* button = OfferButton::Build<FlashSalePremiumButton>(parent, name);
  // Awake picks both the config and the icon by this id, and a later ReloadButton does not load
  // the icon again.
  button->premiumId = premiumId;
  button->imgIcon = AddWidget<engine::Image>(button->transform(), "Icon");
  return button;
}

void FlashSalePremiumButton::Awake() {
  OfferButton::Awake();
  // Done here because OnEnable and OnDisable are empty in this class: a button hidden by
  // ReloadButton must still hear that its offer has started, or it could not show itself again.
  // OnDestroy is the counterpart.
  Listen();
  // Has to come before LoadIcon, which gives up at once without a config.
  _packConfig = StoreHelper::GetFlashSalePremiumById(premiumId);
  LoadIcon().Forget();
  ReloadButton();
}

void FlashSalePremiumButton::OnDestroy() { StopListening(); }

engine::Task<void> FlashSalePremiumButton::LoadIcon() {
  if (!_packConfig) co_return;
  if (premiumId == GameConfigUtils::FLASH_SALE_PREMIUM_HERO) {
    engine::Sprite icon =
        co_await HeroHelper::LoadHeroSpawnIcon(_packConfig->rewardId, GetCancellationTokenOnDestroy());
    // Tested after the wait, since the image may have gone while the icon was loading.
    if (imgIcon) imgIcon->sprite = icon;
  } else if (imgIcon) {
    imgIcon->sprite = SkillHelper::GetSkillIcon(SkillHelper::GetSkillIconName(_packConfig->rewardId));
  }
}

void FlashSalePremiumButton::ReloadButton() {
  const bool active = Player::CurrentUser().CheckFlashSalePremiumActive(premiumId);
  gameObject()->SetActive(active);
  if (!active) return;
  _packConfig = StoreHelper::GetFlashSalePremiumById(premiumId);
  const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(premiumId);
  // The button is already visible at this point; without a config or a record it stays so, only
  // without a new countdown.
  if (!_packConfig || !record) return;
  const std::int64_t remaining = record->SecondsLeft(_packConfig->packDuration);
  if (remaining > 0) CountDown(remaining);
}

void FlashSalePremiumButton::OnFLashSaleButtonClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::FlashSalePremiumPopup), premiumId);
}
