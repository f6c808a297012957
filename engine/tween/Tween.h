#pragma once
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
namespace detail {
class TweenCore;
}

// Handle of a running tween or sequence. Tweens are made by the TweenXxx functions (TransformTweens.h,
// ValueTweens.h, UiTweens.h) or Sequence::Create(), and start advancing on the frame after the one they were made
// in, in the Tweens stage of the frame loop. An empty or finished handle is safe to use: it is inactive and its
// operations do nothing.
//   - Timing: scaled game time by default, unscaled real time after SetUnscaledTime(); SetDelay waits first.
//   - Start values are read when the delay is over, so a tween runs from wherever its target is then.
//   - Kill() stops it without callbacks; Complete() jumps to the end values and runs on-update and on-complete.
//   - A tween on an object's component dies silently with that object; SetLink ties any tween to an object.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetLink(GameObject* owner);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  void Kill();
  void Complete();
  void Pause();
  void Play();

  // Neither completed nor killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Length without the delay (a sequence: up to its last entry).
  float Duration() const;
  // Completes when the tween completes (resuming inside the Tweens stage), ends with OperationCanceled when it is
  // killed or dies with its object; completes at once for an empty handle or a tween that already completed.
  Task<void> AwaitCompletion() const;

  const std::shared_ptr<detail::TweenCore>& Core() const { return core; }

 protected:
  std::shared_ptr<detail::TweenCore> core;
};

}  // namespace engine
