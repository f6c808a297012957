/*
 * Turns haptic levels into motor calls and runs timed pulses. Each vibration ends in the
 * three-number VibrateOne, which checks the switch and the device support, so the fixed-strength
 * methods leave both checks to it. StartVibrate launches the Vibration coroutine, which reads
 * delay and countdown from the object and ends early when StopVibrate or the object's destruction
 * cancels its token.
 */
#include "core/Haptic/HapticController.h"

#include "engine/device/PlayerPrefs.h"
#include "engine/tasks/Awaitables.h"
#include "sdk/Sdk.h"

namespace {

struct Strength {
  float amplitude;
  float frequency;
  float duration;
};

std::optional<Strength> StrengthOf(HapticLevel level) {
  switch (level) {
    case HapticLevel::LIGHT:
      return Strength{0.1f, 0, 0.05f};
    case HapticLevel::NORMAL:
      return Strength{0.2f, 0, 0.05f};
    case HapticLevel::HARD:
      return Strength{0.5f, 0, 0.08f};
    case HapticLevel::VERY_HARD:
      return Strength{0.7f, 0, 0.1f};
  }
  return std::nullopt;
}

// Waits count whole milliseconds of game time.
int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace

// A setting that was never stored counts as on, since the default is 1.
void HapticController::Start() { isHapticOn = engine::PlayerPrefs::GetInt(HAPTIC_ON, 1) == 1; }

void HapticController::VibrateOne(HapticLevel level) {
  if (auto strength = StrengthOf(level)) VibrateOne(strength->amplitude, strength->frequency, strength->duration);
}

void HapticController::VibrateOne(float amplitude, float frequency, float duration) {
  if (!isHapticOn) return;
  auto& haptics = sdk::Sdk::Current().Get<sdk::IHapticsSdk>();
  if (haptics.IsSupported()) haptics.PlayConstant(amplitude, frequency, duration);
}

void HapticController::VibrateOneHard(float duration) { VibrateOne(0.15f, 0, duration); }

void HapticController::VibrateOneLight() { VibrateOne(0.08f, 0, 0.03f); }

void HapticController::StartVibrate(float duration, float delayFirst, float delayTurn) {
  if (!isHapticOn) return;
  delay = delayTurn;
  countdown = duration;
  // Cancels the earlier run first, so that two coroutines do not count down the same field.
  StopVibrate();
  auto& routine = ieVibration.emplace();
  auto linked = engine::CancellationSource::CreateLinked(routine.Token(), GetCancellationTokenOnDestroy());
  Vibration(delayFirst, linked.Token()).Forget();
}

void HapticController::StopVibrate() {
  if (ieVibration) ieVibration->Cancel();
  ieVibration.reset();
}

void HapticController::SetOnOff(bool isOn) {
  // Running pulses are not cancelled; they turn silent, because VibrateOne reads this flag each
  // time.
  isHapticOn = isOn;
  engine::PlayerPrefs::SetInt(HAPTIC_ON, isOn ? 1 : 0);
}

engine::Task<void> HapticController::Vibration(float delayFirst, engine::CancellationToken token) {
  co_await engine::Delay(Milliseconds(delayFirst), engine::DelayType::Scaled, token);
  // With a duration of 1 and a delay of 0.25, countdown goes 1, 0.75, 0.5, 0.25: four pulses.
  while (countdown > 0) {
    VibrateOne(HapticLevel::NORMAL);
    co_await engine::Delay(Milliseconds(delay), engine::DelayType::Scaled, token);
    countdown -= delay;
  }
}
