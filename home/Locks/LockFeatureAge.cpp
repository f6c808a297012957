/*
 * Locks by the sum of both ages, on timeline 1 only; the toggle is usable exactly when the cover
 * is hidden.
 */
#include "home/Locks/LockFeatureAge.h"

#include "core/Data/Player.h"
#include "engine/core/GameObject.h"

void LockFeatureAge::OnEnable() {
  const UserInfo& user = Player::CurrentUser();
  // With conditionCount 5, ages 2 and 2 keep the lock, 3 and 2 lift it.
  const int sum = user.CurPlayerAgeIndex + user.HighestEnemyAgeIndex;
  const bool firstTimeline = user.CurrentTimeLine == 1;
  if (toggle) toggle->interactable = sum >= conditionCount || !firstTimeline;
  gameObject()->SetActive(sum < conditionCount && firstTimeline);
}
