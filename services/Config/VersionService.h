#pragma once
#include <string>

// The application's version against the versions that the remote configuration names.
struct VersionService {
  // 1 when the application's version is higher, -1 when lower, 0 when they are equal over the dotted parts both
  // have ("1.2" equals "1.2.7"). Throws std::invalid_argument when a compared part is not a 32-bit decimal number.
  static int CompareWithAppVersion(const std::string& versionToCompare);
  // The application's version is at least the remote value of the key; then that value is stored under the key in
  // the settings store. True on any error (a version that does not read forces nothing).
  static bool IsHigherThanVersion(const std::string& key);
  // The application's version is at least the value stored under the key; true when none is stored or on any error.
  static bool IsHigherThanVersionLocal(const std::string& key);
  // The application's version equals the remote value of the key; false on any error, also without a remote
  // configuration.
  static bool IsEqualVersion(const std::string& key);
  // The store is shown whatever the player's progress: the application's version is the remote "version_show_shop".
  static bool IsAlwaysShowShop();
  // The remote minimum version ("game_lowest_version") is met, fetched or as last stored.
  static bool IsCanUpdateLater();
  static bool IsCanUpdateLaterLocal();
};
