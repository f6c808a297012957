"""The content that follows from the design tables: the English string table, the sound table and the sprite
catalogue. Everything here is derived from the tables as written, so an edited table and its texts, sounds and
sprites stay together when the generator runs again.
"""
import math

import content_names as names
import content_texts as texts

STAT_NAMES = list(texts.STATS)  # snake-case StatType names, by value
RARITY_NAMES = list(texts.RARITIES)  # snake-case Rarity names, by value
DIFFICULTY_NAMES = list(texts.DIFFICULTIES)  # snake-case Difficult names, by value
STAT_MEMBERS = ["Hp", "Damage", "AtkSpeed", "AtkRange", "MoveSpeed", "MeleeAtkRange", "BonusFoodProduction",
                "BonusBaseHp", "BonusCoinGained", "CompensateRange", "BonusMonsterCoinGained",
                "BonusMonsterFoodGained", "AdBoost", "ExtraCoinDrop", "ExtraFoodDrop", "CriticalChance",
                "CriticalDamage", "BlockChance", "BattleReset", "SkipZombie", "SkipBoss", "SkipTimeline", "LifeSteal"]
RARITY_MEMBERS = ["Grey", "Blue", "Purple", "Gold"]
EQM_TYPES = ["weapon", "armor", "helmet", "necklace", "ring"]
SKILLS = ["freeze", "meteor", "morale", "buff", "decoy", "recover", "push", "shock"]
RESOURCE_IDS = list(range(2100001, 2100013))
BUTTONS = ["sprite-ui-btn-yellow", "sprite-ui-btn-blue", "sprite-ui-btn-grey", "sprite-ui-btn-black",
           "sprite-ui-btn-green"]
LEGEND_MODE, STAGES_PER_CHAPTER = 4102, 10

# Sounds the code names (SoundName): id, kind, seconds, volume.
FIXED_SOUNDS = [
    ("Click_Sound", "SoundEffect", 0.2, 1.0), ("Base_Collapse", "SoundEffect", 2.0, 1.0),
    ("Buy_Upgrade_Finish_Quest", "SoundEffect", 1.0, 1.0), ("Coin_Collect", "SoundEffect", 0.4, 1.0),
    ("Start_Battle_Sound", "SoundEffect", 1.5, 1.0), ("phase_1", "Music", 60.0, 0.6), ("phase_2", "Music", 60.0, 0.6),
    ("lucky_wheel_complete", "SoundEffect", 1.5, 1.0), ("freeze_skill", "SoundEffect", 1.2, 1.0),
    ("meteor_skill", "SoundEffect", 1.5, 1.0), ("morale_skill", "SoundEffect", 1.2, 1.0),
    ("push_skill", "SoundEffect", 1.0, 1.0), ("shock_skill", "SoundEffect", 1.2, 1.0),
    ("buff_skill", "SoundEffect", 1.2, 1.0),
] + [("Hit_%d" % n, "SoundEffect", 0.3, 1.0) for n in range(1, 6)] + [
    ("Base_Hit_%d" % n, "SoundEffect", 0.4, 1.0) for n in range(1, 3)]


def line_up(detail):
    return [detail["firstUnit"], detail["secondUnit"], detail["thirdUnit"]]


class Namer:
    """Unit names by id; a second name for one unit or a name used twice in one age is a fault of the tables."""

    def __init__(self):
        self.units = {}

    def age(self, where, named):
        taken = [name for _, name in named]
        if len(set(taken)) != len(taken):
            raise SystemExit("two units of %s share a name: %s" % (where, taken))
        for unit_id, name in named:
            if self.units.setdefault(unit_id, name) != name:
                raise SystemExit("unit %d is named %r and %r" % (unit_id, self.units[unit_id], name))


def campaign_ages(tables):
    """(timeline, stage index, age row) of every campaign age, in timeline order."""
    rows = {row["ageId"]: row for row in tables["GameData.TimelineConfig"]["items"]}
    for scale in tables["GameData.TimelineConfig"]["TimelineScaleData"]:
        ids = [scale["ageBaseId%d" % k] for k in range(1, 7) if scale["ageBaseId%d" % k]]
        for age_id in ids:
            row = rows[age_id]
            yield scale["timeline"], row["age"] - 1, row


def dungeon_roles(schedule):
    """The distinct unit ids of a dungeon stage's schedule in order of first appearance: its roles."""
    seen = []
    for element in schedule["SpawnElements"]:
        if element["unitId"] and element["unitId"] not in seen:
            seen.append(element["unitId"])
    return seen


def strings(tables, boss_summons, decoy_id):
    out = texts.fixed_texts()
    namer = Namer()
    for timeline, stage, row in campaign_ages(tables):
        word, army, start, end = names.ERAS[timeline - 1]
        words = names.ARMIES[army]
        age_name = names.STAGES[stage].format(word)
        player = [word + " " + words["player"][role][stage] for role in range(3)]
        enemy = [word + " " + words["enemy"][role][stage] for role in range(3)]
        namer.age(age_name, list(zip(line_up(row["playerUnit"]) + line_up(row["enemyUnit"]), player + enemy)))
        span = (end - start) / 4
        out["age_name_%d" % row["iconId"]] = age_name
        out["age_range_%d" % row["iconId"]] = "%s – %s" % (names.year(round(start + span * stage)),
                                                           names.year(round(start + span * (stage + 1))))
        troops = [names.plural(words["player"][role][stage]).lower() for role in range(3)]
        out["age_description_%d" % row["iconId"]] = "Lead your %s, %s and %s through the %s." % (
            troops[0], troops[1], troops[2], age_name)
    for row in tables["GameData.MonsterTimelineConfig"]["items"]:
        word = names.EVENT_AGES[row["age"] - 1]
        named = [(uid, word + " " + noun) for uid, noun in zip(line_up(row["playerUnit"]), names.EVENT_ARMY["player"])]
        named += [(uid, word + " " + noun) for uid, noun in zip(line_up(row["enemyUnit"]), names.EVENT_ARMY["enemy"])]
        namer.age("event age %d" % row["age"], named)
        out["age_name_%d" % row["iconId"]] = "Age of the %ss" % word
        out["age_range_%d" % row["iconId"]] = "Monster event, age %d" % row["age"]
        out["age_description_%d" % row["iconId"]] = names.EVENT_DESCRIPTIONS[row["age"] - 1]
    for key, words in (("GameData.ZombieSpawnConfig", names.ZOMBIES), ("GameData.LegendSpawnConfig", names.LEGENDS)):
        for schedule in tables[key]["items"]:
            roles = dungeon_roles(schedule)
            if len(roles) > len(words):
                raise SystemExit("%s stage %d has more kinds of unit than names" % (key, schedule["age"]))
            namer.age("%s stage %d" % (key, schedule["age"]), list(zip(roles, words)))
    bosses = []
    for row in tables["GameData.BossDataConfig"]["items"]:
        if row["bossId"] not in bosses:
            bosses.append(row["bossId"])
    for boss_id, (boss, summon) in zip(bosses, names.BOSSES):
        namer.age("boss %d" % boss_id, [(boss_id, boss), (boss_summons[boss_id], summon)])
        out["boss_name_%d" % boss_id] = boss
    heroes = [row["unitId"] for row in tables["GameData.HeroDataConfig"]["items"]]
    namer.age("the heroes", list(zip(heroes, names.HEROES)) + [(decoy_id, names.DECOY)])
    for unit_id, name in sorted(namer.units.items()):
        out["unit_name_%d" % unit_id] = name
    out.update(gear_texts(tables))
    out.update(mission_and_dungeon_texts(tables))
    return out


def gear_texts(tables):
    out = {}
    per_kind = {}
    for item in tables["GameData.EquipmentDataConfig"]["items"]:
        slot = per_kind.setdefault((item["rarity"], item["eqmType"]), [])
        slot.append(item["id"])
        word = names.EQM_KINDS[item["eqmType"] - 1][len(slot) - 1]
        out["gacha_eqm_name_%d" % item["id"]] = names.EQM_RARITY[item["rarity"]] + " " + word
    runes = tables["GameData.RuneDataConfig"]
    stat_of = {opt["id"]: opt["stat"] for opt in runes["OptList"]}
    for item in runes["items"]:
        stats = [STAT_NAMES[stat_of[o]] for o in item["opts"]]
        out["gacha_rune_name_%d" % item["id"]] = "%s Rune of %s" % (names.RUNE_RARITY[item["rarity"]],
                                                                   names.RUNE_STATS[stats[0]])
        raised = " and ".join(texts.STATS[s].lower() for s in stats)
        out["gacha_rune_description_%d" % item["id"]] = "Raises the %s of your army." % raised
    for item in tables["GameData.TalentDataConfig"]["items"]:
        stat = STAT_NAMES[item["statType"]]
        out["gacha_talent_" + stat] = names.TALENTS[stat]
    for kind in ("gacha_eqm_name_", "gacha_rune_name_"):
        taken = [v for k, v in out.items() if k.startswith(kind)]
        if len(set(taken)) != len(taken):
            raise SystemExit("two items share a name among " + kind)
    return out


def mission_and_dungeon_texts(tables):
    out = {}
    for entry in tables["GameData.MissionConfig"]["items"][0]["missionsNameData"]:
        name, description = names.MISSIONS[entry["nameId"] - 1]
        out["mission_name_%d" % entry["nameId"]] = name
        out["mission_description_%d" % entry["nameId"]] = description
    for chapter in range(1, legend_chapters(tables) + 1):
        name, description = names.LEGEND_CHAPTERS[chapter - 1]
        out["legend_chapter_%d_name" % chapter] = name
        out["legend_chapter_%d_description" % chapter] = description
    return out


def legend_chapters(tables):
    for mode in tables["GameData.DungeonConfig"]["items"]:
        if mode["dungeonModeId"] == LEGEND_MODE:
            return math.ceil(len(mode["modeData"]) / STAGES_PER_CHAPTER)
    return 0


def age_rows(tables):
    return tables["GameData.TimelineConfig"]["items"] + tables["GameData.MonsterTimelineConfig"]["items"]


def sounds(tables):
    rows = [(sid, kind, length, volume) for sid, kind, length, volume in FIXED_SOUNDS]
    ambience = []
    for row in age_rows(tables):
        if row["ambienceId"] not in ambience:
            ambience.append(row["ambienceId"])
    rows += [(sid, "Music", 60.0, 0.5) for sid in ambience]
    rows += [(str(mode["dungeonModeId"]), "Music", 60.0, 0.6) for mode in tables["GameData.DungeonConfig"]["items"]]
    # Every unit the player sends from a button announces itself.
    for row in age_rows(tables):
        rows += [("sfx_%d" % uid, "SoundEffect", 0.6, 0.8) for uid in line_up(row["playerUnit"])]
    return {"sounds": [{"id": sid, "clip": sid, "length": length, "type": kind, "volume": volume,
                        "playAndLoopOnStart": False} for sid, kind, length, volume in rows]}


def sprites(tables):
    singles = ["Sprites/%d" % rid for rid in RESOURCE_IDS] + ["Sprites/NewTimeline",
                                                               "Sprites/sprite-ui-monster-event-icon"]
    # Battle backgrounds by bgId; the event's battle loads its background by the age id.
    backgrounds = [str(row["bgId"]) for row in age_rows(tables)]
    backgrounds += [str(row["ageId"]) for row in tables["GameData.MonsterTimelineConfig"]["items"]]
    for mode in tables["GameData.DungeonConfig"]["items"]:
        backgrounds += [str(stage["bgId"]) for stage in mode["modeData"]]
    for key in backgrounds:
        if key not in singles:
            singles.append(key)
    # Any unit, hero, boss or base can show its icon.
    unit_icons = []
    for row in tables["GameData.UnitStatConfig"]["items"]:
        if str(row["visualId"]) not in unit_icons:
            unit_icons.append(str(row["visualId"]))
    heroes = [row["unitId"] for row in tables["GameData.HeroDataConfig"]["items"]]
    equipment = tables["GameData.EquipmentDataConfig"]["items"]
    talents = tables["GameData.TalentDataConfig"]["items"]
    atlases = {
        "Atlas/resource_icon": [str(rid) for rid in RESOURCE_IDS],
        "Atlas/button_icon": BUTTONS,
        # The event hub shows the event age's icon by its age id.
        "sprite_age_icon_atlas": [str(row["iconId"]) for row in age_rows(tables)] +
                                 [str(row["ageId"]) for row in tables["GameData.MonsterTimelineConfig"]["items"]],
        "sprite_unit_icon_atlas": unit_icons,
        "sprite_hero_icon_atlas": ["sprite_ui_hero_%d" % h for h in heroes] +
                                  ["sprite_ui_hero_spawn_%d" % h for h in heroes],
        "sprite_eqm_icon_atlas": ["sprite_ui_eqm_%d" % item["id"] for item in equipment] +
                                 ["sprite_ui_eqm_" + r for r in RARITY_NAMES] +
                                 ["sprite_ui_eqm_" + t for t in EQM_TYPES],
        "Atlas/rune_icon": ["sprite_ui_rune_%d" % item["id"] for item in tables["GameData.RuneDataConfig"]["items"]],
        "Atlas/rune_card": RARITY_MEMBERS + [r + "_Random" for r in RARITY_MEMBERS] +
                           ["Rune_Gacha_1", "Rune_Gacha_3", "Rune_Gacha_10"],
        "Atlas/skill_icon": ["sprite-ui-%s-icon" % s for s in SKILLS] + ["sprite-ui-skill-empty-icon"],
        "sprite_legend_icon_atlas": ["legend_chapter_%d_icon" % c for c in range(1, legend_chapters(tables) + 1)],
        "sprite_talent_icon_atlas": [STAT_MEMBERS[item["statType"]] for item in talents],
        "sprite_talent_node_atlas": ["sprite-ui-lock-node-box", "sprite-ui-unlock-node-box", "sprite-ui-max-node-box",
                                     "sprite-ui-active-line", "sprite-ui-lock-line"],
        "Atlas/iap_pack_icon": [str(item["id"]) for item in tables["GameData.ShopConfig"]["items"]],
    }
    return {"sprites": singles, "atlases": atlases}
