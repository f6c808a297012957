#pragma once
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

// Records every vibration it is asked to play; `supported` scripts the device's capability.
class SimHapticsSdk : public IHapticsSdk {
 public:
  struct Vibration {
    float amplitude = 0;
    float frequency = 0;
    float duration = 0;
    bool operator==(const Vibration&) const = default;
  };

  bool IsSupported() const override { return supported; }
  void PlayConstant(float amplitude, float frequency, float duration) override {
    played.push_back({amplitude, frequency, duration});
  }

  bool supported = true;
  std::vector<Vibration> played;
};

}  // namespace sdk
