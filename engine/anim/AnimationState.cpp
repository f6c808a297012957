/*
 * Plays animations on numbered tracks and turns elapsed time into events and completions.
 * SetAnimation puts a fresh entry on a track, Update moves the entries on through Advance, and
 * Apply copies where track 0 stands into a skeleton. Listeners run in the middle of Advance and
 * may change the tracks, so it checks after their calls that its entry still holds its track.
 */
#include "engine/anim/AnimationState.h"

#include "engine/core/Debug.h"

namespace engine {

TrackEntry* AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  const SkeletonAnimationData* animation = data ? data->FindAnimation(animationName) : nullptr;
  if (!animation || trackIndex < 0) {
    Debug::LogError("Animation not found: " + animationName);
    return nullptr;
  }
  if (static_cast<std::size_t>(trackIndex) >= tracks.size()) tracks.resize(trackIndex + 1);
  // Even the same animation gets a new entry, so comparing pointers in IsCurrent is enough to
  // notice a restart.
  tracks[trackIndex].reset(new TrackEntry(trackIndex, animation, loop));
  return tracks[trackIndex].get();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks.size()) return nullptr;
  return tracks[trackIndex].get();
}

void AnimationState::ClearTracks() { tracks.clear(); }

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex >= 0 && static_cast<std::size_t>(trackIndex) < tracks.size()) tracks[trackIndex].reset();
}

bool AnimationState::IsCurrent(const std::shared_ptr<TrackEntry>& entry) const {
  return static_cast<std::size_t>(entry->track) < tracks.size() && tracks[entry->track] == entry;
}

void AnimationState::Update(float dt) {
  // A negative or NaN dt counts as 0, which still fires events due at the current time.
  double step = dt > 0 ? dt : 0;
  // The copied pointers also keep a replaced entry alive until its Advance returns.
  auto current = tracks;  // listeners may replace tracks; what they set waits for the next update
  for (auto& entry : current)
    if (entry && IsCurrent(entry)) Advance(entry, step);
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double dt) {
  if (entry->finished) return;
  entry->trackTime += dt;
  const SkeletonAnimationData& a = *entry->animation;
  for (;;) {
    // Time within the current loop: a looping 1 s animation at 0.9 moved by 0.3 stands at 1.2,
    // completes, then goes round again with local 0.2 and fires the events up to there.
    double local = entry->trackTime - entry->loopsDone * static_cast<double>(a.duration);
    while (entry->nextEvent < a.events.size() && a.events[entry->nextEvent].time <= local + kTolerance) {
      // The index moves on before the listener runs, so a nested Update does not fire this event
      // twice.
      const SkeletonEvent& e = a.events[entry->nextEvent++];
      onEvent.Invoke(*entry, e);
      if (!IsCurrent(entry)) return;
    }
    if (local + kTolerance < a.duration) return;
    ++entry->loopsDone;
    entry->nextEvent = 0;
    if (!entry->looping) entry->finished = true;
    onComplete.Invoke(*entry);
    // One completion per update for an empty looping animation, so it cannot spin here.
    if (entry->finished || !IsCurrent(entry) || a.duration <= 0) return;
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  const TrackEntry* entry = GetCurrent(0);
  if (!entry) return;
  skeleton.animation = entry->AnimationName();
  // A finished entry poses at its full duration; subtracting the loop it completed would wrap a 1
  // s animation at 1.02 back to 0.02.
  double local = entry->finished
                     ? entry->AnimationDuration()
                     : entry->trackTime - entry->loopsDone * static_cast<double>(entry->AnimationDuration());
  skeleton.time = static_cast<float>(local);
}

}  // namespace engine
