/*
 * Turns skeleton JSON into checked, immutable animation data and caches it per engine. Load
 * fetches the asset, FromJson checks its shape and types, and the constructor then checks the
 * values and sorts the events. A failure at any of these steps throws before the cache is touched,
 * so a later Load of that key tries again.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Being noreturn lets callers use it as a guard and read the value on the next line without an
// else.
[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& why) {
  throw SkeletonDataError("skeleton " + source + ": " + field + " " + why);
}

// Checks that the parent is an object before searching it, so a wrong type and a missing member
// give different messages. The result refers into the given JSON and lives only as long as it
// does.
const json::Json& Member(const json::Json& object, const char* key, const std::string& source,
                         const std::string& field) {
  if (!object.is_object()) Fail(source, field, "must be an object");
  auto it = object.find(key);
  if (it == object.end()) Fail(source, field + "." + key, "is missing");
  return *it;
}

std::string Name(const json::Json& object, const std::string& source, const std::string& field) {
  const json::Json& v = Member(object, "name", source, field);
  if (!v.is_string()) Fail(source, field + ".name", "must be a string");
  return v.get<std::string>();
}

float Seconds(const json::Json& object, const char* key, const std::string& source, const std::string& field) {
  const json::Json& v = Member(object, key, source, field);
  if (!v.is_number()) Fail(source, field + "." + key, "must be a number");
  return json::ToFloat(v);
}

// Parsed skeletons by key, one cache per engine like the content store itself.
struct SkeletonCache {
  std::map<std::string, std::shared_ptr<const SkeletonData>> byKey;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& key) {
  auto& cache = Engine::Current().Service<SkeletonCache>().byKey;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  ContentLoader& content = ContentLoader::Current();
  auto asset = content.LoadData(key);
  // The local asset pointer keeps the JSON alive for the parsing below, even when this drops the
  // store's last reference.
  content.Release(key);  // the parsed copy below is what figures share
  auto data = std::make_shared<const SkeletonData>(FromJson(asset->data, key));
  cache.emplace(key, data);
  return data;
}

// The rules on values sit here rather than in FromJson, so data built in code is held to them as
// well.
SkeletonData::SkeletonData(std::vector<SkeletonAnimationData> list, const std::string& source)
    : animations(std::move(list)) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < animations.size(); ++i) {
    SkeletonAnimationData& a = animations[i];
    std::string field = "animations[" + std::to_string(i) + "]";
    if (a.name.empty()) Fail(source, field + ".name", "is empty");
    // insert reports false for a name already seen, so the error lands on the later of two equal
    // names.
    if (!seen.insert(a.name).second) Fail(source, field + ".name", "repeats \"" + a.name + "\"");
    // The finite test is needed because NaN < 0 is false and would pass the range check.
    if (!std::isfinite(a.duration) || a.duration < 0) Fail(source, field + ".duration", "must be 0 or more");
    for (std::size_t j = 0; j < a.events.size(); ++j) {
      const SkeletonEvent& e = a.events[j];
      std::string eventField = field + ".events[" + std::to_string(j) + "]";
      if (e.name.empty()) Fail(source, eventField + ".name", "is empty");
      if (!std::isfinite(e.time) || e.time < 0 || e.time > a.duration)
        Fail(source, eventField + ".time", "must lie within the animation's duration");
    }
    // AnimationState walks the events with one forward index and stops at the first that is not
    // yet due, so they must be in time order. The stable sort keeps equal times as listed: 0.5,
    // 0.2, 0.5 becomes 0.2 followed by the two at 0.5 in their first order.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
  }
}

SkeletonData SkeletonData::FromJson(const json::Json& value, const std::string& source) {
  const json::Json& list = Member(value, "animations", source, "asset");
  if (!list.is_array()) Fail(source, "animations", "must be an array");
  std::vector<SkeletonAnimationData> animations;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json::Json& a = list[i];
    // Field paths build up by nesting, so a bad time is reported as, say,
    // animations[0].events[1].time.
    std::string field = "animations[" + std::to_string(i) + "]";
    SkeletonAnimationData data{Name(a, source, field), Seconds(a, "duration", source, field), {}};
    // Name has already refused anything but an object here. Leaving "events" out gives an empty
    // list, while any value that is not an array is an error.
    if (a.contains("events")) {
      const json::Json& events = a["events"];
      if (!events.is_array()) Fail(source, field + ".events", "must be an array");
      for (std::size_t j = 0; j < events.size(); ++j) {
        std::string eventField = field + ".events[" + std::to_string(j) + "]";
        data.events.push_back({Name(events[j], source, eventField), Seconds(events[j], "time", source, eventField)});
      }
    }
    animations.push_back(std::move(data));
  }
  return SkeletonData(std::move(animations), source);
}

// The pointer refers into the animations vector, so whoever keeps it, as a TrackEntry does, needs
// this data to stay alive. Names are unique, so the first match is the only one.
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::optional<float> SkeletonData::AnimationDuration(const std::string& name) const {
  if (const auto* a = FindAnimation(name)) return a->duration;
  // Keeps an unknown name apart from an animation whose length is 0.
  return std::nullopt;
}

}  // namespace engine
