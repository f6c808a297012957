/*
 * Holds counters that start at zero and a creation time the constructor fills in. The Fields table
 * ties each member to the two strings it is declared with.
 */
#pragma once
#include <cstdint>

#include "core/Data/Records/FieldTable.h"
#include "core/Time/DateTime.h"

// Analytics counters.
struct UserTracking {
  UserTracking();

  DateTime CreatedTime;  // the game clock when the record was created
  std::int64_t OnlineTime = 0;
  int IAPCount = 0;
  int IAACount = 0;
  int QuestCount = 0;
  int LoseBattleCount = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserTracking::CreatedTime>("0", "created_time"),
        Field<&UserTracking::OnlineTime>("1", "online_sec"),
        Field<&UserTracking::IAPCount>("2", "iap_count"),
        Field<&UserTracking::IAACount>("3", "iaa_count"),
        Field<&UserTracking::QuestCount>("4", "quest_count"),
        Field<&UserTracking::LoseBattleCount>("5", "lose_count"),
    };
  }
  // CreatedTime is compared too, so two fresh records made at different times differ.
  bool operator==(const UserTracking&) const = default;
};
