#pragma once

// The fixed strengths of a short vibration.
enum class HapticLevel : int {
  LIGHT = 1,
  NORMAL = 2,
  HARD = 3,
  VERY_HARD = 4,
};
