#pragma once
#include <memory>
#include <string>

#include "core/Data/UserInfo.h"
#include "core/Data/UserInfoEvent.h"

// Holds the only copy of the player's two records for the whole run. Everyone reads them through CurrentUser() and
// CurrentUserEvent() at each use, so a replacement by a cloud load takes effect everywhere at once.
class Player {
 public:
  static Player& Instance();

  // Assigned by the persistence start-up and by a cloud load; nothing else assigns them.
  std::unique_ptr<::UserInfo> userInfo;
  std::unique_ptr<::UserInfoEvent> userInfoEvent;

  // Throw std::logic_error before the records are loaded.
  static ::UserInfo& CurrentUser();
  static ::UserInfoEvent& CurrentUserEvent();

  // The daily reset runs on the main record only.
  void CheckResetDaily();
  void StartNewSession();
  // Keeps an event record created after the account was bound in step with the main record.
  static void FillPlayerIdFromUserInfo();
  // Binds the account once, and only for the platform's default sign-in method.
  static void FillPlayerId(const std::string& resultLoginPlayerId, int resultLoginAuthMethod);
};
