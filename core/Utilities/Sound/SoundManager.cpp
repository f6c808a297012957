/*
 * Turns rows of a sound table into audio sources on child objects and tracks each one in a
 * one-shot or a looping list. Awake loads the table, Start begins the rows marked to loop, and
 * Update drops one-shot entries that have ended. Play consults the player's switch for the sound's
 * kind, so SetSoundTypeOnOff stores the switch before it starts or stops anything.
 */
#include "core/Utilities/Sound/SoundManager.h"

#include "core/Utilities/PlayerSettings.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

bool KindIsOn(SoundManager::SoundType type) {
  return type == SoundManager::SoundType::Music ? PlayerSettings::IsMusicOn() : PlayerSettings::IsSoundEffectsOn();
}

}  // namespace

std::vector<SoundManager::SoundInfo> SoundManager::ReadSoundTable(const engine::json::Json& root) {
  std::vector<SoundInfo> rows;
  try {
    for (const auto& row : root.at("sounds")) {
      SoundInfo info;
      info.id = row.at("id").get<std::string>();
      // A row without a clip name uses its id. A missing length is 0, so a one-shot of it ends on
      // its first update after any delay.
      info.audioClip = {row.value("clip", info.id), row.value("length", 0.0f)};
      const std::string type = row.value("type", std::string("SoundEffect"));
      if (type != "Music" && type != "SoundEffect") throw engine::json::JsonError("unknown sound type " + type);
      info.type = type == "Music" ? SoundType::Music : SoundType::SoundEffect;
      info.clipVolume = row.value("volume", 1.0f);
      info.playAndLoopOnStart = row.value("playAndLoopOnStart", false);
      rows.push_back(std::move(info));
    }
  } catch (const nlohmann::json::exception& e) {
    throw engine::json::JsonError(std::string("sound table: ") + e.what());
  }
  return rows;
}

std::vector<SoundManager::SoundInfo> SoundManager::LoadSoundTable() {
  return engine::ContentLoader::Current().LoadDataOrEmpty<std::vector<SoundInfo>>(
      SoundTableAssetKey,
      [](const engine::json::Json& root) {
        try {
          return ReadSoundTable(root);
        } catch (const engine::json::JsonError& e) {
          throw engine::ContentError(std::string(SoundTableAssetKey) + ": " + e.what());
        }
      },
      "the game plays no sounds");
}

void SoundManager::Awake() {
  PersistentMonoSingleton::Awake();
  soundInfos = LoadSoundTable();
}

void SoundManager::Start() {
  // Walks a copy, so a change to soundInfos while Play runs cannot invalidate the loop.
  for (const SoundInfo& info : std::vector<SoundInfo>(soundInfos))
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::Update() {
  std::erase_if(playing, [](const PlayingSound& s) {
    if (s.audioSource && s.audioSource->isPlaying()) return false;
    if (s.audioSource) engine::Destroy(s.audioSource->gameObject());
    return true;
  });
}

// The first row wins when ids repeat. The pointer leads into soundInfos and is good only until
// that vector changes.
const SoundManager::SoundInfo* SoundManager::GetSoundInfo(std::string_view id) const {
  for (const SoundInfo& info : soundInfos)
    if (info.id == id) return &info;
  return nullptr;
}

AudioSource* SoundManager::CreateAudioSource(std::string_view id) {
  auto* go = engine::GameObject::Create("sound_" + std::string(id), transform());
  return go->AddComponent<AudioSource>();
}

void SoundManager::Play(std::string_view id, bool loop, float playDelay) {
  const SoundInfo* found = GetSoundInfo(id);
  if (!found || !KindIsOn(found->type)) return;
  // The tracked entry keeps its own copy of the row, so Stop still matches a running sound by its
  // old id and type after soundInfos is replaced.
  SoundInfo info = *found;
  AudioSource* source = CreateAudioSource(id);
  source->clip = info.audioClip;
  source->loop = loop;
  source->time = 0;
  source->volume = info.clipVolume;
  if (playDelay > 0)
    source->PlayDelayed(playDelay);
  else
    source->Play();
  (loop ? looping : playing).push_back({std::move(info), source});
}

template <class Match>
void SoundManager::StopAllSounds(Match match, std::vector<PlayingSound>& list) {
  std::erase_if(list, [&](const PlayingSound& s) {
    if (!match(s.soundInfo)) return false;
    if (s.audioSource) {
      s.audioSource->Stop();
      engine::Destroy(s.audioSource->gameObject());
    }
    return true;
  });
}

void SoundManager::Stop(std::string_view id) {
  auto match = [id](const SoundInfo& info) { return info.id == id; };
  StopAllSounds(match, playing);
  StopAllSounds(match, looping);
}

void SoundManager::Stop(SoundType type) {
  auto match = [type](const SoundInfo& info) { return info.type == type; };
  StopAllSounds(match, playing);
  StopAllSounds(match, looping);
}

void SoundManager::PlayAtStart(SoundType type) {
  for (const SoundInfo& info : std::vector<SoundInfo>(soundInfos))
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  // Without this return, switching on a kind that is already on would start its looping sounds a
  // second time, since Play does not look for running copies.
  if (KindIsOn(type) == isOn) return;
  if (type == SoundType::Music)
    PlayerSettings::SetMusicOn(isOn);
  else
    PlayerSettings::SetSoundEffectsOn(isOn);
  // The setting has to be stored by now: PlayAtStart goes through Play, which ignores a sound
  // while its kind still reads as off.
  if (isOn)
    PlayAtStart(type);
  else
    Stop(type);
}
