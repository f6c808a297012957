/*
 * Walks the loaded design tables row by row, builds from each row the text, sprite, sound and
 * figure keys that its ids stand for, and hands them to a ContentCheck. NameTableKeys runs five
 * groups: ages, dungeons, fighters, collections, and missions with the shop. The groups share
 * small helpers, with Row writing the label that leads back to a table row and NameUnit covering
 * what a unit needs. The tables are only read, but their pointers are dereferenced directly, so
 * they must be loaded before the call.
 */
#include "battle/ContentCheck/GameContentKeys.h"

#include <string>

#include "battle/Skill/BaseSkillStrategy/DecoySkill/DecoySkillStrategy.h"
#include "core/Data/Difficult.h"
#include "core/Data/QuestType.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "rules/Rune/RuneHelper.h"

namespace {

// "GameData.TimelineConfig items[4].iconId"
std::string Row(const char* table, std::size_t index, const char* field = "") {
  // The index is the zero-based position in items, not an id from the row. Callers may pass a
  // field that ends in an open bracket, such as ".modeData[", and append the inner index and
  // closing bracket themselves.
  return std::string(table) + " items[" + std::to_string(index) + "]" + field;
}

std::string Snake(std::string_view memberName) { return StringExtensions::ToSnakeCase(memberName); }

// What a unit of a line-up, a schedule or the hero pool names: its text, icon, figure and projectile.
void NameUnit(ContentCheck& check, const UnitStatConfig& units, int unitId, const std::string& where) {
  // The name is built from the unit id alone, so it is checked before the row lookup and also for
  // a unit that has no row.
  check.Text(TextFormat::Format(LocalizeKeys::UNIT_NAME, unitId), 0, where);
  const UnitStatData* row = units.GetUnitStatData(unitId);
  if (!row) return;  // the table validation reports units without a row
  // Figures are keyed by the plain decimal number: a visualId of 40 asks for the figure "40". The
  // key follows visualId and not the unit id, so several units may share one figure.
  check.Figure(std::to_string(row->visualId), where);
  // A projectileId of 0 means the unit has no projectile; without the test, a figure "0" would be
  // asked for.
  if (row->projectileId != 0) check.Figure(std::to_string(row->projectileId), where);
}

// A line-up shown on the screens: the unit icons; the player's units also announce themselves when sent.
void NameLineUp(ContentCheck& check, const UnitStatConfig& units, const DetailAge& side, bool player,
                const std::string& where) {
  // The two arrays run in parallel, so slots[k] must label ids[k]. For k = 1 a label ending in
  // ".playerUnit" becomes ".playerUnit.secondUnit".
  const char* slots[] = {".firstUnit", ".secondUnit", ".thirdUnit"};
  int ids[] = {side.firstUnit, side.secondUnit, side.thirdUnit};
  for (int k = 0; k < 3; ++k) {
    std::string at = where + slots[k];
    NameUnit(check, units, ids[k], at);
    // NameUnit does not hand back the row, so it is looked up again; a unit without one has no
    // visualId from which to build an icon key.
    if (const UnitStatData* row = units.GetUnitStatData(ids[k]))
      check.Sprite("sprite_unit_icon_atlas[" + std::to_string(row->visualId) + "]", at);
    // The sound follows the unit id while the icon follows visualId: unit 12 drawn as 40 needs
    // "sfx_12" and the icon cell "[40]".
    if (player) check.Sound("sfx_" + std::to_string(ids[k]), at);
  }
  // The base belongs to the side as a whole, so it is named once, after the three slots.
  check.Figure(std::to_string(side.baseId), where + ".baseId");
}

// An age of the campaign or the event; `background` is the key of its battle background.
void NameAge(ContentCheck& check, const UnitStatConfig& units, const AgeData& age, const std::string& background,
             const std::string& where) {
  // The name, range and description of an age all take its iconId, as the icon does, so two ages
  // with the same iconId share their texts as well.
  for (std::string_view pattern : {LocalizeKeys::AGE_NAME, LocalizeKeys::AGE_RANGE, LocalizeKeys::AGE_DESCRIPTION})
    check.Text(TextFormat::Format(pattern, age.iconId), 0, where + ".iconId");
  check.Sprite("sprite_age_icon_atlas[" + std::to_string(age.iconId) + "]", where + ".iconId");
  // The caller supplies this key because the campaign takes it from bgId and the event from ageId.
  check.Sprite(background, where + ".bgId");
  check.Sound(age.ambienceId, where + ".ambienceId");
  // Only the player's side passes true, which adds the "sfx_" sounds; the enemy side needs icons
  // and figures but no such sound.
  NameLineUp(check, units, age.playerUnit, true, where + ".playerUnit");
  NameLineUp(check, units, age.enemyUnit, false, where + ".enemyUnit");
}

void NameAges(ContentCheck& check, const ConfigDataManager& configs) {
  const UnitStatConfig& units = *configs.GetUnitStatConfig();
  const auto& campaign = configs.GetTimelineConfig()->items;
  for (std::size_t i = 0; i < campaign.size(); ++i)
    NameAge(check, units, campaign[i], std::to_string(campaign[i].bgId), Row(TimelineConfig::AssetKey, i));
  // The event's backgrounds are named by the age id.
  const auto& event = configs.GetMonsterTimelineConfig()->items;
  for (std::size_t i = 0; i < event.size(); ++i) {
    const std::string where = Row(MonsterTimelineConfig::AssetKey, i);
    // With an ageId of 7, the background key is "7" and the hub icon below is
    // "sprite_age_icon_atlas[7]". NameAge still names the icon by iconId, so an event age can need
    // two cells of the same atlas.
    NameAge(check, units, event[i], std::to_string(event[i].ageId), where);
    // The event hub shows the event age's icon by its age id.
    check.Sprite("sprite_age_icon_atlas[" + std::to_string(event[i].ageId) + "]", where + ".ageId");
  }
}

void NameDungeons(ContentCheck& check, const ConfigDataManager& configs) {
  const UnitStatConfig& units = *configs.GetUnitStatConfig();
  const auto& modes = configs.GetDungeonConfig()->items;
  for (std::size_t m = 0; m < modes.size(); ++m) {
    std::string where = Row(DungeonConfig::AssetKey, m, ".dungeonModeId");
    // The mode's sound key is its id in digits, without a prefix, unlike the "sfx_" sounds of
    // units.
    check.Sound(std::to_string(modes[m].dungeonModeId), where);
    for (std::size_t s = 0; s < modes[m].modeData.size(); ++s) {
      const DungeonAgeData& stage = modes[m].modeData[s];
      // For mode 1 and stage 12 the label ends in "items[1].modeData[12]"; the fields are appended
      // at each call.
      std::string at = Row(DungeonConfig::AssetKey, m, ".modeData[") + std::to_string(s) + "]";
      check.Sprite(std::to_string(stage.bgId), at + ".bgId");
      check.Figure(std::to_string(stage.baseId), at + ".baseId");
      // Only the player's units are taken from a stage; units in the spawn schedules are covered
      // by NameSchedule. No unit icon is asked for here, which is why NameLineUp is not used.
      for (int unitId : {stage.playerUnit.firstUnit, stage.playerUnit.secondUnit, stage.playerUnit.thirdUnit}) {
        NameUnit(check, units, unitId, at + ".playerUnit");
        check.Sound("sfx_" + std::to_string(unitId), at + ".playerUnit");
      }
    }
  }
  // The Legend dungeon (row 1) groups its stages in chapters of ten.
  if (modes.size() < 2) return;
  // Rounds up so that a part-filled last chapter counts: 25 stages give 34 / 10 = 3 chapters, 20
  // give 29 / 10 = 2, and none give 0, so the loop does not run. The row must exist before this
  // read, hence the size test above it.
  const int chapters = (static_cast<int>(modes[1].modeData.size()) + 9) / 10;
  // Chapters count from 1 in the keys, unlike the zero-based row indices in the labels.
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    std::string where = Row(DungeonConfig::AssetKey, 1, ".modeData (chapter ") + std::to_string(chapter) + ")";
    check.Text(TextFormat::Format(LocalizeKeys::DUNGEON_LEGEND_CHAPTER_NAME, chapter), 0, where);
    check.Text(TextFormat::Format(LocalizeKeys::DUNGEON_LEGEND_CHAPTER_DESCRIPTION, chapter), 0, where);
    check.Sprite("sprite_legend_icon_atlas[legend_chapter_" + std::to_string(chapter) + "_icon]", where);
  }
}

void NameSchedule(ContentCheck& check, const UnitStatConfig& units, const SpawnScheduleTable& table,
                  const char* assetKey) {
  // An element with unitId 0 names no unit and is skipped. Element 0 of row 2 is labelled
  // "items[2].SpawnElements[0].unitId" after the asset key, which the caller passes because the
  // four schedules share this code.
  for (std::size_t i = 0; i < table.items.size(); ++i)
    for (std::size_t e = 0; e < table.items[i].SpawnElements.size(); ++e)
      if (int unitId = table.items[i].SpawnElements[e].unitId; unitId != 0)
        NameUnit(check, units, unitId, Row(assetKey, i, ".SpawnElements[") + std::to_string(e) + "].unitId");
}

void NameFighters(ContentCheck& check, const ConfigDataManager& configs) {
  const UnitStatConfig& units = *configs.GetUnitStatConfig();
  NameSchedule(check, units, *configs.GetSpawnConfig(), SpawnConfig::AssetKey);
  NameSchedule(check, units, *configs.GetZombieSpawnConfig(), ZombieSpawnConfig::AssetKey);
  NameSchedule(check, units, *configs.GetLegendSpawnConfig(), LegendSpawnConfig::AssetKey);
  NameSchedule(check, units, *configs.GetMonsterSpawnConfig(), MonsterSpawnConfig::AssetKey);
  const auto& bosses = configs.GetBossDataConfig()->items;
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    // A boss is also a unit: bossId fills the boss name pattern and then goes through NameUnit,
    // which adds the unit name, figure and projectile of its row.
    std::string where = Row(BossDataConfig::AssetKey, i, ".bossId");
    check.Text(TextFormat::Format(LocalizeKeys::BOSS_NAME, bosses[i].bossId), 0, where);
    NameUnit(check, units, bosses[i].bossId, where);
    // These projectiles belong to the boss row and come on top of the one in its unit row.
    for (const ProjectileBossData& shot : bosses[i].projectileBossData)
      check.Figure(std::to_string(shot.projectileId), Row(BossDataConfig::AssetKey, i, ".projectileBossData"));
  }
  const auto& heroes = configs.GetHeroDataConfig()->items;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    std::string where = Row(HeroDataConfig::AssetKey, i, ".unitId");
    // The id is the tail of three keys: hero 7 needs the cells "sprite_ui_hero_7" and
    // "sprite_ui_hero_spawn_7" and the figure "spine_ui_hero_7".
    std::string id = std::to_string(heroes[i].unitId);
    NameUnit(check, units, heroes[i].unitId, where);
    check.Sprite("sprite_hero_icon_atlas[sprite_ui_hero_" + id + "]", where);
    check.Sprite("sprite_hero_icon_atlas[sprite_ui_hero_spawn_" + id + "]", where);
    check.Figure("spine_ui_hero_" + id, where);
  }
  // Every fighting object of the unit table is drawn by its figure, those no line-up names too (the decoy, the
  // units a boss summons).
  for (std::size_t i = 0; i < units.items.size(); ++i) {
    // Units already named by a line-up or schedule are handed over again here, this time labelled
    // with their own row in the unit table.
    check.Figure(std::to_string(units.items[i].visualId), Row(UnitStatConfig::AssetKey, i, ".visualId"));
    if (units.items[i].projectileId != 0)
      check.Figure(std::to_string(units.items[i].projectileId), Row(UnitStatConfig::AssetKey, i, ".projectileId"));
  }
  // Without a table row the loop above cannot reach the decoy, so its figure is asked for under
  // the unit id itself. With a row, its visualId has already been named.
  if (!units.GetUnitStatData(DecoySkillStrategy::DECOY_UNIT_ID))
    check.Figure(std::to_string(DecoySkillStrategy::DECOY_UNIT_ID), "DecoySkillStrategy::DECOY_UNIT_ID");
}

void NameStat(ContentCheck& check, StatType stat, const std::string& where) {
  check.Text(LocalizeKeys::GetEntityStatKey(stat), 0, where);
}

void NameRarity(ContentCheck& check, Rarity rarity, const std::string& where) {
  check.Text(Snake(engine::EnumToString(rarity)), 0, where);
}

void NameCollections(ContentCheck& check, const ConfigDataManager& configs) {
  const EquipmentDataConfig& equipment = *configs.GetEquipmentDataConfig();
  for (std::size_t i = 0; i < equipment.items.size(); ++i) {
    const EqmInfo& item = equipment.items[i];
    std::string where = Row(EquipmentDataConfig::AssetKey, i, ".id");
    check.Text(TextFormat::Format(LocalizeKeys::GACHA_EQM_NAME, item.id), 0, where);
    // Three cells of one atlas share the prefix "sprite_ui_eqm_": one by item id, such as
    // "sprite_ui_eqm_5", one by rarity and one by equipment type, the last two in snake case.
    check.Sprite("sprite_eqm_icon_atlas[sprite_ui_eqm_" + std::to_string(item.id) + "]", where);
    check.Sprite("sprite_eqm_icon_atlas[sprite_ui_eqm_" + Snake(engine::EnumToString(item.rarity)) + "]", where);
    check.Sprite("sprite_eqm_icon_atlas[sprite_ui_eqm_" + Snake(engine::EnumToString(item.eqmType)) + "]", where);
    NameRarity(check, item.rarity, where);
  }
  // The option list stands beside items in the same table, so Row cannot label it and the text is
  // put together here; the rune options below do the same.
  for (std::size_t i = 0; i < equipment.eqmOptList.size(); ++i)
    NameStat(check, equipment.eqmOptList[i].statType,
             std::string(EquipmentDataConfig::AssetKey) + " eqmOptList[" + std::to_string(i) + "].statType");
  const RuneDataConfig& runes = *configs.GetRuneConfig();
  for (std::size_t i = 0; i < runes.items.size(); ++i) {
    const RuneInfo& rune = runes.items[i];
    std::string where = Row(RuneDataConfig::AssetKey, i, ".id");
    check.Text(TextFormat::Format(LocalizeKeys::GACHA_RUNE_NAME, rune.id), 0, where);
    check.Text(TextFormat::Format(LocalizeKeys::GACHA_RUNE_DESCRIPTION, rune.id), 0, where);
    check.Sprite(std::string(RuneHelper::RuneIconAtlas) + "[sprite_ui_rune_" + std::to_string(rune.id) + "]", where);
    // Card cells use the rarity's member name exactly as spelled in the enumeration, plain and
    // with "_Random", whereas the rarity text uses the snake-case form. Renaming a member changes
    // both kinds of key.
    check.Sprite(std::string(RuneHelper::RuneCardAtlas) + "[" + engine::EnumToString(rune.rarity) + "]", where);
    check.Sprite(std::string(RuneHelper::RuneCardAtlas) + "[" + engine::EnumToString(rune.rarity) + "_Random]", where);
    NameRarity(check, rune.rarity, where);
  }
  for (std::size_t i = 0; i < runes.OptList.size(); ++i)
    NameStat(check, runes.OptList[i].stat,
             std::string(RuneDataConfig::AssetKey) + " OptList[" + std::to_string(i) + "].stat");
  const auto& talents = configs.GetTalentDataConfig()->items;
  for (std::size_t i = 0; i < talents.size(); ++i) {
    std::string where = Row(TalentDataConfig::AssetKey, i, ".statType");
    // The member name serves two spellings: snake case inside the text key, unchanged inside the
    // icon cell.
    std::string member = engine::EnumToString(talents[i].statType);
    check.Text(TextFormat::Format(LocalizeKeys::GACHA_TALENT_NODE_NAME, Snake(member)), 0, where);
    check.Sprite("sprite_talent_icon_atlas[" + member + "]", where);
    NameStat(check, talents[i].statType, where);
  }
}

void NameMissionsAndShop(ContentCheck& check, const ConfigDataManager& configs) {
  const auto& missions = configs.GetMissionConfig()->items;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    // One row can hold several names, and each nameId needs both a name and a description. The
    // label gives the row but not the position within this list.
    for (const MissionNameData& name : missions[i].missionsNameData) {
      std::string where = Row(MissionConfig::AssetKey, i, ".missionsNameData.nameId");
      check.Text(TextFormat::Format(LocalizeKeys::MISSON_NAME, name.nameId), 0, where);
      check.Text(TextFormat::Format(LocalizeKeys::MISSION_DESCRIPTION, name.nameId), 0, where);
    }
    for (const MissionInfo& info : missions[i].missionInfos)
      check.Text(Snake(engine::EnumToString(info.difficult)), 0,
                 Row(MissionConfig::AssetKey, i, ".missionInfos.difficult"));
  }
  const auto& packs = configs.GetShopConfig()->items;
  // A pack with id 3 asks for "Atlas/iap_pack_icon[3]"; the id counts here, not the row's
  // position.
  for (std::size_t i = 0; i < packs.size(); ++i)
    check.Sprite("Atlas/iap_pack_icon[" + std::to_string(packs[i].id) + "]", Row(ShopConfig::AssetKey, i, ".id"));
}

}  // namespace

// The groups do not depend on one another's results, so a new table needs only its own helper and
// a call here.
void GameContentKeys::NameTableKeys(ContentCheck& check, const ConfigDataManager& configs) {
  NameAges(check, configs);
  NameDungeons(check, configs);
  NameFighters(check, configs);
  NameCollections(check, configs);
  NameMissionsAndShop(check, configs);
}
