#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

// A named moment in an animation, `time` seconds after its start.
struct SkeletonEvent {
  std::string name;
  float time = 0;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEvent> events;  // in time order
};

// Raised for a skeleton asset that breaks the rules below; the message names the asset and the field.
class SkeletonDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the headless runtime knows of a skeleton: its animations with their lengths and events. Shared read-only
// by every figure made from it. The JSON form:
//   {"animations": [{"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]}]}
// Names are unique and not empty, durations at least 0, event times within 0..duration; "events" may be left out.
class SkeletonData {
 public:
  SkeletonData() = default;
  // Sorts each animation's events by time; throws SkeletonDataError naming `source` when a rule is broken.
  explicit SkeletonData(std::vector<SkeletonAnimationData> animations, const std::string& source = "skeleton");
  static SkeletonData FromJson(const json::Json& value, const std::string& source);

  const SkeletonAnimationData* FindAnimation(const std::string& name) const;
  // The animation's length in seconds; none for an unknown name.
  std::optional<float> AnimationDuration(const std::string& name) const;
  const std::vector<SkeletonAnimationData>& Animations() const { return animations; }

 private:
  std::vector<SkeletonAnimationData> animations;
};

}  // namespace engine
