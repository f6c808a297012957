/*
 * Fetches a pooled hit effect and places it above a target looked up once the effect is ready.
 */
#include "battle/CharacterLogic/HitEffect.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kHitEffectHeight = 0.75f;
}

engine::Task<> SpawnHitEffect(std::string fxKey, std::function<BaseCharacterController*()> target,
                              engine::CancellationToken token) {
  if (fxKey.empty()) co_return;
  engine::GameObject* fx = co_await PoolManager::Instance()->Get(fxKey, token, true);
  // Asked only after the await, because the target may have changed or gone during the fetch.
  if (BaseCharacterController* now = target())
    fx->transform()->SetPosition(now->transform()->position() + engine::Vector3(0, kHitEffectHeight, 0));
}
