/*
 * Forwards the calls on a handle to the shared core, doing nothing when the handle is empty. The
 * setters return the handle itself so that calls can be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (core) core->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core) core->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core) core->unscaled = unscaled;
  return *this;
}

// Passing null still marks the tween as linked, so it is killed on its next step.
Tween& Tween::SetLink(GameObject* owner) {
  if (core) {
    core->linked = true;
    core->link = owner;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core) core->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core) core->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill() {
  if (core) core->Kill();
}

void Tween::Complete() {
  if (core) core->Complete();
}

// Only Advance heeds this flag: Complete still ends a paused tween, and a sequence keeps moving a
// paused child.
void Tween::Pause() {
  if (core) core->paused = true;
}

void Tween::Play() {
  if (core) core->paused = false;
}

bool Tween::IsActive() const { return core && core->IsActive(); }
bool Tween::IsPlaying() const { return core && core->IsPlaying(); }
float Tween::Duration() const { return core ? core->Duration() : 0; }

// OnEnd calls back at once for a tween that has already ended, so the returned task is then
// settled before it is handed out.
Task<void> Tween::AwaitCompletion() const {
  CompletionSource<void> done;
  if (!core) {
    done.TrySetResult();
  } else {
    core->OnEnd([done](bool completed) mutable {
      if (completed)
        done.TrySetResult();
      else
        done.TrySetCanceled();
    });
  }
  return done.task();
}

}  // namespace engine
