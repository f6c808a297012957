/*
 * Ties each reminder's numeric id to a name, used for scheduling, delivery checks and analytics.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The local reminders; the value is the notification's id.
enum class LocalNotificationType {
  // Keep existing numbers: a reminder scheduled earlier is looked up by its id.
  NoneTest = 0,
  Offline24h = 1,
  Offline72h = 2,
  Offline168h = 3,
  Local8h = 4,
  Local12h = 5,
  Local15h = 6,
  Local21h = 7,
  LuckySpin = 8,
};

template <>
struct engine::EnumNames<LocalNotificationType> {
  // The delivery check walks this table, so a new kind needs an entry here and a larger array
  // size.
  static constexpr std::array<std::pair<LocalNotificationType, std::string_view>, 9> values{{
      {LocalNotificationType::NoneTest, "NoneTest"},
      {LocalNotificationType::Offline24h, "Offline24h"},
      {LocalNotificationType::Offline72h, "Offline72h"},
      {LocalNotificationType::Offline168h, "Offline168h"},
      {LocalNotificationType::Local8h, "Local8h"},
      {LocalNotificationType::Local12h, "Local12h"},
      {LocalNotificationType::Local15h, "Local15h"},
      {LocalNotificationType::Local21h, "Local21h"},
      {LocalNotificationType::LuckySpin, "LuckySpin"},
  }};
};
