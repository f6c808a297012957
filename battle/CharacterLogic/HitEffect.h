#pragma once
#include <functional>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

class BaseCharacterController;

// The hit effect of a blow or a projectile: fetched from the pool and, once ready, placed 0.75 above the target
// that `target` names at that moment (left where the pool put it when there is none). An empty key shows nothing.
engine::Task<> SpawnHitEffect(std::string fxKey, std::function<BaseCharacterController*()> target,
                              engine::CancellationToken token);
