/*
 * Decides how the running application's version stands against a version named by the remote
 * configuration or kept in the player settings. Every check ends in CompareWithAppVersion, which
 * throws on parts that do not read; the callers turn that into their own default. The
 * minimum-version checks then answer true and the equality check false. A successful remote check
 * stores its value, which the local check reads later under the same key.
 */
#include "services/Config/VersionService.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/FirebaseRemoteConfigKey.h"

namespace {

std::vector<std::string> SplitParts(const std::string& version) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot; (dot = version.find('.', start)) != std::string::npos; start = dot + 1)
    parts.push_back(version.substr(start, dot - start));
  // The piece after the last dot is added even when empty, so the result has at least one part;
  // "1." gives "1" and "".
  parts.push_back(version.substr(start));
  return parts;
}

std::int32_t ParsePart(const std::string& part) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part must be digits, with an optional minus: "3b" leaves end before the "b" and is
  // refused.
  if (error != std::errc() || end != part.data() + part.size() || part.empty())
    throw std::invalid_argument("version part \"" + part + "\" is not a number");
  return value;
}

}  // namespace

int VersionService::CompareWithAppVersion(const std::string& versionToCompare) {
  std::vector<std::string> app = SplitParts(engine::Application::Current().version);
  std::vector<std::string> other = SplitParts(versionToCompare);
  // Parts compare as numbers from the left, so "1.10" is higher than "1.9". The first difference
  // decides, and later parts are not even parsed: "2.x" against "1.0" is settled at 2 and 1.
  for (std::size_t i = 0; i < app.size() && i < other.size(); ++i) {
    std::int32_t mine = ParsePart(app[i]);
    std::int32_t theirs = ParsePart(other[i]);
    if (mine > theirs) return 1;
    if (mine < theirs) return -1;
  }
  return 0;
}

bool VersionService::IsHigherThanVersion(const std::string& key) {
  try {
    std::string remote = FirebaseManager::Instance()->GetValueAsString(key);
    // A version below the minimum leaves before the write, so the stored value stays as it was.
    if (CompareWithAppVersion(remote) < 0) return false;
    engine::PlayerPrefs::SetString(key, remote);
    engine::PlayerPrefs::Save();
    return true;
  } catch (const std::exception&) {
    return true;
  }
}

bool VersionService::IsHigherThanVersionLocal(const std::string& key) {
  try {
    std::string stored = engine::PlayerPrefs::GetString(key);
    // The empty test comes first because an empty text would make the comparison throw.
    return stored.empty() || CompareWithAppVersion(stored) >= 0;
  } catch (const std::exception&) {
    return true;
  }
}

bool VersionService::IsEqualVersion(const std::string& key) {
  try {
    sdk::IRemoteConfig* remote = FirebaseManager::Instance()->FirebaseRemoteConfig;
    if (!remote) return false;
    return CompareWithAppVersion(remote->GetValue(key)) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool VersionService::IsAlwaysShowShop() { return IsEqualVersion(FirebaseRemoteConfigKey::VERSION_ALWAY_SHOP_SHOP); }

bool VersionService::IsCanUpdateLater() { return IsHigherThanVersion(FirebaseRemoteConfigKey::KEY_LOWEST_VERSION); }

bool VersionService::IsCanUpdateLaterLocal() {
  return IsHigherThanVersionLocal(FirebaseRemoteConfigKey::KEY_LOWEST_VERSION);
}
