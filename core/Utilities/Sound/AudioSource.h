#pragma once
#include <string>

#include "engine/core/Component.h"

// A sound's data as the headless build knows it: a name and a length. Nothing is ever heard.
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  bool operator==(const AudioClip&) const = default;
};

// Plays one clip in real time (the game's time scale does not slow sound). A one-shot source stops by itself at
// the end of its clip; a looping one plays until stopped. A source waiting for its delay counts as playing.
class AudioSource : public engine::Component {
 public:
  AudioClip clip;
  bool loop = false;
  float time = 0;  // play position, seconds
  float volume = 1;

  void Play();
  void PlayDelayed(float delay);
  void Stop();
  bool isPlaying() const { return playing; }

 protected:
  void Update() override;

 private:
  bool playing = false;
  float delayLeft = 0;
};
