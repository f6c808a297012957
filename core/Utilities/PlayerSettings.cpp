/*
 * Reaches the player's settings through a registered source that hands out pointers into the
 * current record. The source is asked again on every call and no pointer is kept, so a replaced
 * record is picked up at once. Setters write straight into the record and do not save it.
 */
#include "core/Utilities/PlayerSettings.h"

#include "core/Utilities/Singleton/Singleton.h"

namespace {
struct Registration {
  PlayerSettings::Source source;
};
}  // namespace

void PlayerSettings::Register(Source source) { Singleton::Of<Registration>().source = std::move(source); }

std::optional<PlayerSettings::Fields> PlayerSettings::Current() {
  auto& source = Singleton::Of<Registration>().source;
  // An empty std::function would throw when called, so an unregistered source is answered as no
  // record.
  return source ? source() : std::nullopt;
}

bool PlayerSettings::IsMusicOn() {
  auto f = Current();
  return !f || *f->isMusicOn;
}

bool PlayerSettings::IsSoundEffectsOn() {
  auto f = Current();
  return !f || *f->isSoundEffectsOn;
}

std::string PlayerSettings::SelectedLanguage() {
  auto f = Current();
  return f ? *f->selectedLanguage : std::string();
}

void PlayerSettings::SetMusicOn(bool isOn) {
  if (auto f = Current()) *f->isMusicOn = isOn;
}

void PlayerSettings::SetSoundEffectsOn(bool isOn) {
  if (auto f = Current()) *f->isSoundEffectsOn = isOn;
}
