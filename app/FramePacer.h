#pragma once
#include <chrono>
#include <optional>

// Keeps simulated time from outrunning the wall clock: in a real-time run always, in a fast run only while an
// outside request is in flight, so a time-out on that request is measured in real seconds and a server that answers
// in a fraction of a second is heard. With nothing in flight a fast run steps as fast as it can.
class FramePacer {
 public:
  explicit FramePacer(bool realtime) : realtime(realtime) {}

  // After each frame, with the engine's real time since start and whether an outside request is in flight: waits
  // until the wall clock has caught up with the simulated time stepped since pacing began.
  void AfterFrame(double simulatedSeconds, bool outsideRequestInFlight);

 private:
  using Clock = std::chrono::steady_clock;

  bool realtime;
  std::optional<Clock::time_point> wallStart;  // set while pacing
  double simulatedStart = 0;
};
