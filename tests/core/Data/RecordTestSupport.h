#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/Data/Player.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"

namespace records_test {

// 2024-03-01 12:00:00 UTC.
inline const engine::DeviceClock::UtcTime Noon =
    std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) + std::chrono::hours(12);

// An engine with a fake device clock and fresh player records.
class RecordFixture {
 public:
  RecordFixture() {
    engine::DeviceClock::Current().SetFake(Noon);
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  }
  UserInfo& User() { return Player::CurrentUser(); }
  UserInfoEvent& Event() { return Player::CurrentUserEvent(); }
  // Puts the clock at this many seconds after the game epoch (1970-01-05 00:00 UTC).
  void SetGameSeconds(std::int64_t seconds) {
    engine::DeviceClock::Current().SetFake(
        engine::DeviceClock::UtcTime(std::chrono::sys_days(std::chrono::year(1970) / 1 / 5)) +
        std::chrono::seconds(seconds));
  }

 private:
  engine::Engine engine;
};

}  // namespace records_test

#include <string>
#include <vector>

#include "core/Utilities/Notification/NotificationCenter.h"

namespace records_test {

// Records every post of one subject with its table.
class PostRecorder {
 public:
  explicit PostRecorder(std::string subject) : subject(std::move(subject)) {
    NotificationCenter::Instance().Add(this->subject,
                                       Delegator(this, &tag, [this](const Hashtable& t) { posts.push_back(t); }));
    NotificationCenter::Instance().Add(this->subject, UpdateDelegator(this, &tag, [this] { ++plainPosts; }));
  }
  std::vector<Hashtable> posts;  // posts with a table
  int plainPosts = 0;            // every post, with or without a table

 private:
  std::string subject;
  int tag = 0;
};

}  // namespace records_test
