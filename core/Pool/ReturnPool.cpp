/*
 * Starts a timer whenever the object is enabled, then passes it to PoolManager when time is up.
 */
#include "core/Pool/ReturnPool.h"

#include "core/Pool/PoolManager.h"
#include "engine/core/Transform.h"

void ReturnPool::OnEnable() {
  Invoke("InvokeReturnPool", ReturnDelayTime(), [this] { InvokeReturnPool(); });
}

void ReturnPool::InvokeReturnPool() {
  transform()->SetParent(nullptr, true);
  PoolManager::Instance()->Remove(gameObject());
}
