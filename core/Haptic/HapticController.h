#pragma once
#include <optional>
#include <string>

#include "core/Haptic/HapticLevel.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

// The only caller of the device's vibration motor. Vibrations play only while switched on ("HAPTIC_ON", read
// before the controller's first frame) and on a device that supports them. Kept across screens; one asked for
// before any exists is made then, and like every controller it plays nothing until its first frame.
class HapticController : public PersistentMonoSingleton<HapticController> {
 public:
  static constexpr const char* HAPTIC_ON = "HAPTIC_ON";

  // Off until a controller has read the setting.
  static inline bool isHapticOn = false;

  // A constant vibration of the level's strength; a value outside the levels plays nothing.
  void VibrateOne(HapticLevel level);
  void VibrateOne(float amplitude, float frequency, float duration);
  void VibrateOneHard(float duration);
  void VibrateOneLight();
  // Pulses of NORMAL strength, the first after delayFirst seconds of game time, then every delayTurn seconds while
  // the remaining duration is above 0. A new call restarts the pulses from its own values.
  void StartVibrate(float duration, float delayFirst, float delayTurn);
  void StopVibrate();
  // Switches vibrations and the stored setting.
  void SetOnOff(bool isOn);

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Task<void> Vibration(float delayFirst, engine::CancellationToken token);

  std::optional<engine::CancellationSource> ieVibration;
  float delay = 0;
  float countdown = 0;
};
