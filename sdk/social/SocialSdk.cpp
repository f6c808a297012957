/*
 * Completes start-up through a posted call that sets the initialized flag before the callback, so
 * the callback already sees it set.
 */
#include "sdk/social/SocialSdk.h"

#include "engine/core/Engine.h"

namespace sdk {

void SimSocialSdk::Init(std::function<void()> onInitComplete) {
  if (!completes) return;
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), onInitComplete] {
    auto sdk = self.lock();
    if (!sdk) return;
    sdk->initialized = true;
    if (onInitComplete) onInitComplete();
  });
}

}  // namespace sdk
