/*
 * Fills one row of the calendar and carries out its claim. Init stores the reward, the popup and
 * the current day, then LoadButton sorts the row into claimed, due, tomorrow or locked by
 * comparing day numbers. A tap enters BtClaimClick, which moves the player's counters on before
 * Grant hands out the reward, and then posts the login-UI notification. The open popup answers
 * that by running Init on its rows again. The end of tomorrow's countdown posts the same
 * notification, so a new day reaches the rows by the same path.
 */
#include "popups/SevenDayLogin/SevenDayLoginItem.h"

#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/scenes/SceneManager.h"
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"
#include "rules/Rune/RuneHelper.h"

namespace {

std::string Localized(const char* key) { return LocalizationUtils::GetGeneralLocalized(key); }

engine::Sprite ButtonSprite(bool open) {
  return IconHelper::GetButtonSprite(std::string(open ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
}

engine::Sprite RewardArt(const SevenDayLoginRewardData& data) {
  // Resource sprites are looked up by the number of the reward type, written as text.
  const std::string icon = std::to_string(static_cast<int>(data.rewardType));
  switch (data.rewardType) {
    // These four pass the quantity along as well, so their art can depend on the amount; the
    // default case looks up by type alone.
    case ResourceID::Gem:
    case ResourceID::ZombieKey:
    case ResourceID::LegendKey:
    case ResourceID::BossKey:
      return IconHelper::GetResourceSprite(icon, data.rewardMultiply);
    case ResourceID::RuneGacha:
      return RuneHelper::GetRuneRandomByQuantity(data.rewardMultiply);
    default:
      return IconHelper::GetResourceSprite(icon);
  }
}

}  // namespace

SevenDayLoginItem* SevenDayLoginItem::Build(engine::Transform* parent, const std::string& name) {
  auto* item = AddWidget<SevenDayLoginItem>(parent, name);
  engine::Transform* under = item->transform();
  item->txtDay = AddWidget<engine::Text>(under, "TxtDay");
  item->txtQuantity = AddWidget<engine::Text>(under, "TxtQuantity");
  item->imgRewards = AddWidget<engine::Image>(under, "ImgRewards");
  item->imgIcon = AddWidget<engine::Image>(under, "ImgIcon");
  item->btClaim = AddButton(under, "BtClaim");
  item->imgButton = item->btClaim->image();
  item->txtBtClaim = AddWidget<engine::Text>(item->btClaim->transform(), "TxtBtClaim");
  return item;
}

// At midnight the whole calendar moves on by a day, not just this row, so the end callback posts a
// notification instead of reloading the row itself.
SevenDayLoginItem::SevenDayLoginItem()
    : countdown(
          [this](std::int64_t seconds) {
            if (txtBtClaim) txtBtClaim->text = TimeConstant::FormatTime(seconds);
          },
          [] { NotificationCenter::Instance().Post(NT::UpdateSevenDayLoginUI); }) {}

void SevenDayLoginItem::Start() {
  // Added here and not in Init, which runs again on each reload and would add another listener
  // every time, making one tap claim or toast repeatedly.
  if (btClaim) btClaim->onClick.AddListener([this] { BtClaimClick(); }, this);
}

// Nothing in this class restarts the count on enabling; it comes back with the next Init.
void SevenDayLoginItem::OnDisable() { countdown.Stop(); }

void SevenDayLoginItem::Init(const SevenDayLoginRewardData& reward, int day, bool todayReceived,
                             SevenDayLoginPopup* owner) {
  data = reward;
  popup = owner;
  curDay = day;
  // LoadButton writes this flag only for the row of the current day, so a value left from an
  // earlier Init has to be cleared first.
  canReceived = false;
  txtDay->text = Localized("day") + " " + std::to_string(data.rewardIndex);
  // Must follow the assignments above, because LoadButton reads data.rewardIndex and curDay.
  LoadButton(todayReceived);
  txtQuantity->text = GlobalFunction::ShortFormat(data.rewardMultiply);
  imgIcon->sprite = IconHelper::GetResourceSprite(std::to_string(static_cast<int>(data.rewardType)));
  imgRewards->gameObject()->SetActive(true);
  imgRewards->sprite = RewardArt(data);
  // Has to come after the sprite is set, since the size is taken from it.
  imgRewards->SetNativeSize();
}

void SevenDayLoginItem::LoadButton(bool todayReceived) {
  // A row that stops being tomorrow's must not keep writing the time over its new text.
  countdown.Stop();
  // With curDay 3 and today's reward taken, rows 1 to 3 read claimed, row 4 counts down and rows 5
  // to 7 are locked. With it not yet taken, row 3 is open and rows 4 to 7 are locked.
  const int day = data.rewardIndex;
  isTomorrow = false;
  bool open = false;
  if (day < curDay) {
    txtBtClaim->text = Localized("claimed");
    isLocked = false;
  } else if (day == curDay) {
    open = !todayReceived;
    txtBtClaim->text = Localized(open ? "claim_2" : "claimed");
    isLocked = false;
    canReceived = open;
  } else if (day == curDay + 1 && todayReceived) {
    // No text is set in this branch: the countdown's first callback writes the time into the
    // button.
    isLocked = true;
    isTomorrow = true;
    const DateTime now = TimeManager::Now();
    countdown.Start(TimeConstant::TotalSecond(TimeConstant::StartOfNextDay(now)) - TimeConstant::TotalSecond(now),
                    GetCancellationTokenOnDestroy());
  } else {
    txtBtClaim->text = Localized("locked_text");
    isLocked = true;
  }
  // Only the look changes. A grey button still takes taps, which BtClaimClick answers with a toast
  // or, for tomorrow's row, with nothing.
  if (imgButton) imgButton->sprite = ButtonSprite(open);
}

void SevenDayLoginItem::BtClaimClick() {
  UserInfo& user = Player::CurrentUser();
  // Checked again at the tap: the row may predate a claim or a new day.
  if (canReceived && user.SeventDayLoginHasNotify() && user.SeventDayLoginGetDay() == data.rewardIndex) {
    // Recorded before anything is handed out: from here on SeventDayLoginHasNotify is false for
    // today, so a second tap can't claim again.
    user.SeventDayLoginReceiveReward();
    LoadButton(true);
    // The count already includes this claim, so the seventh one goes from 6 to 7 and closes the
    // calendar. This comes before Grant, which can open a popup of its own.
    if (user.SevenDayLoginCount >= SevenDayLoginPopup::Days && popup) popup->Close();
    Grant();
    NotificationCenter::Instance().Post(NT::UpdateSevenDayLoginUI);
    return;
  }
  // Tomorrow's row stays silent, as its button already shows the time left.
  if (isTomorrow) return;
  // A row that was open but failed the test above has isLocked false, so it gets the "received"
  // message.
  ToastManager::Instance()->Show(Localized(isLocked ? "toast_day_lock" : "toast_received"), ToastVisualType::Text, {});
}

void SevenDayLoginItem::Grant() {
  UserInfo& user = Player::CurrentUser();
  if (data.rewardType == ResourceID::RuneGacha) {
    // The rune ids arrive through the callback, which captures nothing and so does not depend on
    // this row still existing. The return below keeps the rune reward out of the plain resource
    // path.
    user.HandleCustomGachaByRarity(data.rewardMultiply, data.rewardRarity, [](const std::vector<int>& runeIds) {
      if (engine::SceneManager* scenes = engine::SceneManager::Instance())
        scenes->ShowPopup(std::string(SceneName::RuneRewardPopup), runeIds);
    });
    return;
  }
  const ResourceData reward{data.rewardType, data.rewardMultiply};
  user.AddResource(reward.resourceType, reward.value, true);
  // The resource has been added by now, so the last argument works back to the amount before it:
  // 100 held plus a reward of 50 makes 150, and 150 - 50 gives 100.
  ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3::zero(), 0.2f,
                                                           user.GetResource(reward.resourceType) - reward.value);
}
