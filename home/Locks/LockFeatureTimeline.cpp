/*
 * Compares the user's timeline with the condition at each enabling: the cover either hides itself
 * or writes the timeline it waits for. The tap listener is held from OnEnable to OnDisable.
 */
#include "home/Locks/LockFeatureTimeline.h"

#include "core/Data/Player.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"

void LockFeatureTimeline::OnEnable() {
  if (toastButton) toastButton->onClick.AddListener([this] { PushLockNotify(); }, this);
  // Reaching the timeline is enough: with timelineCondition 3, timeline 2 stays covered and 3 does
  // not.
  if (Player::CurrentUser().CurrentTimeLine >= timelineCondition) {
    gameObject()->SetActive(false);
    return;
  }
  timelineText->text = LocalizationUtils::GetGeneralLocalized("time_line", timelineCondition);
}

void LockFeatureTimeline::OnDisable() {
  // Pairs with AddListener in OnEnable, so showing the cover repeatedly does not pile up listeners
  // and toasts.
  if (toastButton) toastButton->onClick.RemoveListenersOf(this);
}

void LockFeatureTimeline::PushLockNotify() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("not_yet_unlock"), ToastVisualType::Text, {});
}
