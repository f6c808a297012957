/*
 * Moves a play position forward by unscaled frame time once any start delay is used up, and ends a
 * one-shot when the position reaches the clip length.
 */
#include "core/Utilities/Sound/AudioSource.h"

#include <cmath>

#include "engine/core/Time.h"

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delay) {
  playing = true;
  delayLeft = delay > 0 ? delay : 0;
}

void AudioSource::Stop() {
  playing = false;
  delayLeft = 0;
}

void AudioSource::Update() {
  if (!playing) return;
  float dt = engine::Time::unscaledDeltaTime();
  if (delayLeft > 0) {
    delayLeft -= dt;
    if (delayLeft > 0) return;
    // The overshoot counts as play time: 0.01 left and a 0.03 frame start at 0.02.
    dt = -delayLeft;
    delayLeft = 0;
  }
  time += dt;
  if (loop) {
    if (clip.length > 0) time = std::fmod(time, clip.length);
  } else if (time >= clip.length) {
    playing = false;
  }
}
