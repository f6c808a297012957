#pragma once
#include <filesystem>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/device/Listeners.h"

namespace engine {

class Application;

// The device's key-value settings: int, float and string values by key, kept in insertion order in the JSON file
// "PlayerPrefs.json" of the application's persistent data folder. A get of a missing key, or of a key holding a
// value of another type, gives the default. The file is read on first use (and again if the data folder changes);
// changes are written by Save, and also when the application pauses or quits. A file that cannot be read is kept
// as a numbered .corrupt copy and the store starts empty, with an error in the log.
class PlayerPrefs {
 public:
  static constexpr const char* FileName = "PlayerPrefs.json";

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  // Throws std::invalid_argument for NaN or infinity, which the file cannot hold.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes pending changes; false (with an error in the log) when there is no data folder or the write fails,
  // and the changes stay pending for the next Save.
  static bool Save();
};

// The per-engine state behind PlayerPrefs.
class PlayerPrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  PlayerPrefsStore();
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  OrderedMap<std::string, Value>& Values();
  void MarkChanged() { dirty = true; }
  bool Save();

 private:
  void EnsureLoaded();
  void Load(const std::filesystem::path& folder);
  std::filesystem::path FilePath() const { return folder / PlayerPrefs::FileName; }

  Application& app;  // created before this store, so it is destroyed after it
  OrderedMap<std::string, Value> values;
  std::filesystem::path folder;
  bool loaded = false;
  bool dirty = false;
  bool writeBlocked = false;  // the old file could not be moved aside; never overwrite it
  ListenerId pauseListener = 0;
  ListenerId quitListener = 0;
};

}  // namespace engine
