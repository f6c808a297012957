/*
 * Describes one server answer as plain members plus a table that ties each member to its key in
 * the data. Text members are optional, so an absent text differs from an empty one.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/Data/Records/FieldTable.h"

// The utility server's answer. Only the time is used.
struct LocationInbound {
  LocationInbound();

  int Code = 1;
  std::optional<std::string> SenderAddress;
  std::optional<std::string> ContinentCode;
  std::optional<std::string> ContinentName;
  std::optional<std::string> CountryCode;
  std::optional<std::string> CountryName;
  int CityCode = 0;
  std::optional<std::string> CityName;
  // Milliseconds since 1970-01-01 00:00 UTC: the device's time when made, the server's in an answer.
  std::int64_t CurrentTimeInMillisecond;

  // Must be looked for by key in an answer: a new record already holds a plausible device time, so
  // the value alone cannot show that it was missing.
  static constexpr std::string_view TimeKey = "7";
  static auto Fields() {
    return std::make_tuple(Field<&LocationInbound::Code>("code"), Field<&LocationInbound::SenderAddress>("0"),
                           Field<&LocationInbound::ContinentCode>("1"), Field<&LocationInbound::ContinentName>("2"),
                           Field<&LocationInbound::CountryCode>("3"), Field<&LocationInbound::CountryName>("4"),
                           Field<&LocationInbound::CityCode>("5"), Field<&LocationInbound::CityName>("6"),
                           Field<&LocationInbound::CurrentTimeInMillisecond>(TimeKey));
  }
};
