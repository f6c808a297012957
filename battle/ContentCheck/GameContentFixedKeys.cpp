/*
 * Hands a ContentCheck the keys that do not depend on the loaded tables: constant text keys, keys
 * built from enumeration names, sound, atlas and screen constants, and literals used by screens
 * and the battle. NameFixedKeys runs four helpers in turn, which share nothing but the check they
 * write to. Each call passes a key and a label for the place that names it, and text calls also
 * pass the number of format arguments. A sprite inside an atlas is written as the atlas key
 * followed by the sprite name in square brackets.
 */
#include <string>
#include <utility>

#include "battle/ContentCheck/GameContentKeys.h"
#include "battle/HealthBar/HealthBarView.h"
#include "core/Data/Difficult.h"
#include "core/Data/QuestType.h"
#include "core/Data/ResourceID.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/AtlasPath.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TipsKey.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Skill/SkillHelper.h"

namespace {

using Keys = LocalizeKeys;

// The constant text keys, with the number of format arguments their callers pass (0 unless listed).
void NameLocalizeKeys(ContentCheck& check) {
  // The list is kept by hand: a constant added to LocalizeKeys reaches this loop only when it gets
  // a row here. When a caller starts passing more or fewer arguments, the number in its row has to
  // change with it.
  const std::pair<std::string_view, int> keys[] = {
      {Keys::DUNGEON_TAB_TITLE, 0},
      {Keys::DUNGEON_ZOMBIE_TITLE, 0},
      {Keys::DUNGEON_ZOMBIE_DEFEATED, 2},
      {Keys::DUNGEON_LEGEND_TITLE, 0},
      {Keys::DUNGEON_LEGEND_DEFEATED, 2},
      {Keys::DUNGEON_BOSS_TITLE, 0},
      {Keys::DUNGEON_BOSS_DROP, 1},
      {Keys::EMPTY_TEXT, 0},
      {Keys::NO_ITEM_TEXT, 0},
      {Keys::NO_INTERNET, 0},
      {Keys::BATTLE_TAB_TITLE, 0},
      {Keys::DOUBLE_GOLD_TITLE, 0},
      {Keys::DOUBLE_GOLD_DESCRIPTION, 1},
      {Keys::DOUBLE_MONSTER_TITLE, 0},
      {Keys::RATE_US_TITLE, 0},
      {Keys::NO_THANKS_TEXT, 0},
      {Keys::RATE_US_TEXT, 0},
      {Keys::GACHA_SUMMON_1, 2},
      {Keys::GACHA_SUMMON_10, 2},
      {Keys::GACHA_SUMMON_SKILL_1, 0},
      {Keys::GACHA_SUMMON_SKILL_10, 0},
      {Keys::GACHA_RUNE_TAB, 0},
      {Keys::GACHA_SKILL_TAB, 0},
      {Keys::GACHA_TALENT_TAB, 0},
      {Keys::GACHA_HERO_TAB, 0},
      {Keys::TOTAL_BOOSTS_TITLE, 0},
      {Keys::BOOST_GROUP_ALL, 0},
      {Keys::BOOST_GROUP_RUNE, 0},
      {Keys::BOOST_GROUP_TALENT, 0},
      {Keys::BOOST_GROUP_EQUIPMENT, 0},
      {Keys::BOOST_GROUP_HERO, 0},
      {Keys::HERO_BOOST_TAB, 0},
      {Keys::PASSIVE_BOOST_TAB, 0},
      {Keys::GACHA_RATE_TITLE, 0},
      {Keys::UPGRADE_TAB_TITLE, 0},
      {Keys::EVOLVE_TAB_TITLE, 0},
      {Keys::UPGRADE_BUTTON, 0},
      {Keys::EVOLVE_AGE_BUTTON, 2},
      {Keys::EVOLVE_AGE_MONSTER_BUTTON, 2},
      {Keys::TRAVEL_TIME_LINE_BUTTON, 0},
      {Keys::EVOLVE_DESCRIPTION, 0},
      {Keys::TRAVEL_REQUIREMENT, 1},
      {Keys::TRAVEL_DESCRIPTION, 1},
      {Keys::TRAVEL_TO_TIMELINE, 1},
      {Keys::SHOP_TAB_TITLE, 0},
      {Keys::DAILY_TASK, 2},
      {Keys::ADS_FAIL, 0},
      {Keys::RECRUIT_ONE_TO_UNLOCK, 0},
      {Keys::CALL_SKILL_ADS, 0},
      {Keys::LOGIN_FAILED, 0},
      {Keys::LOGIN_GOOGLE_SUCCESS, 0},
      {Keys::LOGIN_APPLE_SUCCESS, 0},
      {Keys::LOGIN_GUEST_SUCCESS, 0},
      {Keys::LOGIN_SUCCESS, 0},
      {Keys::SAVE_SUCCESS, 0},
      {Keys::NOT_ENOUGHT_GEM, 0},
      {Keys::INPUT_GIFT_CODE, 0},
      {Keys::GIFT_CODE_ERROR, 0},
      {Keys::GIFT_CODE_USED, 0},
      {Keys::GIFT_CODE_EXPIRE, 0},
      {Keys::GIFT_CODE_NOT_FOUND, 0},
      {Keys::GIFT_CODE_SUCCESS, 0},
      {Keys::GIFT_CODE_REWARD_EMPTY, 0},
      {Keys::LEVEL, 1},
      {Keys::MAX_LEVEL, 0},
      {Keys::TIME_LINE, 1},
      {Keys::NEW_TIME_LINE, 0},
      {Keys::MONSTER_EVENT_TITLE, 0},
      {Keys::MONSTER_EVENT_DESCRIPTION, 0},
      {Keys::COMING_SOON, 0},
      {Keys::REWARD_TEXT, 0},
      {Keys::NOT_YET_UNLOCK, 0},
      {Keys::NOT_AVAILABLE_FEATURE, 0},
      {Keys::SPIN_WHEEL_BUTTON, 0},
      {Keys::GEM_COLLECT_TEXT, 0},
      {Keys::COIN_COLLECT_TEXT, 0},
      {Keys::TALENT_TOKEN_COLLECT_TEXT, 0},
      {Keys::ZOMBIE_KEY_COLLECT_TEXT, 0},
      {Keys::LEGEND_KEY_COLLECT_TEXT, 0},
      {Keys::EVENT_END_TEXT, 1},
      {Keys::PURCHASED_TEXT, 0},
      {Keys::REMAIN_DAY, 0},
      {Keys::NUMBER_WAVE_TEXT, 1},
      {Keys::FINAL_WAVE_TEXT, 0},
      {Keys::START_UNIT_DAMAGE, 0},
      {Keys::START_UNIT_HEALTH, 0},
      {Keys::END_IN_TEXT, 1},
      {Keys::EQUIPPED_TEXT, 0},
      {Keys::MISSON_TEXT, 0},
      {Keys::OFFLINE_24H_TITLE, 0},
      {Keys::OFFLINE_24H_CONTENT, 0},
      {Keys::OFFLINE_72H_TITLE, 0},
      {Keys::OFFLINE_72H_CONTENT, 0},
      {Keys::OFFLINE_168H_TITLE, 0},
      {Keys::OFFLINE_168H_CONTENT, 0},
      {Keys::LUCKY_SPIN_UNLOCK_TITLE, 0},
      {Keys::LUCKY_SPIN_UNLOCK_CONTENT, 0},
      {Keys::LUCKY_SPIN_TITLE, 0},
      {Keys::LUCKY_SPIN_CONTENT, 0},
      {Keys::SUCCESS, 0},
      {Keys::SUCCESS_CHANCE, 0},
      {Keys::TIME, 0},
      {Keys::SKIP, 0},
      {Keys::FAILED, 0},
      {Keys::MISSION_NEED_SELECT_HERO, 0},
      {Keys::MISSION_NOT_ENOUGH_HERO_AVAILABLE, 0},
      {Keys::DAY, 0},
      {Keys::CLAIM, 0},
      {Keys::CLAIMED, 0},
      {Keys::LOCKED, 0},
      {Keys::TOAST_DAY_LOCK, 0},
      {Keys::TOAST_RECEIVED, 0},
  };
  for (const auto& [key, arguments] : keys) check.Text(std::string(key), arguments, "LocalizeKeys");
  // The time-of-day reminders pick one of six variants.
  for (int variant = 1; variant <= 6; ++variant) {
    // The variant fills the pattern before the check sees it, so the key handed over is a finished
    // one. The 0 counts the arguments of the text found under that key, not those of the key
    // pattern.
    check.Text(TextFormat::Format(Keys::LOCAL_NOTIFICATION_TITLE, variant), 0, "LocalizeKeys (reminder variants)");
    check.Text(TextFormat::Format(Keys::LOCAL_NOTIFICATION_CONTENT, variant), 0, "LocalizeKeys (reminder variants)");
  }
}

// Key families built from enumeration names.
void NameEnumKeys(ContentCheck& check) {
  // Walking the enumeration's name table means a new member is checked without a change here, and
  // its content has to exist from then on.
  for (const auto& [id, name] : engine::EnumNames<ResourceID>::values) {
    const std::string where = "ResourceID::" + std::string(name);
    check.Text(Keys::GetResourceNameKey(id, 0), 0, where);
    check.Text(Keys::GetResourceDescriptionKey(id, 0), 0, where);
    // This second description key comes from the member name itself, beside the one that
    // LocalizeKeys builds.
    check.Text(StringExtensions::ToSnakeCase(name) + "_description", 0, where);
    // The numeric value of the member is part of both sprite keys: a member with value 3 needs
    // "Sprites/3" and the cell "[3]" of the resource atlas. Renumbering ResourceID therefore
    // changes which sprites are asked for.
    check.Sprite("Sprites/" + std::to_string(static_cast<int>(id)), where);
    check.Sprite(std::string(AtlasPath::RESOURCE_ATLAS) + "[" + std::to_string(static_cast<int>(id)) + "]", where);
  }
  // Covers each listed stat even if no table row uses it; the table pass names only the stats its
  // rows hold.
  for (const auto& [stat, name] : engine::EnumNames<StatType>::values)
    check.Text(Keys::GetEntityStatKey(stat), 0, "StatType::" + std::string(name));
  // The test against SpawnUnit3 relies on the order of the enumeration. Members up to and
  // including SpawnUnit3 count as spawn quests with 3 arguments, UnlockUnit2, UnlockUnit3 and
  // DefeatAge take 1, and what remains takes 2. A new member takes its count from where it stands,
  // so one with other needs must get its own case.
  for (const auto& [type, name] : engine::EnumNames<QuestType>::values) {
    // None comes first out of the way, since it would otherwise pass the range test below and ask
    // for a text with 3 arguments.
    if (type == QuestType::None) continue;
    // Spawn quests show the unit, progress and required; the event's unlock and age quests one value.
    int arguments = type <= QuestType::SpawnUnit3 ? 3
                    : type == QuestType::UnlockUnit2 || type == QuestType::UnlockUnit3 || type == QuestType::DefeatAge
                        ? 1
                        : 2;
    check.Text(StringExtensions::ToSnakeCase(name), arguments, "QuestType::" + std::string(name));
  }
  // Rarity texts are also named by the equipment and rune rows; this loop adds the rarities that
  // no row uses.
  for (const auto& [rarity, name] : engine::EnumNames<Rarity>::values)
    check.Text(StringExtensions::ToSnakeCase(name), 0, "Rarity::" + std::string(name));
  for (const auto& [difficult, name] : engine::EnumNames<Difficult>::values)
    check.Text(StringExtensions::ToSnakeCase(name), 0, "Difficult::" + std::string(name));
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values) {
    const std::string where = "SkillType::" + std::string(name);
    // The lowercase form of the skill fills the four text patterns below, while the icon name
    // comes from SkillHelper and the numeric value.
    const std::string lower = GameExtensions::ToLowercaseFormat(type);
    // Freeze and Meteor describe two values, the others one; the upgrade form adds each value's rise.
    const int values = type == SkillType::Freeze || type == SkillType::Meteor ? 2 : 1;
    check.Text(TextFormat::Format(Keys::GACHA_SKILL_NAME, lower), 0, where);
    check.Text(TextFormat::Format(Keys::GACHA_SKILL_DESCRIPTION, lower), 0, where);
    check.Text(TextFormat::Format(Keys::GACHA_SKILL_STAT_DESCRIPTION, lower), values, where);
    // An upgrade text shows each value and its rise, hence twice the count: Freeze has 2 values
    // and needs 4 arguments, a skill with 1 value needs 2.
    check.Text(TextFormat::Format(Keys::GACHA_SKILL_STAT_UPGRADE_DESCRIPTION, lower), 2 * values, where);
    check.Sprite(
        std::string(SkillHelper::SkillIconAtlas) + "[" + SkillHelper::GetSkillIconName(static_cast<int>(type)) + "]",
        where);
  }
}

// Single constants are listed one by one and have to be added by hand, while the collections (hit
// sounds, tip pools, scene names) are walked whole and follow their own definition.
void NameConstantTables(ContentCheck& check) {
  for (std::string_view key :
       {SoundName::BUTTON_CLICK, SoundName::BASE_COLLAPSE, SoundName::UPGRADE, SoundName::COLLECT,
        SoundName::START_BATTLE, SoundName::PHASE_1, SoundName::PHASE_2, SoundName::LUCKY_WHEEL_COMPLETE,
        SoundName::FREEZE_SKILL_SOUND, SoundName::METEOR_SKILL_SOUND, SoundName::MORALE_SKILL_SOUND,
        SoundName::PUSH_SKILL_SOUND, SoundName::SHOCK_SKILL_SOUND, SoundName::BUFF_SKILL_SOUND})
    check.Sound(std::string(key), "SoundName");
  for (std::string_view key : SoundName::UNIT_HIT_SOUND) check.Sound(std::string(key), "SoundName::UNIT_HIT_SOUND");
  for (std::string_view key : SoundName::BASE_HIT_SOUND) check.Sound(std::string(key), "SoundName::BASE_HIT_SOUND");
  // The atlases are named as whole assets here; their cells are separate sprite keys, such as the
  // buttons just below and the resource icons in NameEnumKeys.
  check.Atlas(std::string(AtlasPath::BUTTON_ATLAS), "AtlasPath");
  check.Atlas(std::string(AtlasPath::RESOURCE_ATLAS), "AtlasPath");
  // ButtonName holds bare cell names, so each is joined to the button atlas: a name N becomes the
  // atlas key followed by "[N]".
  for (std::string_view button : {ButtonName::YELLOW_BUTTON, ButtonName::BLUE_BUTTON, ButtonName::GREY_BUTTON,
                                  ButtonName::BLACK_BUTTON, ButtonName::GREEN_BUTTON})
    check.Sprite(std::string(AtlasPath::BUTTON_ATLAS) + "[" + std::string(button) + "]", "ButtonName");
  // Tips take no format arguments, whether they are listed singly here or drawn from the two pools
  // that follow.
  for (std::string_view key :
       {TipsKey::FIRST_LOSE, TipsKey::SECOND_LOSE, TipsKey::THIRD_LOSE, TipsKey::FIRST_WIN, TipsKey::SECOND_WIN,
        TipsKey::THIRD_WIN, TipsKey::TIP_QUEST_5_BATTLE, TipsKey::TIP_SHOP_7_BATTLE})
    check.Text(std::string(key), 0, "TipsKey");
  for (std::string_view key : TipsKey::TIP_POOL_LOSE) check.Text(std::string(key), 0, "TipsKey::TIP_POOL_LOSE");
  for (std::string_view key : TipsKey::TIP_POOL_WIN) check.Text(std::string(key), 0, "TipsKey::TIP_POOL_WIN");
  for (std::string_view name : SceneName::All) check.Screen(std::string(name), "SceneName");
}

// Keys the screens and the battle name as literals.
void NameScreenKeys(ContentCheck& check) {
  // These strings repeat literals used elsewhere, so nothing ties the two places together at
  // compile time. Renaming a key at its place of use means renaming it here too, or the check goes
  // on looking up the old one.
  for (const char* key : {"battle_start", "confirm", "cancel", "notification", "save_failed", "load_success",
                          "load_failed", "save_data_desc", "load_data_desc", "connect_google", "connect_apple",
                          "connected", "copied", "first_battle_tip"})
    check.Text(key, 0, "screen texts");
  check.Sprite("Sprites/NewTimeline", "evolution page");
  check.Sprite("Sprites/sprite-ui-monster-event-icon", "event evolution page");
  // The empty icon has a constant of its own and is not built from a SkillType value, so it is
  // named apart from the skill icons in NameEnumKeys.
  check.Sprite(std::string(SkillHelper::SkillIconAtlas) + "[" + std::string(SkillHelper::EmptySkillIconName) + "]",
               "SkillHelper::EmptySkillIconName");
  // These three card cells are fixed names; the cards that depend on a rune's rarity are named
  // from the rune table in NameCollections.
  for (const char* name : {"Rune_Gacha_1", "Rune_Gacha_3", "Rune_Gacha_10"})
    check.Sprite(std::string(RuneHelper::RuneCardAtlas) + "[" + name + "]", "RuneHelper::GetRuneRandomByQuantity");
  // The explicit std::string is needed for the joining: two plain character pointers cannot be
  // added. The closing bracket completes the cell key, as in
  // "sprite_talent_node_atlas[sprite-ui-lock-line]".
  for (const char* name : {"sprite-ui-lock-node-box", "sprite-ui-unlock-node-box", "sprite-ui-max-node-box",
                           "sprite-ui-active-line", "sprite-ui-lock-line"})
    check.Sprite(std::string("sprite_talent_node_atlas[") + name + "]", "talent page");
  // Figures keyed by name rather than by number. The figures of units, bases and projectiles use
  // their numeric ids as keys and come from the tables.
  for (const char* key : {"vfx_blood_impact", "vfx_blood_explosion", "vfx_crit", "vfx_block", "vfx_coin", "vfx_food",
                          "prefab-vfx-effect-freeze", "prefab-vfx-effect-shock", "prefab-vfx-effect-stun",
                          "prefab-spine-freeze-skill", "prefab-spine-meteor-skill", "prefab-spine-morale-skill",
                          "drop_gold_item", "drop_monster_coin", "drop_food_item"})
    check.Figure(key, "battle pool keys");
  // This key and the toast templates are taken from the classes that define them, so a change
  // there carries over without an edit here.
  check.Figure(HealthBarView::PoolKey, "HealthBarView::PoolKey");
  for (const auto& [type, name] : engine::EnumNames<ToastVisualType>::values)
    check.Figure(ToastManager::TemplateKey(type), "ToastVisualType::" + std::string(name));
}

}  // namespace

// The helpers can run in any order, since none reads what another has handed over. A key may reach
// the check more than once under different labels: a rarity text, for example, is named here and
// again by table rows.
void GameContentKeys::NameFixedKeys(ContentCheck& check) {
  NameLocalizeKeys(check);
  NameEnumKeys(check);
  NameConstantTables(check);
  NameScreenKeys(check);
}
