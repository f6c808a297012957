/*
 * Gives an effect a fixed life: enabling starts its animation and a wait, and the end of the wait
 * returns it to the pool.
 */
#include "battle/Effect/DestroyObjectInTime.h"

#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tasks/Awaitables.h"

void DestroyObjectInTime::OnEnable() {
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(stateName);
  }
  // Each enable needs a new source, since OnDisable has cancelled the last one; the link also ends
  // the wait on destruction.
  lifeWait = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), {});
  ReturnAfterTime(lifeWait.Token()).Forget();
}

void DestroyObjectInTime::OnDisable() { lifeWait.Cancel(); }

engine::Task<void> DestroyObjectInTime::ReturnAfterTime(engine::CancellationToken token) {
  // Whole milliseconds of game time; the fraction of a millisecond is dropped.
  co_await engine::Delay(static_cast<int>(time * 1000), engine::DelayType::Scaled, token);
  if (animator) animator->SetEnabled(false);
  PoolManager::Instance()->Remove(gameObject());
}

void DestroyObjectInTime::DestroySelf() {
  if (isDestroy) engine::Destroy(gameObject());
}
