/*
 * With _visualHeightOffset 0.5, a spawn at (2, 3) is placed at (2, 3.5, 0); completion hands the
 * object to PoolManager.
 */
#include "core/UI/RewardVisual/AnimatedVisual.h"

#include "core/Pool/PoolManager.h"
#include "engine/core/Transform.h"

void AnimatedVisual::Init(engine::Vector2 spawnPosition) {
  transform()->SetPosition({spawnPosition.x, spawnPosition.y + _visualHeightOffset, 0});
}

void AnimatedVisual::OnCompletedAnimation() { PoolManager::Instance()->Remove(gameObject()); }
