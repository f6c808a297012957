#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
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

// Raised for a skeleton asset that breaks the rules below; the message names the asset and the field. A content
// error, like any other asset that does not read.
class SkeletonDataError : public ContentError {
 public:
  using ContentError::ContentError;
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
  // The data asset of that content key, read once per engine and shared by every figure made from it. Throws
  // ContentError for an unknown key or an asset that breaks the rules.
  static std::shared_ptr<const SkeletonData> Load(const std::string& key);

  const SkeletonAnimationData* FindAnimation(const std::string& name) const;
  // The animation's length in seconds; none for an unknown name.
  std::optional<float> AnimationDuration(const std::string& name) const;
  const std::vector<SkeletonAnimationData>& Animations() const { return animations; }

 private:
  std::vector<SkeletonAnimationData> animations;
};

}  // namespace engine
