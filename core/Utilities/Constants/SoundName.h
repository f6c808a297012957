/*
 * Names the sounds as compile-time texts and offers two draws for hits, so that callers need not
 * know how many variants exist. The returned views point to string literals and stay valid for the
 * whole run.
 */
#pragma once
#include <array>
#include <string_view>

// Ids of the sound table.
struct SoundName {
  static constexpr std::string_view BUTTON_CLICK = "Click_Sound";
  static constexpr std::string_view BASE_COLLAPSE = "Base_Collapse";
  static constexpr std::string_view UPGRADE = "Buy_Upgrade_Finish_Quest";
  static constexpr std::string_view COLLECT = "Coin_Collect";
  static constexpr std::string_view START_BATTLE = "Start_Battle_Sound";
  static constexpr std::string_view PHASE_1 = "phase_1";
  static constexpr std::string_view PHASE_2 = "phase_2";
  static constexpr std::string_view LUCKY_WHEEL_COMPLETE = "lucky_wheel_complete";
  static constexpr std::string_view FREEZE_SKILL_SOUND = "freeze_skill";
  static constexpr std::string_view METEOR_SKILL_SOUND = "meteor_skill";
  static constexpr std::string_view MORALE_SKILL_SOUND = "morale_skill";
  static constexpr std::string_view PUSH_SKILL_SOUND = "push_skill";
  static constexpr std::string_view SHOCK_SKILL_SOUND = "shock_skill";
  static constexpr std::string_view BUFF_SKILL_SOUND = "buff_skill";
  // The draw takes its range from size(), so a new variant needs only an entry and a larger count
  // here. A count without an entry would let the draw return an empty id.
  static constexpr std::array<std::string_view, 5> UNIT_HIT_SOUND{"Hit_1", "Hit_2", "Hit_3", "Hit_4", "Hit_5"};
  static constexpr std::array<std::string_view, 2> BASE_HIT_SOUND{"Base_Hit_1", "Base_Hit_2"};

  // A hit sound drawn uniformly with the engine's random source.
  static std::string_view UnitHitSound();
  static std::string_view BaseHitSound();
};
