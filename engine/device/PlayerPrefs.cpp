/*
 * Keeps typed settings in memory, backed by one JSON object in the application's data folder.
 * PlayerPrefs calls go to the current engine's store, whose Values() loads the file on first use
 * and again when the folder changes. Setters change memory and mark the store; the file is written
 * by Save(), called directly or by the pause and quit listeners. An unreadable file is moved aside
 * before a new one may take its place.
 */
#include "engine/device/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"

namespace engine {
namespace {
using json::Json;

PlayerPrefsStore& Store() { return Engine::Current().Service<PlayerPrefsStore>(); }

template <class T>
T Get(const std::string& key, T defaultValue) {
  auto* v = Store().Values().Find(key);
  // A value of another type counts as missing, with no conversion: after SetInt, GetFloat returns
  // its default.
  if (!v || !std::holds_alternative<T>(*v)) return defaultValue;
  return std::get<T>(*v);
}

void Set(const std::string& key, PlayerPrefsStore::Value value) {
  Store().Values().Set(key, std::move(value));
  // Marked after Values(), because that call may load the file, and loading resets dirty.
  Store().MarkChanged();
}

PlayerPrefsStore::Value ReadValue(const std::string& key, const Json& j) {
  if (j.is_number_integer()) {
    auto n = j.get<std::int64_t>();
    // Unsigned values are checked on their own: 2^64 - 1 read as a signed 64-bit number is -1,
    // which would pass the range check below.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      throw std::runtime_error("value of '" + key + "' is out of the int range");
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      throw std::runtime_error("value of '" + key + "' is out of the int range");
    return static_cast<int>(n);
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // Tested after narrowing, since 1e300 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(d)))
      throw std::runtime_error("value of '" + key + "' is out of the float range");
    return static_cast<float>(d);
  }
  if (j.is_string()) return j.get<std::string>();
  throw std::runtime_error("value of '" + key + "' is not an int, float or string");
}

Json WriteValue(const PlayerPrefsStore::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return json::FromFloat(*f);
  return std::get<std::string>(v);
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  // JSON has no number for NaN or infinity, so they are refused before they reach the store.
  if (!std::isfinite(value)) throw std::invalid_argument("PlayerPrefs: '" + key + "' cannot hold NaN or infinity");
  Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Values().Contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Store().Values().Remove(key)) Store().MarkChanged();
}
void PlayerPrefs::DeleteAll() {
  Store().Values().clear();
  // The file is not deleted; the next save writes an empty object over it.
  Store().MarkChanged();
}
bool PlayerPrefs::Save() { return Store().Save(); }

PlayerPrefsStore::PlayerPrefsStore() : app(Application::Current()) {
  pauseListener = app.AddPauseListener([this](bool paused) {
    if (paused && dirty) Save();
  });
  quitListener = app.AddQuitListener([this] {
    if (dirty) Save();
  });
}

PlayerPrefsStore::~PlayerPrefsStore() {
  // Both listeners capture this, so they must be gone before the store is, and the Application
  // must still exist at this point.
  app.RemovePauseListener(pauseListener);
  app.RemoveQuitListener(quitListener);
}

OrderedMap<std::string, PlayerPrefsStore::Value>& PlayerPrefsStore::Values() {
  EnsureLoaded();
  return values;
}

void PlayerPrefsStore::EnsureLoaded() {
  std::filesystem::path current = app.persistentDataPath;
  // An unchanged folder keeps the values in memory, so edits made to the file by others during a
  // run are not picked up.
  if (loaded && current == folder) return;
  if (loaded && dirty) Debug::LogWarning("PlayerPrefs: data folder changed, unsaved settings dropped");
  Load(current);
}

void PlayerPrefsStore::Load(const std::filesystem::path& newFolder) {
  folder = newFolder;
  // Set before reading, so a missing or unreadable file leaves an empty store that counts as
  // loaded and is not read again at every access.
  loaded = true;
  dirty = false;
  writeBlocked = false;
  values.clear();
  // Without a folder the settings live in memory only, and Save() fails once there is something to
  // write.
  if (folder.empty()) return;
  const auto path = FilePath();
  try {
    auto text = File::ReadAllText(path);
    if (!text) return;
    Json root = json::Parse(*text);
    if (!root.is_object()) throw std::runtime_error("not a JSON object");
    // ReadValue throws on an unsupported or out-of-range value, so a single bad entry rejects the
    // whole file.
    for (auto& [key, j] : root.items()) values.Set(key, ReadValue(key, j));
  } catch (const std::exception& e) {
    // Drops the entries read before the failure; a half-loaded store would otherwise pass for the
    // full settings.
    values.clear();
    std::string message = std::string("PlayerPrefs: '") + path.string() + "' is unreadable (" + e.what() + ")";
    try {
      auto copy = File::KeepCorruptCopy(path);
      Debug::LogError(message + "; kept as '" + copy.string() + "', starting empty");
    } catch (const std::exception& moveError) {
      // The unreadable file is still at its place, and this keeps a later save from overwriting it
      // with the emptied store.
      writeBlocked = true;
      Debug::LogError(message + "; " + moveError.what() + "; settings will not be saved");
    }
  }
}

bool PlayerPrefsStore::Save() {
  EnsureLoaded();
  if (!dirty) return true;
  if (folder.empty()) {
    Debug::LogError("PlayerPrefs: no persistent data folder, settings not saved");
    return false;
  }
  if (writeBlocked) {
    Debug::LogError("PlayerPrefs: '" + FilePath().string() + "' could not be moved aside, settings not saved");
    return false;
  }
  Json root = Json::object();
  // Appended to the member list directly: the keys are unique, and the object's own operator[] searches every
  // member, which made a large store quadratic to write.
  Json::object_t::Container& members = root.get_ref<Json::object_t&>();
  members.reserve(values.size());
  for (auto& [key, value] : values) members.emplace_back(key, WriteValue(value));
  try {
    File::WriteAllTextAtomic(FilePath(), root.dump(2) + "\n");
  } catch (const FileError& e) {
    Debug::LogError(std::string("PlayerPrefs: ") + e.what());
    return false;
  }
  // Cleared only once the file is written, so after a failure the next Save(), pause or quit tries
  // again.
  dirty = false;
  return true;
}

}  // namespace engine
