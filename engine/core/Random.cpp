/*
 * Draws numbers from a seeded generator, except that the Range calls first use up queued script
 * values, without advancing the generator. The static Random functions forward to the current
 * engine's source.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

// Queued script values survive a reseed.
void RandomSource::InitState(std::uint32_t seed) { gen.seed(seed); }

int RandomSource::Range(int a, int b) {
  if (!ints.empty()) {
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Scales a 32-bit draw to the span: for Range(0, 10) a draw of 2147483648 gives 5. The 64-bit
  // types keep even the widest int range from overflowing.
  auto pick = (static_cast<std::uint64_t>(gen()) * span) >> 32;
  return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

float RandomSource::Range(float a, float b) {
  if (!floats.empty()) {
    float v = floats.front();
    floats.pop_front();
    return v;
  }
  return a + (b - a) * Value();
}

// Dividing by the largest possible draw makes 1 reachable. Scripted floats are not used here.
float RandomSource::Value() { return static_cast<float>(static_cast<double>(gen()) / 4294967295.0); }

void RandomSource::ScriptInts(std::vector<int> values) { ints.insert(ints.end(), values.begin(), values.end()); }
void RandomSource::ScriptFloats(std::vector<float> values) {
  floats.insert(floats.end(), values.begin(), values.end());
}

RandomSource& Random::Source() { return Engine::Current().random(); }
int Random::Range(int a, int b) { return Source().Range(a, b); }
float Random::Range(float a, float b) { return Source().Range(a, b); }
float Random::value() { return Source().Value(); }
void Random::InitState(std::uint32_t seed) { Source().InitState(seed); }

}  // namespace engine
