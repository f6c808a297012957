/*
 * Pays the player for a skipped timeline and sends them on to the next one. Showing the popup
 * works out the reward and keeps it in _rewardData; the button then travels, grants that kept
 * list, closes the popup and opens the travel animation, handing over a callback that posts the
 * skip event and opens the age list.
 */
#include "popups/Timeline/SkipTimelinePopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Rows/TimelineReward.h"

engine::Controller* SkipTimelinePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<SkipTimelinePopup>();
  popup->rewardText = AddWidget<engine::Text>(root.transform(), "rewardText");
  popup->skipButton = AddWidget<engine::Button>(root.transform(), "skipButton");
  return popup;
}

void SkipTimelinePopup::OnCreated() {
  skipButton->onClick.AddListener([this] { SkipTimeline(); });
}

void SkipTimelinePopup::OnShow() {
  _isSkipped = false;
  ReloadUI();
}

// The reward is computed from the current timeline and age, both of which TravelTimeline changes,
// so this has to run before the travel.
void SkipTimelinePopup::ReloadUI() {
  const UserInfo& user = Player::CurrentUser();
  _rewardData.clear();
  for (const auto& [type, amount] :
       DesignTableOf<SkillCommonConfig>().GetSkipRewardData(user.CurrentTimeLine, user.CurPlayerAgeIndex))
    _rewardData.push_back({type, amount});
  rewardText->text = TimelineReward::Text(_rewardData);
}

void SkipTimelinePopup::SkipTimeline() {
  if (_isSkipped) return;
  _isSkipped = true;
  UserInfo& user = Player::CurrentUser();
  user.TravelTimeline();
  // TravelTimeline does not assign this flag itself.
  user.CanTravelTimeline = false;
  // Granted after the travel has zeroed the coins: the reward belongs to the timeline that was left.
  TimelineReward::Grant(_rewardData);
  ClosePopup();
  // The callback holds a handle to the manager and nothing of this popup, which is already closing
  // by then.
  engine::Handle<engine::SceneManager> scenes(manager());
  scenes->ShowPopup(std::string(SceneName::TravelTimelinePopup), {}, {}, [scenes] {
    NotificationCenter::Instance().Post(NT::SkipTimelineEvent);
    if (scenes) scenes->ShowPopup(std::string(SceneName::StateInfoPopup));
  });
}

void SkipTimelinePopup::ClosePopup() { manager()->Close(); }
