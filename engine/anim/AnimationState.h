#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// One animation playing on a track.
class TrackEntry {
 public:
  int trackIndex() const { return track; }
  const std::string& AnimationName() const { return animation->name; }
  float AnimationDuration() const { return animation->duration; }
  bool loop() const { return looping; }
  // Seconds played since it was set, in the figure's own (scaled) time; keeps growing over loops.
  float TrackTime() const { return static_cast<float>(trackTime); }

 private:
  friend class AnimationState;
  TrackEntry(int t, const SkeletonAnimationData* a, bool l) : track(t), animation(a), looping(l) {}
  int track;
  const SkeletonAnimationData* animation;  // owned by the shared skeleton data
  bool looping;
  double trackTime = 0;
  int loopsDone = 0;
  std::size_t nextEvent = 0;
  bool finished = false;  // a one-shot animation that completed; it stays current, holding its last pose
};

// The animations of one figure, by track. Update(dt) moves every track on by dt seconds and fires, in time order,
// its events and a completion at the end of every loop (a one-shot animation completes once and stays current).
// Events and completions land within a hundredth of a millisecond of their time, so frames of 1/60 s add up.
// A listener may set or clear animations: the track it replaced stops firing at once, and an animation set from a
// listener starts moving with the next Update.
class AnimationState {
 public:
  static constexpr double kTolerance = 1e-5;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}
  // New data clears every track; listeners stay.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> value) {
    tracks.clear();
    data = std::move(value);
  }

  // Starts the named animation from its beginning on the track, replacing what played there. An unknown name logs
  // an error and leaves the track as it was (returns null).
  TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  TrackEntry* GetCurrent(int trackIndex) const;
  void ClearTracks();
  void ClearTrack(int trackIndex);

  void Update(float dt);
  // Poses the skeleton as track 0 stands now.
  void Apply(Skeleton& skeleton) const;

  UIEvent<TrackEntry&, const SkeletonEvent&> onEvent;
  UIEvent<TrackEntry&> onComplete;

 private:
  void Advance(const std::shared_ptr<TrackEntry>& entry, double dt);
  bool IsCurrent(const std::shared_ptr<TrackEntry>& entry) const;

  std::shared_ptr<const SkeletonData> data;
  std::vector<std::shared_ptr<TrackEntry>> tracks;
};

}  // namespace engine
