#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

// The engine's one random source. Seedable; tests can script the exact values the next draws return.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : gen(seed) {}
  void InitState(std::uint32_t seed);
  // [a, b): b excluded; returns a when b <= a.
  int Range(int a, int b);
  // [a, b]: both ends included.
  float Range(float a, float b);
  // [0, 1] inclusive.
  float Value();
  // The next int draws return these values in order (they must lie in the asked range), then draws resume.
  void ScriptInts(std::vector<int> values);
  void ScriptFloats(std::vector<float> values);
  bool HasScript() const { return !ints.empty() || !floats.empty(); }

 private:
  std::mt19937 gen;
  std::deque<int> ints;
  std::deque<float> floats;
};

// Static access to the current engine's random source.
struct Random {
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float value();
  static void InitState(std::uint32_t seed);
  static RandomSource& Source();
};

}  // namespace engine
