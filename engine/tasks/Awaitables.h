#pragma once
#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

// Awaitables resumed by the engine's Tasks stage (Engine::Step, after the frame hooks). Frame N below is the
// frame whose Step is running when the await begins (Time::frameCount), or the last stepped frame when it begins
// between two Steps. Waits resume in the order they began.
//
// Cancellation: every awaitable takes a token. A token already cancelled throws OperationCanceled at once. A token
// cancelled while waiting never resumes the coroutine inside Cancel() (nor inside the Destroy that cancels an
// object's token): the wait resumes with OperationCanceled at the scheduler's next run in the Tasks stage (the
// running one, if it has not yet reached that wait). So a coroutine awaiting with its owner's destroy token never runs
// on after the owner is destroyed. Pass Component::GetCancellationTokenOnDestroy() to every await in a member
// coroutine.
namespace engine {

enum class DelayType {
  Scaled,  // counts Time::deltaTime: follows timeScale (and the maximum delta clamp)
  Real,    // counts Time::unscaledDeltaTime
};

// Resumes in the Tasks stage of the first frame M > N for which the deltas of frames N+1..M add up to `ms`
// (within a microsecond, so float deltas that sum to ms count). At 1/60 s a frame, Delay(1000) begun in frame N
// resumes in frame N+60, a scaled one at timeScale 1.5 in N+40. Delay(0) resumes in frame N+1.
Task<void> Delay(int ms, DelayType type = DelayType::Scaled, CancellationToken token = {});
// Resumes in the Tasks stage of frame N+frames; frames <= 0 completes inline.
Task<void> DelayFrames(int frames, CancellationToken token = {});
Task<void> NextFrame(CancellationToken token = {});
// Resumes at the scheduler's next run (its hook in the Tasks stage): frame N's when awaited before that run (from
// Update, a frame hook, a main-thread callback), frame N+1's when awaited during or after it.
Task<void> Yield(CancellationToken token = {});
// Completes inline if `predicate` holds, else checks it at each scheduler run from the next one (as Yield) on and
// resumes once it holds. An exception thrown by the predicate ends the wait with that exception.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace engine
