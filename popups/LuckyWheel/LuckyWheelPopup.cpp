/*
 * Runs the lucky wheel from the choice of spin to the payment of the prize. A free spin goes
 * straight to UseSpin, an ad spin only after its ad has paid; UseSpin draws and pays the prize
 * first, and the turn then merely shows it. When the small wheel stops, FinishSpin opens the
 * collect popup and resets the wheels, and HandleRewardAnimation adds what a doubling brings once
 * that popup closes. The spinning flag holds back reloads, new spins and closing during a turn,
 * while the spin lock covers the stop panel and the close controls.
 */
#include "popups/LuckyWheel/LuckyWheelPopup.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "battle/Common/SaturatedInt.h"
#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "popups/LuckyWheel/LuckySpinCollectPopup.h"
#include "popups/LuckyWheel/LuckyWheelPrize.h"
#include "services/Mediation/AdsManager.h"
#include "services/Mediation/RewardAdFor.h"

namespace {

constexpr float SmallWheelTime = 9;
// Whole turns added to the prize angle make the spin longer without changing where the wheel
// stops.
constexpr float BigWheelTurns = 3 * LuckyWheelPopup::CIRCLE;
constexpr float SmallWheelTurns = 5 * LuckyWheelPopup::CIRCLE;
constexpr float TickDelay = 3;  // seconds of the turn before the ticking sound starts

std::string SpinLabel() { return LocalizationUtils::GetGeneralLocalized("spin_wheel_button"); }

// Brings an angle into the range from 0 up to one CIRCLE. fmod keeps the sign of its input, so
// with a CIRCLE of 360, -30 becomes 330 and 750 becomes 30.
float OnDial(float degrees) {
  float angle = std::fmod(degrees, LuckyWheelPopup::CIRCLE);
  return angle < 0 ? angle + LuckyWheelPopup::CIRCLE : angle;
}

}  // namespace

engine::Controller* LuckyWheelPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<LuckyWheelPopup>();
  engine::Transform* top = root.transform();
  popup->wheelBig = AddWidget<engine::Image>(top, "WheelBig")->transform();
  popup->wheelSmall = AddWidget<engine::Image>(top, "WheelSmall")->transform();
  popup->smallGoldText = AddWidget<engine::Text>(top, "SmallGoldText");
  popup->bigGoldText = AddWidget<engine::Text>(top, "BigGoldText");
  popup->keyText = AddWidget<engine::Text>(top, "KeyText");
  popup->keyIcon = AddWidget<engine::Image>(top, "KeyIcon");
  popup->canvasGroup = AddWidget<engine::CanvasGroup>(top, "Controls");
  engine::Transform* controls = popup->canvasGroup->transform();
  popup->spinButton = AddButton(controls, "SpinButton");
  popup->spinAdsButton = AddButton(controls, "SpinAdsButton");
  popup->spinText = AddWidget<engine::Text>(controls, "SpinText");
  popup->stopPanel = AddButton(top, "StopPanel");
  popup->stopPanel->gameObject()->SetActive(false);
  popup->closeButton = AddButton(top, "CloseButton");
  return popup;
}

// When the wait for an ad spin ends, the second callback first adds the spin to the user record
// and then reloads, so the reload finds it and offers the ad button.
LuckyWheelPopup::LuckyWheelPopup()
    : countdown(
          [this](std::int64_t seconds) {
            if (spinText) spinText->text = TimeConstant::FormatTimeFull(seconds);
          },
          [this] {
            Player::CurrentUser().AddAdsSpinNumber();
            ReloadIfIdle();
          }) {}

void LuckyWheelPopup::OnCreated() {
  // Both buttons share one handler, which picks the free or the ad spin from the counts and not
  // from the button pressed.
  spinButton->onClick.AddListener([this] { SpinLuckyWheel(); }, this);
  spinAdsButton->onClick.AddListener([this] { SpinLuckyWheel(); }, this);
  stopPanel->onClick.AddListener([this] { StopSpin(); }, this);
}

void LuckyWheelPopup::OnShow() {
  NotificationCenter::Instance().Add(NT::UpdateDevicePause, this, &LuckyWheelPopup::ReloadIfIdle);
  ReloadUI();
}

void LuckyWheelPopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateDevicePause, this, &LuckyWheelPopup::ReloadIfIdle);
}

// A reload resets the wheels; in the middle of a turn it waits for the turn's own reload at its end.
void LuckyWheelPopup::ReloadIfIdle() {
  if (!spinning) ReloadUI();
}

void LuckyWheelPopup::ResetWheels() {
  // Both wheels go back to zero because the tween targets are computed from zero and not from
  // where the last turn ended.
  wheelBig->localEulerZ = 0;
  wheelSmall->localEulerZ = 0;
  spinning = false;
  canvasGroup->alpha = 1;
  canvasGroup->interactable = true;
  canvasGroup->blocksRaycasts = true;
}

// Stop panel and close controls are switched in opposite directions: during a turn a tap can skip
// it but not close the popup.
void LuckyWheelPopup::SetSpinLock(bool locked) {
  stopPanel->gameObject()->SetActive(locked);
  SetCloseControlsInteractable(!locked);
}

void LuckyWheelPopup::ReloadUI() {
  ResetWheels();
  UserInfo& user = Player::CurrentUser();
  const std::int64_t coins = LuckyWheelPrize::CoinBasis(user);
  // The small wheel's coin label is half the big one's, rounded down: a basis of 1001 gives 500.
  // These texts are labels only; what is paid comes from HandleRewardData.
  smallGoldText->text = GlobalFunction::ShortFormat(coins / 2);
  bigGoldText->text = GlobalFunction::ShortFormat(coins);
  // Timeline 1's wheel has gems where later wheels have zombie keys.
  const bool firstTimeline = user.CurrentTimeLine == 1;
  const ResourceID keyPrize = firstTimeline ? ResourceID::Gem : ResourceID::ZombieKey;
  // If the sprite cannot be loaded, the icon keeps its previous picture.
  if (engine::Sprite icon = SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(keyPrize))))
    keyIcon->sprite = icon;
  keyText->text = firstTimeline ? "25" : "1";

  const LuckyWheelData spins = user.luckyWheelData.value_or(LuckyWheelData());
  const bool available = spins.freeSpinNumber > 0 || spins.adsSpinNumber > 0;
  // With no spin left the button stays visible but grey and disabled, while the label beside it
  // counts down.
  spinButton->interactable = available;
  if (engine::Image* image = spinButton->image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(available ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
  // Both buttons are put back to the free-spin layout first, so a reload after an ad spin does not
  // keep the ad button; the ad branch below swaps them.
  spinButton->gameObject()->SetActive(true);
  spinAdsButton->gameObject()->SetActive(false);
  if (spins.freeSpinNumber > 0) {
    spinText->text = SpinLabel();
  } else if (spins.adsSpinNumber > 0) {
    spinText->text = "<size=130%><sprite index=3></size>" + SpinLabel();
    spinButton->gameObject()->SetActive(false);
    spinAdsButton->gameObject()->SetActive(true);
  } else {
    countdown.UpdateCountDownUI(spins.adsNextStamp + Constants::LUCKY_WHEEL_CD_SECONDS - TimeManager::NowInSeconds(),
                                GetCancellationTokenOnDestroy());
  }
}

// The stop panel and the close lock come with the turn itself: an ad spin whose ad does not pay leaves the popup
// as it was, closable.
void LuckyWheelPopup::SpinLuckyWheel() {
  if (spinning) return;
  std::optional<LuckyWheelData>& spins = Player::CurrentUser().luckyWheelData;
  if (!spins) return;
  if (spins->freeSpinNumber > 0) {
    // The notification refreshes the home button, and is sent only if a spin was really used.
    if (UseSpin(spins->freeSpinNumber)) NotificationCenter::Instance().Post(NT::UpdateLuckyWheelUI);
  } else if (spins->adsSpinNumber > 0) {
    // Nothing is deducted yet. The ad spin is used in OnAdSpinWatched, so an unpaid ad costs no
    // spin.
    ShowRewardAdsFor("lucky_wheel_popup", this, &LuckyWheelPopup::OnAdSpinWatched);
  }
}

void LuckyWheelPopup::OnAdSpinWatched() {
  // Checked again: a second ad paying during the turn, or after the popup closed, uses no spin.
  std::optional<LuckyWheelData>& spins = Player::CurrentUser().luckyWheelData;
  if (spinning || !IsShown() || !spins || spins->adsSpinNumber <= 0) return;
  if (!UseSpin(spins->adsSpinNumber)) return;
  // The wait starts when the last ad spin is used. Going from 2 to 1 leaves the stamp alone, going
  // from 1 to 0 sets it.
  if (spins->adsSpinNumber == 0) spins->adsNextStamp = TimeManager::NowInSeconds();
  AdsManager::Instance()->ShowBannerAd();
  NotificationCenter::Instance().Post(NT::UpdateLuckyWheelUI);
}

// Takes the counter by reference, so free and ad spins share one path. Returns false, with the
// counter and balance untouched, if no prize could be drawn.
bool LuckyWheelPopup::UseSpin(int& spins) {
  UserInfo& user = Player::CurrentUser();
  try {
    // Drawn before anything is deducted. The count passed is that of earlier turns, since
    // RotateLuckyWheel raises it only afterwards.
    rewardData = LuckyWheelPrize::HandleRewardData(user, user.LuckWheelSpinCount);
  } catch (const std::out_of_range& error) {
    engine::Debug::LogError(std::string("LuckyWheelPopup: no prize drawn, no spin used: ") + error.what());
    return false;
  }
  spins -= 1;
  // Paid before the turn begins, so skipping or interrupting the animation cannot lose the prize.
  user.AddResource(rewardData.rewardData.resourceType, rewardData.rewardData.value, false);
  RotateLuckyWheel();
  return true;
}

void LuckyWheelPopup::RotateLuckyWheel() {
  // Set before the tweens start, so a second tap or a late ad callback is turned away.
  spinning = true;
  Player::CurrentUser().LuckWheelSpinCount += 1;
  canvasGroup->alpha = 0;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  SetSpinLock(true);

  spinElapsed = 0;
  lastTickAngle = OnDial(wheelSmall->localEulerZ);
  // The minus sign turns the big wheel against the small one. With a CIRCLE of 360 and a prize
  // angle of 90 the target is -(90 + 1080) = -1170, which rests where -90 does.
  engine::Tween big =
      engine::TweenLocalRotateZ(wheelBig.Get(), -(rewardData.angleWheelBig + BigWheelTurns), ROTATE_TIME);
  big.SetEase(engine::Ease::OutCirc);
  engine::Tween small =
      engine::TweenLocalRotateZ(wheelSmall.Get(), rewardData.angleWheelSmall + SmallWheelTurns, SmallWheelTime);
  small.SetEase(engine::Ease::OutCirc)
      .OnUpdate([this] {
        spinElapsed += engine::Time::deltaTime();
        if (spinElapsed <= TickDelay) return;
        // A tick sounds when the small wheel is at least one prize's angle from the last tick, so
        // the ticks slow down with the wheel.
        const float angle = OnDial(wheelSmall->localEulerZ);
        if (std::fabs(angle - lastTickAngle) < LuckyWheelPrize::ANGLE_PER_REWARD) return;
        SoundManager::Instance()->Play(SoundName::PHASE_2, false);
        lastTickAngle = angle;
      })
      .OnComplete([this] { FinishSpin(); });
  spinSequence = engine::Sequence::Create();
  spinSequence.Append(big).Join(small);
  // Ties the sequence to the popup's object, because the tween callbacks use this.
  spinSequence.SetLink(gameObject());
  SoundManager::Instance()->Play(SoundName::PHASE_1, false);
}

void LuckyWheelPopup::StopSpin() {
  // Taps without a running turn are ignored. Completing the sequence brings the wheels to their
  // final angles, and the prize is still handled by the small wheel's completion callback.
  if (!spinning || !spinSequence.IsPlaying()) return;
  spinSequence.Complete();
  SetSpinLock(false);
}

void LuckyWheelPopup::FinishSpin() {
  // Copied because the closing callback runs later, when rewardData may already belong to another
  // spin.
  const ResourceData prize = rewardData.rewardData;
  engine::Handle<LuckyWheelPopup> self(this);
  manager()->ShowPopup(
      std::string(SceneName::LuckyWheelCollectPopup), prize,
      [] { SoundManager::Instance()->Play(SoundName::LUCKY_WHEEL_COMPLETE, false); },
      [self, prize] {
        if (self) self->HandleRewardAnimation(prize);
      });
  // Clears spinning and resets the wheels for the next turn. The spin lock is not touched here;
  // StopSpin or HandleRewardAnimation releases it.
  ReloadUI();
}

// The base amount was paid with the spin: only the doubling's extra is added now.
void LuckyWheelPopup::HandleRewardAnimation(const ResourceData& prize) {
  auto* collect = manager()->Find<LuckySpinCollectPopup>(std::string(SceneName::LuckyWheelCollectPopup));
  const bool doubled = collect && collect->isDouble;
  // The doubled amount includes the base: a prize of 1000 with a factor of 2.5 gives 2500, of
  // which 1500 is added below. Without a doubling the two are equal and nothing more is paid.
  const std::int64_t amount =
      doubled ? SaturatedInt64(LuckySpinCollectPopup::DoubleFactor() * static_cast<float>(prize.value)) : prize.value;
  UserInfo& user = Player::CurrentUser();
  if (amount != prize.value) user.AddResource(prize.resourceType, amount - prize.value, false);
  // The last argument is the balance before the spin, where the display starts. With 500 coins, a
  // prize of 1000 and a factor of 2, the balance is now 2500, and 2500 - 2000 gives 500.
  ResourceVisualDisplayer::Instance()->ShowVisualResources(ResourceData{prize.resourceType, amount},
                                                           engine::Vector3::zero(), 0.2f,
                                                           user.GetResource(prize.resourceType) - amount);
  // Cleared after use, or the next prize would be doubled without an ad.
  if (collect) collect->isDouble = false;
  SetSpinLock(false);
}

void LuckyWheelPopup::ClosePopup() {
  // A close request during a turn is dropped, whichever way it comes, so the turn can reach
  // FinishSpin and show its prize.
  if (spinning) return;
  ResetWheels();
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}
