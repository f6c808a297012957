#pragma once
#include <string_view>

// Keys of the tables posted with hub subjects.
struct HashTableData {
  static constexpr std::string_view ResourceID = "id";           // int value of the ResourceID of "UpdateResource"
  static constexpr std::string_view PreValue = "pre_value";      // std::int64_t balance before the change
  static constexpr std::string_view TargetValue = "tg_value";    // std::int64_t balance to count up to
  static constexpr std::string_view TitleText = "title_text";    // std::string
  static constexpr std::string_view FreezeData = "freeze_data";  // float seconds
  static constexpr std::string_view BuffBehaviour = "buff_behaviour";  // bool
  static constexpr std::string_view BuffPercent = "buff_percent";      // float
  static constexpr std::string_view MissionSlotIndex = "mission_slot_index";
  static constexpr std::string_view MissionRemainTime = "mission_remain_time";
};
