/*
 * Tests which local reminders the game leaves with the device when it goes to the background, when
 * they fire, and what the next start-up makes of those already shown. The fixture registers a
 * simulated notification system and creates the push service's component. A test then sets the
 * fake clock and the player's records, runs the Firebase start-up, raises focus events and reads
 * the schedule back from the simulator. Order matters: a focus loss schedules nothing until the
 * start-up has succeeded, and a focus gain empties the schedule again. The
 * SimLocalNotificationsTest cases use the simulator alone, to check its file and its handling of
 * time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "services/PushNotification/KTRPushNotificationService.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

using namespace std::chrono;
using Clock = system_clock;

class LocalNotificationsTest : public ServicesTest {
 protected:
  LocalNotificationsTest() {
    sdk::Sdk::Current().Set<sdk::ILocalNotifications>(system);
    engine::GameObject::Create("KTRPushNotificationService")->AddComponent<KTRPushNotificationService>();
    // With this wheel record and ten battles a focus loss also schedules the wheel reminder, id 8.
    // The test that expects eight entries relies on it.
    User().luckyWheelData = LuckyWheelData(1, 1, 0);
    User().BattleCount = 10;
  }
  // The device's local clock at that hour and minute of 2024-03-01, in a zone that many hours east of UTC.
  void LocalTime(int hour, int minute, int utcOffsetHours) {
    // The wall time is built as if it were UTC and then moved back by the offset, which gives the
    // true instant. For 01:00 at UTC+7 the clock is set to 18:00 UTC on 29 February.
    const auto local = sys_days(year(2024) / 3 / 1) + hours(hour) + minutes(minute);
    engine::DeviceClock::Current().SetFake(local - hours(utcOffsetHours), hours(utcOffsetHours));
  }
  // Waits for the start-up to finish, so the check of delivered reminders has been made and focus
  // events count from here on.
  void Start() { Await(FirebaseManager::Instance()->InitAsync()); }
  void FocusLost() { engine::Application::Current().RaiseFocus(false); }
  // Fire times of what is scheduled, by id, in the device's local time as "day hh:mm" (day 1 = 2024-03-01).
  std::map<int, std::string> Scheduled() const {
    std::map<int, std::string> out;
    const auto offset = engine::DeviceClock::Current().UtcOffset();
    for (const auto& [id, s] : system->Notifications()) {
      // Adding the offset first makes the cut into days below fall at local midnight. 18:00 UTC on
      // 29 February reads as "1 01:00" at UTC+7.
      const auto local = floor<minutes>(s.Notification.FireTime + offset);
      const auto day = floor<days>(local);
      const hh_mm_ss time(local - day);
      char text[32];
      std::snprintf(text, sizeof text, "%d %02d:%02d",
                    static_cast<int>((day - sys_days(year(2024) / 3 / 1)).count()) + 1,
                    static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
      out[id] = text;
    }
    return out;
  }
  // Gives the first parameter of each event of that name, in the order they were logged. It throws
  // if such an event has no parameters or if the first one is not a string.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> typeClicks;
    for (const auto& e : analytics->Events())
      if (e.name == name) typeClicks.push_back(std::get<std::string>(e.parameters.at(0).value));
    return typeClicks;
  }

  // Built before the constructor's body runs, which registers it. The test keeps its own pointer
  // so it can read the schedule and say which notification opened the app.
  std::shared_ptr<sdk::SimLocalNotifications> system = std::make_shared<sdk::SimLocalNotifications>();
};

// One focus loss at a local time, with the daily count the player has at that moment, and the
// time-of-day reminders it must leave. An empty map means that none of the four may be scheduled.
struct TimeOfDayCase {
  int hour, minute, notifyPerDay;
  std::map<int, std::string> expected;  // ids 4 to 7
};

// Ids 4 to 7 belong to 08:00, 12:15, 15:00 and 21:00 local time. An hour already gone moves to the
// next day: at 10:00, id 4 goes to 08:00 on day 2, while id 7 stays at 21:00 today. Not every case
// gets all four: at 10:00 ids 5 and 6 are left out, and at 16:00 ids 6 and 7.
TEST_F(LocalNotificationsTest, TimeOfDayRemindersFollowTheLocalClockAndTheDailyCount) {
  const std::vector<TimeOfDayCase> cases = {
      {1, 0, 0, {{4, "1 08:00"}, {5, "1 12:15"}, {6, "1 15:00"}, {7, "1 21:00"}}},
      {10, 0, 0, {{4, "2 08:00"}, {7, "1 21:00"}}},
      {16, 0, 0, {{4, "2 08:00"}, {5, "2 12:15"}}},
      {1, 0, 2, {}},
      {22, 0, 2, {{4, "2 08:00"}, {5, "2 12:15"}}},  // the late hours ignore the count
  };
  // The expected local times are the same in both zones, so a schedule worked out on UTC hours
  // would pass at offset 0 and fail at 7.
  for (int offset : {0, 7}) {
    LocalTime(0, 30, offset);
    Start();
    for (const TimeOfDayCase& c : cases) {
      LocalTime(c.hour, c.minute, offset);
      User().NotifyPerDay = c.notifyPerDay;
      engine::Application::Current().RaiseFocus(true);  // clears the last case's reminders
      FocusLost();
      // The same focus loss also schedules other ids, such as the offline reminders 1 to 3, which
      // the cases do not list.
      std::map<int, std::string> timeOfDay;
      for (const auto& [id, when] : Scheduled())
        if (id >= 4 && id <= 7) timeOfDay[id] = when;
      EXPECT_EQ(timeOfDay, c.expected) << c.hour << ":00, count " << c.notifyPerDay << ", UTC+" << offset;
    }
  }
}

TEST_F(LocalNotificationsTest, EveryFocusLossSchedulesTheOfflineAndWheelRemindersAndAFocusGainClearsThem) {
  LocalTime(1, 0, 7);
  Start();
  FocusLost();
  auto scheduled = Scheduled();
  EXPECT_EQ(scheduled.size(), 8u);  // 7 and 8 side by side
  // Ids 1, 2 and 3 come 24, 72 and 168 hours after the focus was lost on day 1 at 01:00, hence
  // days 2, 4 and 8 at the same hour. An id that is missing reads as an empty string here and
  // fails the comparison.
  EXPECT_EQ(scheduled[1], "2 01:00");
  EXPECT_EQ(scheduled[2], "4 01:00");
  EXPECT_EQ(scheduled[3], "8 01:00");
  const auto& reminder = system->Notifications().at(1);
  EXPECT_EQ(reminder.ChannelId, "channel_id");
  EXPECT_EQ(reminder.Notification.Title, LocalizationUtils::GetGeneralLocalized("offline_one_day_title"));
  EXPECT_EQ(reminder.Notification.SmallIcon, "small_icon_1");
  EXPECT_EQ(reminder.Notification.LargeIcon, "large_icon_0");
  // A time-of-day reminder's title and text are of one variant.
  const auto& morning = system->Notifications().at(4).Notification;
  // Title and text must match under the same number, so a title of variant 2 with a text of
  // variant 5 counts as no match. Which variant was picked does not matter, only that exactly one
  // fits.
  int variants = 0;
  for (int i = 1; i <= 6; ++i)
    if (morning.Title == LocalizationUtils::GetGeneralLocalized("local_time_notification_title_" + std::to_string(i)) &&
        morning.Text == LocalizationUtils::GetGeneralLocalized("local_time_notification_content_" + std::to_string(i)))
      ++variants;
  EXPECT_EQ(variants, 1);
  engine::Application::Current().RaiseFocus(true);
  EXPECT_TRUE(system->Notifications().empty());
  // The channel and the permission are asked for in the service's first frame.
  engine.Step();
  // Checked first because indexing the map below would create an empty channel if there were none.
  ASSERT_EQ(system->channels.count("channel_id"), 1u);
  EXPECT_EQ(system->channels["channel_id"].Name, "Default Game Channel");
  EXPECT_EQ(system->channels["channel_id"].Importance, sdk::NotificationImportance::High);
  EXPECT_EQ(system->permissionRequests, 1);
}

// Covers both ways of being without a successful start-up: the first focus loss comes before
// Start, the second after a Start that found the backend unavailable. The status is set before
// Start so that this start-up fails.
TEST_F(LocalNotificationsTest, NothingIsScheduledBeforeTheStartUpCheckOrAfterAFailedStartUp) {
  LocalTime(1, 0, 0);
  FocusLost();
  EXPECT_TRUE(system->Notifications().empty());
  backend->status = sdk::DependencyStatus::UnavailableMissing;
  Start();
  FocusLost();
  EXPECT_TRUE(system->Notifications().empty());
  EXPECT_FALSE(PushNotificationService::Instance()->CanPush());
}

TEST_F(LocalNotificationsTest, TheWheelReminderCountsOnTheGameClockInEveryTimeZone) {
  // Hours are counted back from now on the game clock. In the second row the spin was 2 hours ago
  // and the reminder is 240 minutes ahead, so the cool-down is 6 hours. In the third row those 6
  // hours ended 24 hours ago, and the reminder comes in 60 minutes instead of in the past.
  struct Case {
    int createdHoursAgo, battles;
    std::optional<int> adSpinHoursAgo;  // none: no wheel record yet
    std::optional<int> firesInMinutes;
    const char* title;  // its key
  };
  const std::vector<Case> cases = {
      {2, 1, 2, 240, "lucky_spin_unlock_title"},  // still locked: when it unlocks
      {2, 4, 2, 240, "lucky_spin_title"},         // the ad spin's cool-down ends
      {48, 4, 30, 60, "lucky_spin_title"},        // came back a day ago: in an hour
      {48, 4, std::nullopt, std::nullopt, ""},
  };
  for (int offset : {0, 7}) {
    LocalTime(12, 0, offset);
    Start();
    for (const Case& c : cases) {
      // The records are written on the game clock, but the fire time is compared with the device's
      // UTC clock. Taking local time for UTC anywhere between the two would show up as an error of
      // 420 minutes at UTC+7.
      const DateTime now = TimeManager::Now();
      User().Tracking.CreatedTime = now.AddHours(-c.createdHoursAgo);
      User().BattleCount = c.battles;
      // Without the reset, the case that has no wheel record would run with the record of the case
      // before it.
      User().luckyWheelData.reset();
      if (c.adSpinHoursAgo)
        User().luckyWheelData = LuckyWheelData(0, 0, TimeConstant::TotalSecond(now) - *c.adSpinHoursAgo * 3600);
      // Clears the reminder of the previous case. Otherwise the last case, which expects none,
      // would still find id 8.
      engine::Application::Current().RaiseFocus(true);
      FocusLost();
      const auto& all = system->Notifications();
      auto wheel = all.find(8);
      ASSERT_EQ(wheel != all.end(), c.firesInMinutes.has_value()) << offset;
      // The iterator is at the end in this case and must not be read below.
      if (!c.firesInMinutes) continue;
      const auto in =
          duration_cast<minutes>(wheel->second.Notification.FireTime - engine::DeviceClock::Current().UtcNow());
      EXPECT_EQ(in.count(), *c.firesInMinutes) << "UTC+" << offset;
      EXPECT_EQ(wheel->second.Notification.Title, LocalizationUtils::GetGeneralLocalized(c.title));
    }
  }
}

// A wheel stamp at the end of what the save repair lets through, or far past it (a save repaired by an older
// build): the reminder's time is brought into the system's window instead of overflowing it.
TEST_F(LocalNotificationsTest, AWheelStampFarOutSchedulesItsReminderAtTheEndOfThePlausibleWindow) {
  LocalTime(12, 0, 0);
  Start();
  for (const DateTime stamp : {TimeConstant::LatestOutsideTime, DateTime(9000, 1, 1, 0, 0, 0, DateTimeKind::Utc)}) {
    User().luckyWheelData = LuckyWheelData(0, 0, TimeConstant::TotalSecond(stamp));
    engine::Application::Current().RaiseFocus(true);
    FocusLost();
    ASSERT_TRUE(system->Notifications().contains(8)) << stamp;
    const auto fires = system->Notifications().at(8).Notification.FireTime;
    // The lower bound catches a time that wrapped round to the past or to a near date. years(170)
    // is a length in average years, so the bound lies around 2194 and not on an exact calendar
    // day.
    EXPECT_GT(fires, engine::DeviceClock::Current().UtcNow() + years(170)) << stamp;
    EXPECT_LE(fires, engine::DeviceClock::LatestPlausible) << stamp;
  }
}

TEST_F(LocalNotificationsTest, TheStartUpCheckLogsWhatWasDeliveredCountsTimeOfDayRemindersAndOneClick) {
  LocalTime(12, 0, 0);
  // An hour before the fake now, so the simulator counts these entries as delivered by the time
  // the start-up looks.
  const auto past = engine::DeviceClock::Current().UtcNow() - hours(1);
  for (int id : {1, 3, 4, 5, 8}) system->SendNotificationWithExplicitID({"t", "x", past, "", "", ""}, "channel_id", id);
  // One hour back plus five makes this due in four hours. It therefore gives no receive event and
  // does not add to the count.
  system->SendNotificationWithExplicitID({"t", "x", past + hours(5), "", "", ""}, "channel_id", 7);  // still due
  // The opener is set before Start because the start-up check is what reports the click.
  system->OpenFrom(5);
  Start();
  EXPECT_EQ(Events("notification_receive"),
            (std::vector<std::string>{"offline_24h", "offline_168h", "local_8h", "local_12h", "lucky_spin"}));
  // Ids 4, 5 and 8 are the three that qualify, so the wheel reminder counts as well; ids 1 and 3
  // do not.
  EXPECT_EQ(User().NotifyPerDay, 2);  // three of ids 4 and up, counted up to two
  EXPECT_EQ(Events("notification_click"), std::vector<std::string>{"local_12h"});
  // The start-up clears pending entries too: id 7 is gone although it was still four hours away.
  EXPECT_TRUE(system->Notifications().empty());
  // The system still names the same opener on a later focus gain: no second click for one tap.
  engine::Application::Current().RaiseFocus(true);
  EXPECT_EQ(Events("notification_click").size(), 1u);
  system->OpenFrom(1);
  engine::Application::Current().RaiseFocus(true);
  EXPECT_EQ(Events("notification_click"), (std::vector<std::string>{"local_12h", "offline_24h"}));
}

TEST_F(LocalNotificationsTest, TheKindsAreRegisteredOnceInTheirOrder) {
  auto* service = PushNotificationService::Instance();
  std::vector<int> ids;
  for (const auto& kind : service->Notifications()) ids.push_back(kind->GetNotificationId());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Offers a kind that is already in the list; the list must stay at eight.
  service->Register(service->Notifications().front());
  EXPECT_EQ(service->Notifications().size(), 8u);
}

TEST(SimLocalNotificationsTest, TheScheduleSurvivesARestartAndAnUnreadableFileStartsEmpty) {
  engine::Engine engine;
  fixtures::TempDir dir;
  engine::LogCapture log;
  engine::DeviceClock::Current().SetFake(sys_days(year(2024) / 3 / 1));
  const auto now = engine::DeviceClock::Current().UtcNow();
  {
    // The enclosing block destroys this simulator before the next one reads the same file, which
    // stands for the restart.
    sdk::SimLocalNotifications first(dir / "LocalNotifications.json");
    first.SendNotificationWithExplicitID({"a", "b", now + hours(24), "s", "l", ""}, "channel_id", 1);
    first.SendNotificationWithExplicitID({"c", "d", now + hours(48), "s", "l", ""}, "channel_id", 1);  // replaces
  }
  sdk::SimLocalNotifications second(dir / "LocalNotifications.json");
  EXPECT_EQ(second.CheckScheduledNotificationStatus(1), sdk::NotificationStatus::Scheduled);
  EXPECT_EQ(second.Notifications().at(1).Notification.Title, "c");
  // One hour past the replacement's 48 hours. Only the clock moves, and the status follows from
  // it.
  engine::DeviceClock::Current().Advance(hours(49));
  EXPECT_EQ(second.CheckScheduledNotificationStatus(1), sdk::NotificationStatus::Delivered);
  second.CancelAllScheduledNotifications();
  EXPECT_EQ(second.CheckScheduledNotificationStatus(1), sdk::NotificationStatus::Delivered);  // shown, not pending
  second.CancelAllDisplayedNotifications();
  EXPECT_EQ(second.CheckScheduledNotificationStatus(1), sdk::NotificationStatus::Unknown);

  dir.Write("LocalNotifications.json", "{not json");
  sdk::SimLocalNotifications third(dir / "LocalNotifications.json");
  EXPECT_TRUE(third.Notifications().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "local notifications: unreadable"));
}

// Fire times read from the file far outside any date of play are clamped to the plausible window as they are read.
TEST(SimLocalNotificationsTest, FireTimesFarOutAreBroughtIntoThePlausibleWindow) {
  engine::Engine engine;
  fixtures::TempDir dir;
  engine::DeviceClock::Current().SetFake(sys_days(year(2024) / 3 / 1));
  // The extreme rows do not fit a time point counted in nanoseconds, so the limits have to be
  // applied before the milliseconds are converted. -1 is just before 1970 and goes to the earliest
  // time. The last row is 12:00 UTC on 1 March 2024, lies inside the window and must come through
  // unchanged.
  const std::pair<std::int64_t, Clock::time_point> cases[] = {
      {std::numeric_limits<std::int64_t>::max(), engine::DeviceClock::LatestPlausible},
      {9300000000000000, engine::DeviceClock::LatestPlausible},  // after 2262, past what a time point holds
      {std::numeric_limits<std::int64_t>::min(), engine::DeviceClock::EarliestPlausible},
      {-1, engine::DeviceClock::EarliestPlausible},
      {1709294400000, sys_days(year(2024) / 3 / 1) + hours(12)},
  };
  for (const auto& [ms, expected] : cases) {
    dir.Write("LocalNotifications.json",
              R"({"notifications": [{"id": 8, "channel": "c", "title": "t", "text": "x", "fireTimeUtcMs": )" +
                  std::to_string(ms) + R"(, "smallIcon": "s", "largeIcon": "l", "intentData": ""}]})");
    sdk::SimLocalNotifications system(dir / "LocalNotifications.json");
    // An entry with an absurd time is kept and moved, not dropped.
    ASSERT_EQ(system.Notifications().size(), 1u) << ms;
    EXPECT_EQ(system.Notifications().at(8).Notification.FireTime, expected) << ms;
  }
}

}  // namespace
