/*
 * Gives access to the player's two records and runs the steps that touch them together. The static
 * accessors throw while a record is null, so the other methods need loaded records.
 */
#include "core/Data/Player.h"

#include <stdexcept>

#include "core/Data/RecordHooks.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Singleton/Singleton.h"

Player& Player::Instance() { return Singleton::Of<Player>(); }

// The reference lasts only until the record is replaced, so fetch it again after any await.
UserInfo& Player::CurrentUser() {
  auto& record = Instance().userInfo;
  if (!record) throw std::logic_error("the player record is not loaded");
  return *record;
}

UserInfoEvent& Player::CurrentUserEvent() {
  auto& record = Instance().userInfoEvent;
  if (!record) throw std::logic_error("the event record is not loaded");
  return *record;
}

void Player::CheckResetDaily() { CurrentUser().ResetDaily(TimeManager::Now()); }

void Player::StartNewSession() {
  CurrentUser().StartNewSession();
  CurrentUserEvent().StartNewSession();
}

void Player::FillPlayerIdFromUserInfo() {
  const UserInfo& user = CurrentUser();
  // An unbound main record leaves the event record's id untouched.
  if (user.HasBindingPlayerId()) CurrentUserEvent().BindingPlayerId = user.BindingPlayerId;
}

void Player::FillPlayerId(const std::string& resultLoginPlayerId, int resultLoginAuthMethod) {
  UserInfo& user = CurrentUser();
  // An existing binding is never overwritten here.
  if (user.HasBindingPlayerId() || resultLoginAuthMethod != RecordHooks::DefaultAuthMethod()) return;
  user.BindingPlayerId = resultLoginPlayerId;
  CurrentUserEvent().BindingPlayerId = resultLoginPlayerId;
}
