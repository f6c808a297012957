/*
 * Runs one pulse loop per showing of the button, started in OnEnable with that showing's token.
 */
#include "widgets/UI/Widgets/RewardButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"

void RewardButtonAnimation::OnEnable() {
  _button = gameObject()->GetComponent<engine::Button>();
  PulseLoop(BeginShowing()).Forget();
}

engine::Task<void> RewardButtonAnimation::PulseLoop(engine::CancellationToken token) {
  auto wait = [token] { return engine::Delay(WaitMs, engine::DelayType::Real, token); };
  // A showing that ended in mid-pulse may have left the button shrunk.
  transform()->localScale = engine::Vector3::one();
  // Starting at 3 brings the first pulse after a single wait (3.3 > 3). Later ones need the count
  // to climb from 0 again, about 3 s of waits.
  float counter = 3;
  while (true) {
    if (!_button || !_button->IsInteractable()) co_return;
    if (counter > 3) {
      for (float scale : {PulseScale, 1.0f, PulseScale, 1.0f}) {
        engine::TweenScale(transform(), scale, PulseSeconds);
        co_await wait();
      }
      counter = 0;
    }
    co_await wait();
    counter += 0.3f;
  }
}
