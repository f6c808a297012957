/*
 * Supplies the keys under which display texts are looked up, in two forms: constants for texts
 * known by name, and static builders that derive the key from an enumerator at run time. A
 * constant without a placeholder is ready for lookup as it stands; a pattern must have its id put
 * in first. The struct holds no state, and nothing here looks a text up or checks that a key
 * exists, so a change to a value or to an enumerator's name has to be matched in the table.
 */
#pragma once
#include <string>
#include <string_view>

#include "core/Data/GameEnums.h"
#include "core/Data/QuestType.h"
#include "core/Data/ResourceID.h"

// Keys of the "KTR" string table. Keys with "{0}" are patterns: the caller formats an id into them first.
struct LocalizeKeys {
  // Each constant is a view of a string literal, which lives as long as the program, so callers
  // may keep the view. A std::string has to be built from it explicitly.
  static constexpr std::string_view DUNGEON_TAB_TITLE = "dungeon_tab_title";
  static constexpr std::string_view DUNGEON_ZOMBIE_TITLE = "dungeon_zombie_title";
  static constexpr std::string_view DUNGEON_ZOMBIE_DEFEATED = "dungeon_zombie_defeated";
  static constexpr std::string_view DUNGEON_LEGEND_TITLE = "dungeon_legend_title";
  static constexpr std::string_view DUNGEON_LEGEND_DEFEATED = "dungeon_legend_defeated";
  // The placeholder sits inside the key, so the id cannot simply be appended: id 3 gives
  // "legend_chapter_3_name", and the description pattern gives "legend_chapter_3_description".
  static constexpr std::string_view DUNGEON_LEGEND_CHAPTER_NAME = "legend_chapter_{0}_name";
  static constexpr std::string_view DUNGEON_LEGEND_CHAPTER_DESCRIPTION = "legend_chapter_{0}_description";
  static constexpr std::string_view DUNGEON_BOSS_TITLE = "dungeon_boss_title";
  static constexpr std::string_view DUNGEON_BOSS_DROP = "dungeon_boss_drop";
  // In the age, unit and boss patterns the id comes last: 2 gives "age_name_2", "age_range_2" and
  // "age_description_2". Looking up the unformatted pattern would search for the literal "{0}".
  static constexpr std::string_view AGE_NAME = "age_name_{0}";
  static constexpr std::string_view AGE_RANGE = "age_range_{0}";
  static constexpr std::string_view AGE_DESCRIPTION = "age_description_{0}";
  static constexpr std::string_view UNIT_NAME = "unit_name_{0}";
  static constexpr std::string_view BOSS_NAME = "boss_name_{0}";
  static constexpr std::string_view EMPTY_TEXT = "empty_text";
  static constexpr std::string_view NO_ITEM_TEXT = "no_item_text";
  static constexpr std::string_view NO_INTERNET = "no_internet";
  static constexpr std::string_view BATTLE_TAB_TITLE = "battle_tab_title";
  static constexpr std::string_view DOUBLE_GOLD_TITLE = "double_gold_title";
  static constexpr std::string_view DOUBLE_GOLD_DESCRIPTION = "double_gold_description";
  static constexpr std::string_view DOUBLE_MONSTER_TITLE = "double_monster_title";
  static constexpr std::string_view RATE_US_TITLE = "rate_us_title";
  static constexpr std::string_view NO_THANKS_TEXT = "no_thanks_text";
  static constexpr std::string_view RATE_US_TEXT = "rate_us_text";
  // The 1 and 10 here and in the two skill keys are fixed parts of the key, not formatted ids;
  // another summon size would need its own constant and table row.
  static constexpr std::string_view GACHA_SUMMON_1 = "gacha_summon_1";
  static constexpr std::string_view GACHA_SUMMON_10 = "gacha_summon_10";
  static constexpr std::string_view GACHA_SUMMON_SKILL_1 = "gacha_summon_skill_1";
  static constexpr std::string_view GACHA_SUMMON_SKILL_10 = "gacha_summon_skill_10";
  // The values of the four tab keys end in "_tab_title" while the constants end in _TAB; search
  // the table by the value, not by the constant's name.
  static constexpr std::string_view GACHA_RUNE_TAB = "gacha_rune_tab_title";
  static constexpr std::string_view GACHA_SKILL_TAB = "gacha_skill_tab_title";
  static constexpr std::string_view GACHA_TALENT_TAB = "gacha_talent_tab_title";
  static constexpr std::string_view GACHA_HERO_TAB = "gacha_hero_tab_title";
  static constexpr std::string_view TOTAL_BOOSTS_TITLE = "total_boosts_title";
  // The boost groups have one complete key each instead of a pattern, so a further group needs a
  // new constant here.
  static constexpr std::string_view BOOST_GROUP_ALL = "boost_group_all";
  static constexpr std::string_view BOOST_GROUP_RUNE = "boost_group_rune";
  static constexpr std::string_view BOOST_GROUP_TALENT = "boost_group_talent";
  static constexpr std::string_view BOOST_GROUP_EQUIPMENT = "boost_group_equipment";
  static constexpr std::string_view BOOST_GROUP_HERO = "boost_group_hero";
  static constexpr std::string_view HERO_BOOST_TAB = "hero_boost_tab_title";
  static constexpr std::string_view PASSIVE_BOOST_TAB = "passive_boost_tab_title";
  static constexpr std::string_view GACHA_RATE_TITLE = "gacha_rate_title";
  // From here to GACHA_TALENT_NODE_NAME every key is a pattern. The kind of item is part of the
  // prefix, so the same id can be used for several kinds without a clash: 7 gives
  // "gacha_rune_name_7" and "gacha_skill_name_7".
  static constexpr std::string_view GACHA_RUNE_NAME = "gacha_rune_name_{0}";
  static constexpr std::string_view GACHA_RUNE_DESCRIPTION = "gacha_rune_description_{0}";
  static constexpr std::string_view GACHA_EQM_NAME = "gacha_eqm_name_{0}";
  static constexpr std::string_view GACHA_SKILL_NAME = "gacha_skill_name_{0}";
  static constexpr std::string_view GACHA_SKILL_DESCRIPTION = "gacha_skill_description_{0}";
  // The stat pattern and the upgrade pattern below differ only by "upgrade_": id 4 gives
  // "gacha_skill_stat_description_4" and "gacha_skill_stat_upgrade_description_4".
  static constexpr std::string_view GACHA_SKILL_STAT_DESCRIPTION = "gacha_skill_stat_description_{0}";
  static constexpr std::string_view GACHA_SKILL_STAT_UPGRADE_DESCRIPTION = "gacha_skill_stat_upgrade_description_{0}";
  // The value has no "name" part: id 5 gives "gacha_talent_5". GACHA_TALENT_TAB starts with the
  // same "gacha_talent_", so that prefix alone does not identify a node's key.
  static constexpr std::string_view GACHA_TALENT_NODE_NAME = "gacha_talent_{0}";
  static constexpr std::string_view UPGRADE_TAB_TITLE = "upgrade_tab_title";
  static constexpr std::string_view EVOLVE_TAB_TITLE = "evolve_tab_title";
  static constexpr std::string_view UPGRADE_BUTTON = "upgrade_button";
  static constexpr std::string_view EVOLVE_AGE_BUTTON = "evolve_age_button";
  static constexpr std::string_view EVOLVE_AGE_MONSTER_BUTTON = "evolve_age_monster_button";
  static constexpr std::string_view TRAVEL_TIME_LINE_BUTTON = "travel_time_line_button";
  static constexpr std::string_view EVOLVE_DESCRIPTION = "evolve_description";
  static constexpr std::string_view TRAVEL_REQUIREMENT = "travel_requirement";
  static constexpr std::string_view TRAVEL_DESCRIPTION = "travel_description";
  static constexpr std::string_view TRAVEL_TO_TIMELINE = "travel_to_timeline";
  static constexpr std::string_view SHOP_TAB_TITLE = "shop_tab_title";
  static constexpr std::string_view DAILY_TASK = "daily_task";
  static constexpr std::string_view ADS_FAIL = "ads_fail";
  // The value is shorter than the constant's name: the lookup uses "recruit_to_unlock", without
  // "one".
  static constexpr std::string_view RECRUIT_ONE_TO_UNLOCK = "recruit_to_unlock";
  static constexpr std::string_view CALL_SKILL_ADS = "call_skip_ads";
  static constexpr std::string_view LOGIN_FAILED = "login_failed";
  // The provider is written into the key, so each sign-in method has its own text; LOGIN_SUCCESS
  // names none.
  static constexpr std::string_view LOGIN_GOOGLE_SUCCESS = "login_google_success";
  static constexpr std::string_view LOGIN_APPLE_SUCCESS = "login_apple_success";
  static constexpr std::string_view LOGIN_GUEST_SUCCESS = "login_guest_success";
  static constexpr std::string_view LOGIN_SUCCESS = "login_success";
  static constexpr std::string_view SAVE_SUCCESS = "save_success";
  static constexpr std::string_view NOT_ENOUGHT_GEM = "not_enough_gem";
  static constexpr std::string_view INPUT_GIFT_CODE = "input_gift_code";
  // The gift code results have separate keys, so the caller must choose one by the outcome: used,
  // expired, not found, empty reward and success are each told apart from the general error.
  static constexpr std::string_view GIFT_CODE_ERROR = "gift_code_error";
  static constexpr std::string_view GIFT_CODE_USED = "gift_code_already_used";
  static constexpr std::string_view GIFT_CODE_EXPIRE = "gift_code_expire";
  static constexpr std::string_view GIFT_CODE_NOT_FOUND = "gift_code_not_found";
  static constexpr std::string_view GIFT_CODE_SUCCESS = "gift_code_success";
  static constexpr std::string_view GIFT_CODE_REWARD_EMPTY = "gift_code_reward_empty";
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view MAX_LEVEL = "max_level";
  static constexpr std::string_view TIME_LINE = "time_line";
  static constexpr std::string_view NEW_TIME_LINE = "new_time_line";
  static constexpr std::string_view MONSTER_EVENT_TITLE = "monster_event_title";
  static constexpr std::string_view MONSTER_EVENT_DESCRIPTION = "monster_event_description";
  static constexpr std::string_view COMING_SOON = "coming_soon";
  static constexpr std::string_view REWARD_TEXT = "reward_text";
  static constexpr std::string_view NOT_YET_UNLOCK = "not_yet_unlock";
  static constexpr std::string_view NOT_AVAILABLE_FEATURE = "not_available_feature";
  static constexpr std::string_view SPIN_WHEEL_BUTTON = "spin_wheel_button";
  // Each collected resource has a complete key of its own, not a pattern over ResourceID, so a new
  // resource with such a text needs a new constant.
  static constexpr std::string_view GEM_COLLECT_TEXT = "gem_collect_text";
  static constexpr std::string_view COIN_COLLECT_TEXT = "coin_collect_text";
  static constexpr std::string_view TALENT_TOKEN_COLLECT_TEXT = "talent_token_collect_text";
  static constexpr std::string_view ZOMBIE_KEY_COLLECT_TEXT = "zombie_key_collect_text";
  static constexpr std::string_view LEGEND_KEY_COLLECT_TEXT = "legend_key_collect_text";
  static constexpr std::string_view EVENT_END_TEXT = "event_end_text";
  static constexpr std::string_view PURCHASED_TEXT = "purchased_text";
  // This key and the two wave keys below hold no placeholder; a number shown with the text cannot
  // be put in through the key.
  static constexpr std::string_view REMAIN_DAY = "remain_day";
  static constexpr std::string_view NUMBER_WAVE_TEXT = "number_wave_text";
  static constexpr std::string_view FINAL_WAVE_TEXT = "final_wave_text";
  static constexpr std::string_view START_UNIT_DAMAGE = "start_unit_damage";
  static constexpr std::string_view START_UNIT_HEALTH = "start_unit_health";
  static constexpr std::string_view END_IN_TEXT = "end_in_text";
  static constexpr std::string_view EQUIPPED_TEXT = "equipped_text";
  // Keys are matched letter by letter. This value and that of MISSION_NOT_ENOUGH_HERO_AVAILABLE
  // begin with "misson_", the other mission keys with "mission_", so a value may change only
  // together with its table row.
  static constexpr std::string_view MISSON_TEXT = "misson_text";
  // The constants count hours and the values count days: 24 h is "one_day", 72 / 24 = 3 is
  // "three_day" and 168 / 24 = 7 is "seven_day".
  static constexpr std::string_view OFFLINE_24H_TITLE = "offline_one_day_title";
  static constexpr std::string_view OFFLINE_24H_CONTENT = "offline_one_day_content";
  static constexpr std::string_view OFFLINE_72H_TITLE = "offline_three_day_title";
  static constexpr std::string_view OFFLINE_72H_CONTENT = "offline_three_day_content";
  static constexpr std::string_view OFFLINE_168H_TITLE = "offline_seven_day_title";
  static constexpr std::string_view OFFLINE_168H_CONTENT = "offline_seven_day_content";
  // Unlike the offline keys above, these two are patterns. Title and content are formatted
  // separately, so both need the same id to stay a pair: 1 gives "local_time_notification_title_1"
  // and "local_time_notification_content_1".
  static constexpr std::string_view LOCAL_NOTIFICATION_TITLE = "local_time_notification_title_{0}";
  static constexpr std::string_view LOCAL_NOTIFICATION_CONTENT = "local_time_notification_content_{0}";
  static constexpr std::string_view LUCKY_SPIN_UNLOCK_TITLE = "lucky_spin_unlock_title";
  static constexpr std::string_view LUCKY_SPIN_UNLOCK_CONTENT = "lucky_spin_unlock_content";
  static constexpr std::string_view LUCKY_SPIN_TITLE = "lucky_spin_title";
  static constexpr std::string_view LUCKY_SPIN_CONTENT = "lucky_spin_content";
  // Short general words such as this one, "time", "skip", "failed" and "day" carry no screen
  // prefix, so changing such a row affects every place that uses the key.
  static constexpr std::string_view SUCCESS = "success";
  static constexpr std::string_view SUCCESS_CHANCE = "success_chance";
  static constexpr std::string_view TIME = "time";
  static constexpr std::string_view SKIP = "skip";
  static constexpr std::string_view FAILED = "failed";
  static constexpr std::string_view MISSION_NEED_SELECT_HERO = "mission_need_select_hero";
  static constexpr std::string_view MISSION_NOT_ENOUGH_HERO_AVAILABLE = "misson_not_enough_hero_available";
  // The two mission patterns take the id at the end: 6 gives "mission_name_6" and
  // "mission_description_6".
  static constexpr std::string_view MISSON_NAME = "mission_name_{0}";
  static constexpr std::string_view MISSION_DESCRIPTION = "mission_description_{0}";
  static constexpr std::string_view DAY = "day";
  // The 2 belongs to the fixed key and is not an id; the value is looked up unchanged.
  static constexpr std::string_view CLAIM = "claim_2";
  static constexpr std::string_view CLAIMED = "claimed";
  static constexpr std::string_view LOCKED = "locked_text";
  static constexpr std::string_view TOAST_DAY_LOCK = "toast_day_lock";
  static constexpr std::string_view TOAST_RECEIVED = "toast_received";

  // Key builders; resourceId is not part of any key.
  static std::string GetResourceNameKey(ResourceID resourceType, int resourceId);
  // Note "_desc" here against "_description" in LocalizationUtils::GetResourceDescriptionLocalized.
  static std::string GetResourceDescriptionKey(ResourceID resourceType, int resourceId);
  // "quest_" + the snake-case enumerator name. The key depends on the type of quest alone, so two
  // quests of one type share a text.
  static std::string GetQuestKey(QuestType questType);
  // "stat_" + the snake-case stat name: the one key family of stat names, on every screen and in every group
  // (runes, talents, equipment, heroes, boosts); the table holds no bare or "hero_" stat names.
  static std::string GetEntityStatKey(StatType statType);
};
