/*
 * Sleeps after a frame until the wall clock has covered the simulated time gained since the
 * current paced stretch began.
 */
#include "app/FramePacer.h"

#include <thread>

void FramePacer::AfterFrame(double simulatedSeconds, bool outsideRequestInFlight) {
  if (!realtime && !outsideRequestInFlight) {
    // Forgetting the start makes the next paced stretch measure from its own first frame, not from
    // time that ran fast.
    wallStart.reset();
    return;
  }
  if (!wallStart) {
    wallStart = Clock::now();
    simulatedStart = simulatedSeconds;
    return;
  }
  std::this_thread::sleep_until(*wallStart + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(simulatedSeconds - simulatedStart)));
}
