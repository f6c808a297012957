#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "core/Utilities/Sound/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/io/Json.h"

// The game's sound player, kept across screens. Each play gets a fresh audio source on a child object "sound_" +
// id; finished one-shot sounds are cleaned up every frame, looping ones only end when stopped. A sound plays only
// when the player's switch of its kind is on (both count as on before the player record exists).
class SoundManager : public PersistentMonoSingleton<SoundManager> {
 public:
  static constexpr const char* SoundTableAssetKey = "SoundTable";

  enum class SoundType { SoundEffect = 0, Music = 1 };

  struct SoundInfo {
    std::string id;
    AudioClip audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;  // starts looping when the player starts and when its kind is switched on
    float clipVolume = 1.0f;
  };

  struct PlayingSound {
    SoundInfo soundInfo;
    engine::Handle<AudioSource> audioSource;
  };

  // The sound table: filled from the asset "SoundTable" when the player is created, replaceable afterwards.
  std::vector<SoundInfo> soundInfos;

  // Rows of the sound table asset: {"sounds": [{"id", "clip", "length", "type": "Music"|"SoundEffect",
  // "volume", "playAndLoopOnStart"}]}. Throws engine::json::JsonError for a malformed table.
  static std::vector<SoundInfo> ReadSoundTable(const engine::json::Json& root);
  // The shipped sound table; an unreadable one is logged and reads as empty.
  static std::vector<SoundInfo> LoadSoundTable();

  void Play(std::string_view id, bool loop) { Play(id, loop, 0); }
  void Play(std::string_view id, bool loop, float playDelay);
  // Every tracked sound with that id (or of that kind): one-shot sounds first, then looping ones.
  void Stop(std::string_view id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  const std::vector<PlayingSound>& playingAudioSources() const { return playing; }
  const std::vector<PlayingSound>& loopingAudioSources() const { return looping; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  const SoundInfo* GetSoundInfo(std::string_view id) const;
  AudioSource* CreateAudioSource(std::string_view id);
  void PlayAtStart(SoundType type);
  template <class Match>
  static void StopAllSounds(Match match, std::vector<PlayingSound>& list);

  std::vector<PlayingSound> playing;
  std::vector<PlayingSound> looping;
};
