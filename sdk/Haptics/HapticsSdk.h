#pragma once
#include <cstddef>
#include <vector>

namespace sdk {

// The device's vibration motor: constant vibrations of an amplitude (0..1), a frequency (0..1) and a length.
class IHapticsSdk {
 public:
  virtual ~IHapticsSdk() = default;
  // Whether this device can play haptics at all.
  virtual bool IsSupported() const = 0;
  virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

// Records the vibrations it is asked to play, oldest first; `supported` scripts the device's capability. Only the
// most recent are kept (at least kKept), so a long run does not grow with its vibrations.
class SimHapticsSdk : public IHapticsSdk {
 public:
  struct Vibration {
    float amplitude = 0;
    float frequency = 0;
    float duration = 0;
    bool operator==(const Vibration&) const = default;
  };

  static constexpr std::size_t kKept = 1024;

  bool IsSupported() const override { return supported; }
  void PlayConstant(float amplitude, float frequency, float duration) override {
    if (played.size() >= 2 * kKept) played.erase(played.begin(), played.end() - kKept);
    played.push_back({amplitude, frequency, duration});
  }

  bool supported = true;
  std::vector<Vibration> played;
};

}  // namespace sdk
