#pragma once
#include <functional>
#include <optional>
#include <string>

// The player's settings as the shared services (sound, text) read and change them. The persistence start-up
// registers where they live in the current player record; until it has, or while the source answers none, both
// sound switches count as on and no language is stored.
class PlayerSettings {
 public:
  struct Fields {
    bool* isMusicOn;
    bool* isSoundEffectsOn;
    const std::string* selectedLanguage;
  };
  using Source = std::function<std::optional<Fields>()>;

  static void Register(Source source);
  static bool IsMusicOn();
  static bool IsSoundEffectsOn();
  static std::string SelectedLanguage();
  // Changes the stored switch; without a record there is nothing to change.
  static void SetMusicOn(bool isOn);
  static void SetSoundEffectsOn(bool isOn);

 private:
  static std::optional<Fields> Current();
};
