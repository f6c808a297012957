#pragma once

namespace engine {

// The clocks are doubles, summed with their rounding carried (see Engine::Step): a float clock stops advancing by
// a 1/60 s frame after six days (2^19 s), and a plain double sum drifts by about a second in a year of frames.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float fixedAccumulator = 0;
  int frameCount = 0;
};

// The current engine's clocks. Scaled time follows timeScale; unscaled and real time do not.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static int frameCount();
};

}  // namespace engine
