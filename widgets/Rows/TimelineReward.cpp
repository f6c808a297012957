/*
 * Turns a reward list into one line of text and, separately, pays such a list out to the current
 * player; building the text grants nothing.
 */
#include "widgets/Rows/TimelineReward.h"

#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Localization/LocalizationUtils.h"

std::string TimelineReward::Text(const std::vector<ResourceData>& rewards) {
  std::string text = LocalizationUtils::GetGeneralLocalized("reward_text") + ": ";
  // Essence 50 followed by TalentToken 2 gives the prefix, "50 " with sprite 7, then directly "2 "
  // with sprite 10.
  for (const ResourceData& reward : rewards) {
    if (reward.resourceType == ResourceID::Essence)
      text += TextFormat::Format("{0} <size=160%><sprite index=7></size>", reward.value);
    else if (reward.resourceType == ResourceID::TalentToken)
      text += TextFormat::Format("{0} <size=160%><sprite index=10></size>", reward.value);
  }
  return text;
}

void TimelineReward::Grant(const std::vector<ResourceData>& rewards) {
  for (const ResourceData& reward : rewards) {
    Player::CurrentUser().AddResource(reward.resourceType, reward.value, true);
    ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3::zero(), 0.2f, 0);
  }
}
