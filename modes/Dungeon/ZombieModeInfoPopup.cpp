/*
 * Fills the popup's texts, button and arrows from the selected stage, and pays out that stage's
 * reward. SetUIMode can run any number of times because it overwrites what it shows and grants
 * nothing; ProcessReward calls it first, then credits the player.
 */
#include "modes/Dungeon/ZombieModeInfoPopup.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "rules/Stat/StatHelper.h"

namespace {

constexpr const char* KeyFormat = "<size=180%><sprite index=12></size> {0}/{1}";
constexpr const char* RewardFormat = "{0}: {1}<size=180%><sprite index=1></size>";

}  // namespace

void ZombieModeInfoPopup::SetUIMode() {
  SetButtonStatus(StatHelper::IsSkipZombieActive());
  SetLevelText();
  if (rewardText)
    rewardText->text =
        TextFormat::Format(RewardFormat, LocalizationUtils::GetGeneralLocalized(LocalizeKeys::REWARD_TEXT),
                           mode().Stage().rewardData.value);
  if (requiredText) requiredText->text = RequiredText(KeyFormat);
  SetArrows();
}

void ZombieModeInfoPopup::ProcessReward() {
  SetUIMode();
  NotificationCenter::Instance().Post(NT::UpdateDungeonUI);
  // One copy of the reward serves both the credit and the fly-in, so the icons stand for the same
  // resource that was added.
  const ResourceData reward = mode().Stage().rewardData;
  Player::CurrentUser().AddResource(reward.resourceType, reward.value, false);
  FlyIn(reward);
}
