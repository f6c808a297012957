#!/usr/bin/env python3
"""Writes the game's design tables into assets/, one JSON file per asset key, and the content that follows from
them: the projectile templates (one kind for each projectile id the tables fire) and (game_content.py) the English
string table, the sound table and the sprite catalogue.

The tables are balanced by a few curves (below); edit them here and run the script again:
    python3 scripts/gen_design_tables.py
The script is deterministic: the same curves give the same files.

Power curve: every campaign age g (0 for timeline 1 age 1 ... 119 for timeline 30 age 4) is GROWTH times stronger
than the one before, for units, bases, coins and prices alike. Enemy units and bases are stored divided by the
game's own enemy scaling (1.2 per timeline from timeline 4), so what the player meets follows the curve.
"""
import json
import math
import os

import game_content

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Resource ids.
COIN, GEM, ZOMBIE_KEY, ESSENCE, MONSTER_COIN = 2100001, 2100003, 2100005, 2100006, 2100007
TALENT_TOKEN, LEGEND_KEY, BOSS_KEY, EQM_GACHA, RUNE_GACHA = 2100008, 2100009, 2100010, 2100011, 2100012
# Stat types.
HP, DAMAGE, ATK_SPEED, ATK_RANGE, MOVE_SPEED = 0, 1, 2, 3, 4
BONUS_FOOD, BONUS_BASE_HP, BONUS_COIN, BONUS_MONSTER_COIN = 6, 7, 8, 10
CRIT_CHANCE, CRIT_DAMAGE, BLOCK_CHANCE = 15, 16, 17
BATTLE_RESET, SKIP_ZOMBIE, SKIP_BOSS, SKIP_TIMELINE = 18, 19, 20, 21
GREY, BLUE, PURPLE, GOLD = 0, 1, 2, 3

TIMELINES = 30
AGES = 4
GROWTH = 1.15
UPGRADE_LEVELS = 300
EVENT_AGES = 4
DECOY_ID = 1000001

# Unit kinds of a line-up slot at age 0: hp, damage, attacks a second, detect range, move speed, melee reach,
# compensate range, coin drop, food cost, visual size, unlock price (coins).
SLOTS = [
    dict(hp=60, damage=12, atkSpeed=1.0, atkRange=2.5, moveSpeed=1.2, meleeAtkRange=0.9, compensateRange=0.2,
         dropGold=8, costFood=10, visualSize=1.0, unlock=0, ranged=False),
    dict(hp=40, damage=10, atkSpeed=0.8, atkRange=4.5, moveSpeed=1.0, meleeAtkRange=0.9, compensateRange=0.2,
         dropGold=14, costFood=18, visualSize=1.0, unlock=400, ranged=True),
    dict(hp=220, damage=30, atkSpeed=0.6, atkRange=2.5, moveSpeed=0.8, meleeAtkRange=1.1, compensateRange=0.4,
         dropGold=30, costFood=40, visualSize=1.4, unlock=1200, ranged=False),
]


def sig(x, digits=6):
    """x rounded to a few significant digits, so the tables stay readable."""
    if x == 0:
        return 0
    return round(x, digits - 1 - int(math.floor(math.log10(abs(x)))))


def scale(g):
    return GROWTH ** g


def enemy_multiplier(timeline):
    return 1.0 if timeline < 4 else 1.2 ** (timeline - 4)


def age_index(t, a):
    return (t - 1) * AGES + (a - 1)


def res(kind, value):
    return {"resourceType": kind, "value": int(value)}


# ---------------------------------------------------------------- ids
def player_unit_id(t, a, s): return 100000 + t * 100 + a * 10 + s
def enemy_unit_id(t, a, s): return 200000 + t * 100 + a * 10 + s
def player_base_id(t, a): return 300000 + t * 10 + a
def enemy_base_id(t, a): return 310000 + t * 10 + a
def age_id(t, a): return t * 100 + a
def projectile_id(t, a): return 8000 + ((t - 1) // 5) * 10 + a  # one projectile look per era of five timelines
def event_unit_id(side, a, s): return 500000 + side * 10000 + a * 10 + s
def event_base_id(side, a): return 520000 + side * 10000 + a
def boss_id(kind): return 4000000 + kind
def boss_summon_id(kind): return 4100000 + kind  # the units the boss's summoning shot calls


def unit_row(unit_id, kind, g, strength=1.0, projectile=0, cost=None, unlock=None):
    k = scale(g)
    return {
        "unitId": unit_id, "visualId": unit_id,
        "hp": sig(kind["hp"] * k * strength), "damage": sig(kind["damage"] * k * strength),
        "atkSpeed": kind["atkSpeed"], "atkRange": kind["atkRange"], "moveSpeed": kind["moveSpeed"],
        "meleeAtkRange": kind["meleeAtkRange"], "compensateRange": kind["compensateRange"],
        "dropGold": int(kind["dropGold"] * k), "costFood": kind["costFood"] if cost is None else cost,
        "projectileId": projectile if kind["ranged"] else 0,
        "unlockValue": int(kind["unlock"] * k) if unlock is None else unlock,
        "visualSize": kind["visualSize"],
    }


def base_row(unit_id, g):
    return {"unitId": unit_id, "visualId": unit_id, "hp": sig(1000 * scale(g)), "damage": 0, "atkSpeed": 0,
            "atkRange": 0, "moveSpeed": 0, "meleeAtkRange": 0, "compensateRange": 1.5, "dropGold": 0,
            "costFood": 0, "projectileId": 0, "unlockValue": 0, "visualSize": 2.0}


def enemy_difficulty(t, e):
    """Strength of the enemy of age e against the player's own units of that age; the first battles are easy."""
    if t == 1:
        return [0.55, 0.7, 0.8, 0.85][e - 1]
    return 0.9


# ---------------------------------------------------------------- campaign
def campaign(units):
    ages, towers, scale_rows, schedules = [], [], [], []
    for t in range(1, TIMELINES + 1):
        for a in range(1, AGES + 1):
            g = age_index(t, a)
            d = enemy_difficulty(t, a)
            m = enemy_multiplier(t)
            for s, kind in enumerate(SLOTS, start=1):
                units.append(unit_row(player_unit_id(t, a, s), kind, g, projectile=projectile_id(t, a)))
                enemy = unit_row(enemy_unit_id(t, a, s), kind, g, strength=d / m, projectile=projectile_id(t, a))
                enemy["dropGold"] = int(kind["dropGold"] * scale(g) * d)
                units.append(enemy)
            units.append(base_row(player_base_id(t, a), g))
            units.append(base_row(enemy_base_id(t, a), g))
            ages.append({
                "ageId": age_id(t, a), "bgId": 10000 + age_id(t, a), "iconId": g + 1, "age": a,
                "ambienceId": "Ambience_Age_%d" % a,
                "enemyUnit": {"firstUnit": enemy_unit_id(t, a, 1), "secondUnit": enemy_unit_id(t, a, 2),
                              "thirdUnit": enemy_unit_id(t, a, 3), "baseId": enemy_base_id(t, a), "baseLevel": 1},
                "playerUnit": {"firstUnit": player_unit_id(t, a, 1), "secondUnit": player_unit_id(t, a, 2),
                               "thirdUnit": player_unit_id(t, a, 3), "baseId": player_base_id(t, a),
                               "baseLevel": 1 + 2 * g},
                "compensateCoin": int(60 * scale(g)),
                "evolveData": res(COIN, sig(3000 * scale(g), 3)),
            })
            towers.append({"ageId": age_id(t, a), "enemyHp": int(800 * scale(g) * d / m)})
            schedules.append({"age": age_id(t, a), "SpawnElements": campaign_schedule(t, a)})
        scale_rows.append({"timeline": t, "ageBaseId1": age_id(t, 1), "ageBaseId2": age_id(t, 2),
                           "ageBaseId3": age_id(t, 3), "ageBaseId4": age_id(t, 4), "ageBaseId5": 0,
                           "ageBaseId6": 0, "numberAgeInTimeline": AGES})
    return ages, towers, scale_rows, schedules


def element(time, unit, count, wave=0):
    return {"time": float(time), "unitId": unit, "count": count, "waveIndex": wave}


def campaign_schedule(t, e):
    """Three waves and a final wave; later ages and timelines send more units."""
    u = [enemy_unit_id(t, e, s) for s in (1, 2, 3)]
    k = e + (1 if t > 1 else 0) + (1 if t > 10 else 0)
    out = [element(3, u[0], 1, 1), element(14, u[0], 1), element(24, u[1], 1)]
    if k >= 2:
        out.append(element(30, u[0], 1))
    out += [element(40, u[0], 1 + k // 2, 2), element(48, u[1], 1)]
    if k >= 2:
        out.append(element(56, u[2], 1))
    out += [element(66, u[0], 2, 3), element(72, u[1], 1 + k // 3)]
    if k >= 3:
        out.append(element(80, u[2], 1))
    out += [element(95, 0, 1, -1), element(96, u[0], 2 + k // 2), element(99, u[1], 1 + k // 2)]
    if k >= 2:
        out.append(element(103, u[2], 1 + k // 4))
    return out


def upgrades():
    rows = []
    r = math.sqrt(GROWTH)  # each age enters two base levels higher, one age step of hit points
    for level in range(1, UPGRADE_LEVELS + 1):
        rows.append({
            "level": level,
            "foodSpeed": sig(2.5 + 5.5 * (1 - 0.985 ** (level - 1)), 4),
            "goldCostForFood": res(COIN, sig(100 * 1.1 ** (level - 1), 3)),
            "playerHp": int(1000 * r ** (level - 1)),
            "goldCostForHp": res(COIN, sig(300 * r ** (level - 1), 3)),
        })
    return rows


# ---------------------------------------------------------------- monster event
def monster_event(units):
    ages, schedules = [], []
    for a in range(1, EVENT_AGES + 1):
        g = a - 1
        for s, kind in enumerate(SLOTS, start=1):
            units.append(unit_row(event_unit_id(0, a, s), kind, g, strength=1.1, projectile=8090 + a,
                                  unlock=int(kind["unlock"] * scale(g))))
            enemy = unit_row(event_unit_id(1, a, s), kind, g, strength=0.8, projectile=8090 + a)
            units.append(enemy)
        units.append(base_row(event_base_id(0, a), g))
        units.append(base_row(event_base_id(1, a), g))
        ages.append({
            "ageId": 9000 + a, "bgId": 19000 + a, "iconId": 900 + a, "age": a, "ambienceId": "Ambience_Event",
            "enemyUnit": {"firstUnit": event_unit_id(1, a, 1), "secondUnit": event_unit_id(1, a, 2),
                          "thirdUnit": event_unit_id(1, a, 3), "baseId": event_base_id(1, a), "baseLevel": 1},
            "playerUnit": {"firstUnit": event_unit_id(0, a, 1), "secondUnit": event_unit_id(0, a, 2),
                           "thirdUnit": event_unit_id(0, a, 3), "baseId": event_base_id(0, a),
                           "baseLevel": 1 + 2 * g},
            "compensateCoin": int(60 * scale(g)),
            "evolveData": res(MONSTER_COIN, sig(2500 * scale(g), 3)),
        })
        u = [event_unit_id(1, a, s) for s in (1, 2, 3)]
        schedules.append({"age": a, "SpawnElements": [
            element(3, u[0], 1, 1), element(12, u[0], 1), element(20, u[1], 1), element(32, u[0], 2, 2),
            element(42, u[2], 1), element(55, u[1], 2, 3), element(66, u[0], 2), element(80, u[2], 1 + a // 2, -1),
            element(82, u[0], 2 + a // 2), element(85, u[1], 1 + a // 2)]})
    return ages, schedules


# ---------------------------------------------------------------- dungeons
ZOMBIE_STAGES, LEGEND_STAGES, BOSS_STAGES = 15, 15, 10


def dungeon_age(n, g, reward):
    t, a = g // AGES + 1, g % AGES + 1
    return {"age": n, "bgId": 20000 + n, "baseId": player_base_id(t, a), "baseLevel": 1 + 2 * g,
            "foodLevel": 5 + 2 * n,
            "playerUnit": {"firstUnit": player_unit_id(t, a, 1), "secondUnit": player_unit_id(t, a, 2),
                           "thirdUnit": player_unit_id(t, a, 3)},
            "rewardData": reward}


ZOMBIE_KINDS = [  # walker, runner, brute
    dict(SLOTS[0], hp=35, damage=8, moveSpeed=1.0, dropGold=0, costFood=6),
    dict(SLOTS[0], hp=22, damage=6, moveSpeed=2.0, dropGold=0, costFood=6),
    dict(SLOTS[2], hp=260, damage=28, moveSpeed=0.6, dropGold=0, costFood=30),
]
LEGEND_KINDS = [  # champion, archer, giant
    dict(SLOTS[0], hp=70, damage=14, dropGold=0),
    dict(SLOTS[1], hp=45, damage=12, dropGold=0),
    dict(SLOTS[2], hp=300, damage=36, dropGold=0),
]


def dungeons(units):
    zombie_ages, legend_ages, boss_ages = [], [], []
    zombie_spawns, legend_spawns = [], []
    for n in range(1, ZOMBIE_STAGES + 1):
        g = 4 + 3 * (n - 1)
        zombie_ages.append(dungeon_age(n, g, res(GEM, 40 + 20 * n)))
        ids = [600000 + n * 10 + k for k in (1, 2, 3)]
        for uid, kind in zip(ids, ZOMBIE_KINDS):
            units.append(unit_row(uid, kind, g))
        els = []
        for w in range(6 + n // 3):
            time = 2 + w * 9
            els.append(element(time, ids[0], 2 + w // 2))
            if w % 2 == 1:
                els.append(element(time + 4, ids[1], 1 + w // 3))
            if w % 3 == 2:
                els.append(element(time + 6, ids[2], 1))
        zombie_spawns.append({"age": n, "SpawnElements": els})
    for n in range(1, LEGEND_STAGES + 1):
        g = 24 + 4 * (n - 1)
        legend_ages.append(dungeon_age(n, g, res(TALENT_TOKEN, 1 + n // 3)))
        ids = [610000 + n * 10 + k for k in (1, 2, 3)]
        for k, (uid, kind) in enumerate(zip(ids, LEGEND_KINDS)):
            units.append(unit_row(uid, kind, g, projectile=8060 + k + 1))
        els = []
        for w in range(5 + n // 4):
            time = 3 + w * 12
            els.append(element(time, ids[0], 1 + w // 2))
            els.append(element(time + 5, ids[1], 1 + w // 3))
            if w % 2 == 1:
                els.append(element(time + 8, ids[2], 1))
        legend_spawns.append({"age": n, "SpawnElements": els})
    bosses = []
    for n in range(1, BOSS_STAGES + 1):
        g = 56 + 6 * (n - 1)
        boss_ages.append(dungeon_age(n, g, res(EQM_GACHA, 1 + n // 3)))
        kind = (n - 1) % 5 + 1
        growth = sig(scale(g - 56), 4)
        projectiles = BOSS_PROJECTILES[kind]
        bosses.append({"age": n, "bossId": boss_id(kind), "scaleDamage": growth, "scaleHealth": growth,
                       "projectileBossData": [
                           {"projectileId": pid, "projectileScale": growth if pid % 10 == SUMMON else 1.0}
                           for pid in projectiles]})
    for kind in range(1, 6):
        boss = dict(SLOTS[1], hp=60 * 150, damage=12 * 3, atkSpeed=0.5, atkRange=5.0 + kind * 0.3,
                    moveSpeed=0.4 + 0.05 * kind, meleeAtkRange=1.5, compensateRange=1.2, dropGold=0, costFood=0,
                    visualSize=2.2, unlock=0)
        units.append(unit_row(boss_id(kind), boss, 56, projectile=BOSS_PROJECTILES[kind][0]))
        units.append(unit_row(boss_summon_id(kind), dict(SLOTS[0], dropGold=0), 56))
    modes = [
        {"dungeonModeId": 4101, "dailyResData": res(ZOMBIE_KEY, 3), "freeAdsNumber": 2, "modeData": zombie_ages},
        {"dungeonModeId": 4102, "dailyResData": res(LEGEND_KEY, 2), "freeAdsNumber": 1, "modeData": legend_ages},
        {"dungeonModeId": 4103, "dailyResData": res(BOSS_KEY, 2), "freeAdsNumber": 1, "modeData": boss_ages},
    ]
    return modes, zombie_spawns, legend_spawns, bosses


# Every boss has three projectile kinds, one attack animation and launch point each: a plain shot (id x1), the stun
# of the whole player side (x4) and the summoning of child units around the boss (x3, its scale is their
# strength).
SHOT, SUMMON, STUN = 1, 3, 4
BOSS_PROJECTILES = {kind: [8100 + kind * 10 + k for k in (SHOT, STUN, SUMMON)] for kind in range(1, 6)}
STUN_SECONDS = 1.5
SUMMONED_UNITS = 3


def projectile_templates(units, bosses):
    """The projectile templates, one kind each, under every id the unit and boss tables fire: the bosses' kinds by
    the last digit of their ids, every other projectile a plain shot."""
    summons = {}
    for row in bosses:
        for shot in row["projectileBossData"]:
            summons[shot["projectileId"]] = boss_summon_id(row["bossId"] - boss_id(0))
    ids = sorted({u["projectileId"] for u in units if u["projectileId"]} | set(summons))
    rows = []
    for pid in ids:
        kind = pid % 10 if pid in summons else SHOT
        if kind == SUMMON:
            rows.append({"projectileId": pid, "kind": "SpawnUnitProjectile", "unitSpawnId": summons[pid],
                         "unitSpawnNumber": SUMMONED_UNITS})
        elif kind == STUN:
            rows.append({"projectileId": pid, "kind": "StunProjectile", "stunDuration": STUN_SECONDS})
        else:
            rows.append({"projectileId": pid, "kind": "NormalProjectile"})
    return rows


# ---------------------------------------------------------------- heroes, decoy
HEROES = [  # id, hpMod, damageMod, ranged, attacks a second, detect range, move speed
    (3000001, 6.0, 3.0, False, 1.0, 2.8, 1.2),
    (3000002, 5.0, 3.5, True, 0.9, 5.0, 1.0),
    (3000003, 8.0, 2.5, False, 0.8, 2.6, 0.9),
    (3000004, 5.5, 4.0, False, 1.2, 2.8, 1.4),
    (3000005, 4.5, 4.5, True, 0.8, 5.5, 1.0),
    (3000006, 9.0, 2.8, False, 0.7, 2.6, 0.8),
    (3000007, 6.5, 3.8, True, 1.0, 5.2, 1.1),
    (3000008, 7.0, 4.2, False, 1.1, 2.8, 1.3),
    (3000009, 5.0, 5.0, True, 0.9, 6.0, 1.0),
    (3000010, 10.0, 6.0, False, 1.2, 3.0, 1.3),  # the premium hero
]


def heroes(units):
    rows = []
    for hid, hp_mod, dmg_mod, ranged, speed, detect, move in HEROES:
        kind = dict(SLOTS[1] if ranged else SLOTS[0], atkSpeed=speed, atkRange=detect, moveSpeed=move,
                    dropGold=0, costFood=0, visualSize=1.3, unlock=0)
        units.append(unit_row(hid, kind, 0, projectile=8070 + hid % 10))
        rows.append({"unitId": hid, "hpMod": hp_mod, "damageMod": dmg_mod})
    decoy = dict(SLOTS[2], damage=0, atkSpeed=0.5, atkRange=1.0, moveSpeed=0.5, dropGold=0, costFood=0, unlock=0)
    units.append(unit_row(DECOY_ID, decoy, 0))
    return rows


# ---------------------------------------------------------------- equipment
HERO_STAT = {1: DAMAGE, 2: HP, 3: HP, 4: CRIT_CHANCE, 5: CRIT_DAMAGE}
PASSIVE_STAT = {1: DAMAGE, 2: HP, 3: BONUS_BASE_HP, 4: BONUS_COIN, 5: ATK_SPEED}
# Every hero option is a stat a fight reads.
SECOND_STAT = [ATK_SPEED, MOVE_SPEED, BLOCK_CHANCE, DAMAGE, CRIT_CHANCE]
ADDITIVE = {BLOCK_CHANCE, CRIT_CHANCE, BONUS_COIN}


def equipment():
    items, opts = [], []
    hero_main = [0.10, 0.20, 0.35, 0.60]
    passive_base = [0.01, 0.02, 0.04, 0.07]
    passive_step = [0.002, 0.004, 0.007, 0.012]
    for rarity in (GREY, BLUE, PURPLE, GOLD):
        for eqm_type in range(1, 6):
            for k in range(1, 6):
                eid = 10000 + rarity * 1000 + eqm_type * 100 + k
                base_opt = 20000 + rarity * 1000 + eqm_type * 100 + k * 10
                factor = 0.3 if HERO_STAT[eqm_type] in ADDITIVE else 1.0
                opts.append({"id": base_opt + 1, "statType": HERO_STAT[eqm_type],
                             "baseValue": sig(hero_main[rarity] * factor * (1 + 0.05 * (k - 1)), 4), "stepValue": 0})
                second = SECOND_STAT[k - 1]
                second_factor = 0.2 if second in ADDITIVE else 0.4
                opts.append({"id": base_opt + 2, "statType": second,
                             "baseValue": sig(hero_main[rarity] * second_factor, 4), "stepValue": 0})
                pfactor = 0.5 if PASSIVE_STAT[eqm_type] in ADDITIVE else 1.0
                opts.append({"id": base_opt + 3, "statType": PASSIVE_STAT[eqm_type],
                             "baseValue": sig(passive_base[rarity] * pfactor, 4),
                             "stepValue": sig(passive_step[rarity] * pfactor, 4)})
                items.append({"id": eid, "rarity": rarity, "eqmType": eqm_type,
                              "heroOpts": [base_opt + 1, base_opt + 2], "passiveOpts": [base_opt + 3]})
    gacha = []
    for n in range(1, BOSS_STAGES + 1):
        f = (n - 1) / (BOSS_STAGES - 1)
        gacha.append({"age": n, "rarityWeight": [sig(60 - 50 * f, 3), sig(30 + 5 * f, 3), sig(9 + 26 * f, 3),
                                                 sig(1 + 19 * f, 3)]})
    return {"items": items, "eqmOptList": opts, "eqmGachaList": gacha,
            "eqmUpgradeConfig": [{"id": 1, "fragmentRequired": [1, 2, 4, 6, 9, 12, 16, 20, 25, 30]}]}


# ---------------------------------------------------------------- runes
RUNE_FRAGMENTS = [1, 2, 4, 6, 9, 12, 16, 20, 25]
RUNE_STATS = [HP, DAMAGE, ATK_SPEED, MOVE_SPEED, BONUS_FOOD, BONUS_BASE_HP, BONUS_COIN, CRIT_CHANCE, CRIT_DAMAGE,
              BLOCK_CHANCE, ATK_RANGE]
RUNES_PER_RARITY = {GREY: 8, BLUE: 8, PURPLE: 6, GOLD: 4}


def rune_id(rarity, k): return 30000 + rarity * 100 + k


def runes():
    items, opts = [], []
    start = [0.02, 0.04, 0.07, 0.12]
    for rarity, count in RUNES_PER_RARITY.items():
        for k in range(1, count + 1):
            rid = rune_id(rarity, k)
            stats = [RUNE_STATS[(k - 1 + rarity * 3) % len(RUNE_STATS)]]
            if rarity >= PURPLE:
                stats.append(RUNE_STATS[(k + 4 + rarity) % len(RUNE_STATS)])
            ids = []
            for j, stat in enumerate(stats):
                oid = rid * 10 + j + 1
                v0 = start[rarity] * (0.5 if stat in ADDITIVE else 1.0)
                opts.append({"id": oid, "stat": stat,
                             "accumulate": [sig(v0 * (1 + 0.5 * level), 4)
                                            for level in range(len(RUNE_FRAGMENTS) + 1)]})
                ids.append(oid)
            items.append({"id": rid, "rarity": rarity, "opts": ids})
    weights_by_level = [  # per rarity, the weight of each rune of that rarity
        {GREY: 100, BLUE: 40, PURPLE: 6, GOLD: 0},
        {GREY: 90, BLUE: 50, PURPLE: 10, GOLD: 1},
        {GREY: 70, BLUE: 55, PURPLE: 16, GOLD: 3},
        {GREY: 55, BLUE: 60, PURPLE: 22, GOLD: 6},
        {GREY: 40, BLUE: 60, PURPLE: 30, GOLD: 10},
    ]
    required = [0, 20, 60, 150, 300]
    gacha = []
    for level, (weights, need) in enumerate(zip(weights_by_level, required), start=1):
        gacha.append({"level": level, "numberGachaRequired": need, "gachaList": [
            {"id": item["id"], "weight": weights[item["rarity"]]} for item in items]})
    common = [{"fragmentRequired": RUNE_FRAGMENTS, "CostGacha_1": res(GEM, 30), "CostGacha_10": res(GEM, 270)}]
    return {"items": items, "OptList": opts, "GachaList": gacha, "CommonRuneConfigs": common}


# ---------------------------------------------------------------- skills and talents
SKILL_FRAGMENTS = [1, 2, 3, 5, 7, 9, 12, 15, 18, 22, 26, 30, 35, 40, 45, 51, 57, 63, 70]


def skill_tables():
    def rows(make):
        return [dict({"skillLevel": level + 1}, **make(level)) for level in range(20)]
    return {
        "Freeze": rows(lambda L: {"freezeDamagePercent": sig(0.5 + 0.05 * L, 4),
                                  "freezeDuration": sig(2.0 + 0.15 * L, 4)}),
        "Meteor": rows(lambda L: {"meteorCount": 3 + L // 4, "meteorDamagePercent": sig(1.0 + 0.1 * L, 4),
                                  "meteorRange": sig(1.2 + 0.02 * L, 4),
                                  "meteorHitRate": sig(min(0.9, 0.5 + 0.02 * L), 4), "meteorHitDelay": 250}),
        "Morale": rows(lambda L: {"moraleScalePercent": sig(0.2 + 0.02 * L, 4)}),
        "Buff": rows(lambda L: {"buffScalePercent": sig(0.3 + 0.03 * L, 4)}),
        "Decoy": rows(lambda L: {"decoyHealthPercent": sig(2.0 + 0.25 * L, 4)}),
        "Recover": rows(lambda L: {"recoverPercent": sig(0.3 + 0.02 * L, 4)}),
        "Push": rows(lambda L: {"pushDistance": sig(2.0 + 0.1 * L, 4), "pushDuration": 0.5,
                                "pushDamagePercent": sig(0.5 + 0.05 * L, 4)}),
        "Shock": rows(lambda L: {"shockDamagePercent": sig(0.8 + 0.08 * L, 4), "shockRange": sig(3.0 + 0.1 * L, 4)}),
    }


def skill_common():
    skip = []
    for t in range(1, TIMELINES + 1):
        skip.append({"timeline": t, "configItems": [
            {"age": a, "resourceData": [res(GEM, 10 * t), res(ESSENCE, 40 * t)]} for a in range(1, AGES + 1)]})
    return {"items": [{"fragmentRequired": SKILL_FRAGMENTS, "costGacha_1": res(ESSENCE, 100),
                       "costGacha_10": res(ESSENCE, 900)}],
            "skillResourceConfigs": skip}


# Rows of one to three nodes, each node with its prerequisites in the row below it. A node has no more
# prerequisites than the connector lines its place in the tree draws (one node over three: three lines; three nodes
# over one or over three: one line each).
TALENT_GROUPS = [
    [(1, HP, 10, 0.03, [])],
    [(2, DAMAGE, 10, 0.03, [1]), (3, BONUS_FOOD, 10, 0.02, [1]), (4, BONUS_BASE_HP, 10, 0.03, [1])],
    [(5, ATK_SPEED, 10, 0.015, [2]), (6, BONUS_COIN, 10, 0.02, [3]), (7, CRIT_CHANCE, 10, 0.01, [4])],
    [(8, CRIT_DAMAGE, 10, 0.05, [5]), (9, BLOCK_CHANCE, 10, 0.01, [6]), (10, MOVE_SPEED, 10, 0.015, [7])],
    [(11, BATTLE_RESET, 1, 1.0, [8, 9, 10])],
    [(12, SKIP_TIMELINE, 1, 1.0, [11]), (13, SKIP_ZOMBIE, 1, 1.0, [11]), (14, SKIP_BOSS, 1, 1.0, [11])],
]


def talents():
    items, tree = [], []
    for index, group in enumerate(TALENT_GROUPS):
        nodes = []
        for node_id, stat, levels, step, previous in group:
            items.append({"nodeId": node_id, "statType": stat,
                          "accumulate": [sig(step * level, 4) for level in range(1, levels + 1)]})
            nodes.append({"nodeId": node_id, "preTalentId": previous, "requireFull": False})
        tree.append({"groupIndex": index, "nodeDataItems": nodes})
    return {"items": items, "talentTreeConfig": tree}


# ---------------------------------------------------------------- shop
def pack(product, price, **fields):
    row = {"androidPackId": "com.lanebattle." + product, "iosPackId": "com.lanebattle.ios." + product,
           "priceInUsd": price}
    row.update(fields)
    return row


def shop():
    items = [
        pack("gem_small", 0.99, id=1, rewardResource=res(GEM, 100), freeAdsNumber=0),
        pack("gem_medium", 4.99, id=2, rewardResource=res(GEM, 550), freeAdsNumber=0),
        pack("gem_large", 9.99, id=3, rewardResource=res(GEM, 1200), freeAdsNumber=0),
        pack("gem_free", 0, id=4, rewardResource=res(GEM, 20), freeAdsNumber=3),
        pack("gem_huge", 19.99, id=5, rewardResource=res(GEM, 2600), freeAdsNumber=0),
        pack("essence_pack", 2.99, id=6, rewardResource=res(ESSENCE, 600), freeAdsNumber=0),
    ]
    purple_gold = [rune_id(PURPLE, k) for k in range(1, RUNES_PER_RARITY[PURPLE] + 1)] + \
                  [rune_id(GOLD, k) for k in range(1, RUNES_PER_RARITY[GOLD] + 1)]

    def rune_offer(rid):
        price = 4.99 if rid // 100 % 10 == PURPLE else 9.99
        return pack("rune_offer_%d" % rid, price, id=rid, runeId=[rid], resourceData=[res(GEM, 100)],
                    packDuration=86400)

    # Places 0, 1, 2 and 9 are the fixed offers; the rune offers are found by rune id, so they fill the rest.
    flash = [
        pack("offer_one", 0.99, id=501, runeId=[rune_id(PURPLE, 1)], resourceData=[res(GEM, 50)], packDuration=86400),
        pack("offer_two", 1.99, id=502, runeId=[rune_id(PURPLE, 2)], resourceData=[res(GEM, 100)],
             packDuration=86400),
        pack("offer_three", 2.99, id=503, runeId=[rune_id(GOLD, 1)], resourceData=[res(GEM, 150)],
             packDuration=172800),
    ]
    flash += [rune_offer(rid) for rid in purple_gold[:6]]
    flash.append(pack("offer_timeline", 4.99, id=510, runeId=[],
                      resourceData=[res(GEM, 500), res(ESSENCE, 1000), res(TALENT_TOKEN, 3)], packDuration=86400))
    flash += [rune_offer(rid) for rid in purple_gold[6:]]
    # Only the first two premium rows are registered with the store: the two offers come first, the store's hero
    # pack (never offered) last.
    premium = [
        pack("premium_hero", 9.99, id=701, rewardId=3000010, packDuration=172800),
        pack("premium_skill", 4.99, id=702, rewardId=2, packDuration=172800),
        pack("hero_pack", 14.99, id=700, rewardId=3000010, packDuration=0),
    ]
    return {
        "items": items,
        "gameSpeedPackIAP": [pack("game_speed", 3.99, timeToWatchAds=300)],
        "monsterEventPackIap": [
            pack("event_small", 1.99, id=201, rewardResource=res(ESSENCE, 300), bonusMonsterCoinGained=0.1,
                 bonusMonsterFoodGained=0.0),
            pack("event_big", 6.99, id=202, rewardResource=res(ESSENCE, 1000), bonusMonsterCoinGained=0.25,
                 bonusMonsterFoodGained=0.15),
        ],
        "flashSalePackIAP": flash,
        "flashSalePremiumIAP": premium,
        "gameSkipAdsIAP": [pack("skip_ads_week", 2.99, timeActive=7), pack("skip_ads_month", 7.99, timeActive=30)],
        "removeAdsIAPs": [pack("remove_ads_age_%d" % a, 4.99, age=a,
                               rewards=[res(GEM, 200 * a), res(ESSENCE, 300 * a), res(TALENT_TOKEN, a)][:2 + a % 2])
                          for a in range(1, 7)],
    }


# ---------------------------------------------------------------- wheel, login, quests, missions, misc
def wheel():
    def group(gid, weight, rewards):
        return {"groupId": gid, "groupWeight": weight, "luckyRewardData": [
            {"rewardIndex": i + 1, "rewardWeight": w, "rewardType": kind, "rewardMultiply": m}
            for i, (kind, m, w) in enumerate(rewards)]}
    items = [
        group(1, 35, [(COIN, 1, 30), (COIN, 2, 25), (ZOMBIE_KEY, 1, 10), (COIN, 3, 15), (COIN, 5, 5)]),
        group(2, 25, [(GEM, 1, 30), (GEM, 2, 20), (ZOMBIE_KEY, 1, 15), (GEM, 3, 10), (GEM, 4, 5)]),
        group(3, 10, [(GEM, 1, 30), (GEM, 2, 15), (ZOMBIE_KEY, 2, 10), (GEM, 3, 5), (GEM, 5, 2)]),
        group(4, 25, [(COIN, 2, 30), (COIN, 4, 20), (ZOMBIE_KEY, 1, 10), (COIN, 6, 10), (COIN, 8, 5)]),
        group(5, 5, [(GEM, 1, 30), (GEM, 2, 20), (ZOMBIE_KEY, 3, 10), (GEM, 3, 5), (GEM, 5, 2)]),
    ]
    # Timeline 1 has no Zombie dungeon yet: its wheel pays no keys.
    elements = [
        group(1, 35, [(COIN, 1, 30), (COIN, 2, 25), (COIN, 2, 10), (COIN, 3, 15), (COIN, 5, 5)]),
        group(2, 25, [(GEM, 1, 30), (GEM, 2, 20), (GEM, 1, 15), (GEM, 3, 10), (GEM, 4, 5)]),
        group(3, 10, [(GEM, 1, 30), (GEM, 2, 15), (GEM, 2, 10), (GEM, 3, 5), (GEM, 5, 2)]),
        group(4, 25, [(COIN, 2, 30), (COIN, 4, 20), (COIN, 3, 10), (COIN, 6, 10), (COIN, 8, 5)]),
        group(5, 5, [(GEM, 1, 30), (GEM, 2, 20), (GEM, 2, 10), (GEM, 3, 5), (GEM, 5, 2)]),
    ]
    return {"items": items, "elements": elements}


def seven_day_login():
    days = [(GEM, 50, GREY), (ZOMBIE_KEY, 2, GREY), (RUNE_GACHA, 3, BLUE), (GEM, 100, GREY), (ESSENCE, 500, GREY),
            (RUNE_GACHA, 1, PURPLE), (RUNE_GACHA, 1, GOLD)]
    return {"items": [{"battleCount": 5, "rewardDatas": [
        {"rewardIndex": i + 1, "rewardType": kind, "rewardMultiply": m, "rewardRarity": rarity}
        for i, (kind, m, rarity) in enumerate(days)]}]}


SPAWN_UNIT_1, SPAWN_UNIT_2, SPAWN_UNIT_3, WATCH_ADS, COLLECT_GOLD, PRODUCE_FOOD, DEFEAT_ENEMY = 0, 1, 2, 3, 4, 5, 6
SPAWN_ANY_UNIT, UNLOCK_UNIT_2, UNLOCK_UNIT_3, DEFEAT_AGE = 7, 8, 9, 10


def quests():
    def quest(qid, kind, fixed, reward, check=()):
        return {"id": qid, "questType": kind, "fixedRequired": fixed, "resourceData": reward,
                "checkFinish": list(check)}
    daily = [
        quest(1, SPAWN_UNIT_1, 0, res(GEM, 10)),
        quest(2, SPAWN_UNIT_2, 0, res(GEM, 15)),
        quest(3, SPAWN_UNIT_3, 0, res(GEM, 20)),
        quest(4, WATCH_ADS, 1, res(GEM, 20)),
        quest(5, COLLECT_GOLD, 0, res(ESSENCE, 60)),
        quest(6, PRODUCE_FOOD, 0, res(ESSENCE, 50)),
        quest(7, DEFEAT_ENEMY, 20, res(GEM, 15)),
        quest(8, SPAWN_ANY_UNIT, 0, res(ESSENCE, 40)),
        quest(9, COLLECT_GOLD, 0, res(GEM, 25)),
        quest(10, DEFEAT_ENEMY, 40, res(RUNE_GACHA, 1)),
    ]
    event = []
    qid = 101
    for a in range(1, EVENT_AGES + 1):
        unlock2, unlock3 = qid, qid + 1
        event.append(quest(unlock2, UNLOCK_UNIT_2, a, res(MONSTER_COIN, 300 * a)))
        event.append(quest(unlock3, UNLOCK_UNIT_3, a, res(MONSTER_COIN, 500 * a), [unlock2]))
        qid += 2
    for a in range(1, EVENT_AGES + 1):
        event.append(quest(qid, DEFEAT_AGE, a, res(MONSTER_COIN, 800 * a),
                           [qid - k for k in range(1, a)]))
        qid += 1
    common = {"questAds": 4, "numberDailyQuest": 5, "questCoinFirstGame": 9, "questRandom": [1, 2, 3, 5, 6, 7, 8, 10]}
    return {"items": [common], "elements": daily, "eventElements": event}


def missions():
    infos = [  # difficulty, appearance rate, success % per hero, hours, rewards
        (1, 40, 40, 1, [res(GEM, 20), res(ESSENCE, 100), res(RUNE_GACHA, 1)]),
        (2, 25, 30, 2, [res(GEM, 40), res(ESSENCE, 200), res(RUNE_GACHA, 2)]),
        (3, 15, 22, 4, [res(GEM, 80), res(ESSENCE, 400), res(TALENT_TOKEN, 1)]),
        (4, 10, 16, 6, [res(GEM, 150), res(RUNE_GACHA, 3), res(TALENT_TOKEN, 2)]),
        (5, 5, 10, 12, [res(GEM, 300), res(RUNE_GACHA, 5), res(TALENT_TOKEN, 3)]),
    ]
    return {"items": [{
        "missionsNameData": [{"nameId": n} for n in range(1, 13)],
        "missionInfos": [{"difficult": d, "appearanceRate": rate, "ratioSuccess": ratio, "durationInHours": hours,
                          "resourcesData": rewards} for d, rate, ratio, hours, rewards in infos]}]}


def trial_premium():
    return {"items": [{"type": 1, "premiumId": 3000010, "battleCount": 20},
                      {"type": 2, "premiumId": 2, "battleCount": 15}]}


# ---------------------------------------------------------------- output
def dump(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def write_table(key, table):
    """One file per asset key; one row per line keeps diffs of balance changes small."""
    parts = []
    for name, value in table.items():
        if isinstance(value, list) and value:
            rows = ",\n".join("    " + dump(row) for row in value)
            parts.append('  %s: [\n%s\n  ]' % (dump(name), rows))
        elif isinstance(value, dict) and value:
            rows = ",\n".join("    %s: %s" % (dump(k), dump(v)) for k, v in value.items())
            parts.append('  %s: {\n%s\n  }' % (dump(name), rows))
        else:
            parts.append('  %s: %s' % (dump(name), dump(value)))
    with open(os.path.join(ROOT, key + ".json"), "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(parts) + "\n}\n")
    return table


def write_strings(key, table):
    """The string table is rewritten whole: a key added to the file by hand and not here is reported, so it can be
    written into content_texts.py (or game_content.py) instead of being lost."""
    path = os.path.join(ROOT, key + ".json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            dropped = [k for k in json.load(f) if k not in table]
        if dropped:
            print("%s: keys not written by the generator, dropped: %s" % (key, ", ".join(dropped)))
    write_table(key, table)


def main():
    tables = {}

    def write(key, table):
        tables[key] = write_table(key, table)

    units = []
    ages, towers, scale_rows, schedules = campaign(units)
    event_ages, event_schedules = monster_event(units)
    modes, zombie_spawns, legend_spawns, bosses = dungeons(units)
    hero_rows = heroes(units)
    write("GameData.TimelineConfig", {"items": ages, "EnemyTowerHpConfigs": towers, "TimelineScaleData": scale_rows})
    write("GameData.UnitStatConfig", {"items": units})
    write("GameData.SpawnConfig", {"items": schedules})
    write("GameData.UpgradeConfig", {"items": upgrades()})
    write("GameData.ShopConfig", shop())
    write("GameData.QuestDataConfig", quests())
    write("GameData.RuneDataConfig", runes())
    write("GameData.DungeonConfig", {"items": modes})
    write("GameData.LuckyWheelConfig", wheel())
    write("GameData.ZombieSpawnConfig", {"items": zombie_spawns})
    write("GameData.LegendSpawnConfig", {"items": legend_spawns})
    write("GameData.SkillCommonConfig", skill_common())
    write("GameData.MonsterTimelineConfig", {"items": event_ages})
    write("GameData.MonsterSpawnConfig", {"items": event_schedules})
    write("GameData.TalentDataConfig", talents())
    write("GameData.HeroDataConfig", {"items": hero_rows})
    write("GameData.BossDataConfig", {"items": bosses})
    write("ProjectileTemplates", {"items": projectile_templates(units, bosses)})
    write("GameData.EquipmentDataConfig", equipment())
    write("GameData.MissionConfig", missions())
    # The servers' shared secrets are settings (config/server.json), never part of the asset.
    write("Runtime.Config.ApiUtilsConfig", {"items": [{"apiHost": "127.0.0.1", "apiPort": 8087, "apiVersion": 1}]})
    write("Runtime.Config.ApiGiftCodeConfig",
          {"items": [{"apiHost": "127.0.0.1", "apiPort": 8088, "apiVersion": 1, "gameId": 1001}]})
    write("GameData.TrialPremiumConfig", trial_premium())
    write("GameData.SevenDayLoginConfig", seven_day_login())
    for name, rows in skill_tables().items():
        write("GameData.%sSkillDataConfig" % name, {"items": rows})
    # The content that follows from the tables.
    summons = {boss_id(kind): boss_summon_id(kind) for kind in BOSS_PROJECTILES}
    write_strings("KTR.en", game_content.strings(tables, summons, DECOY_ID))
    write_table("SoundTable", game_content.sounds(tables))
    write_table("SpriteCatalogue", game_content.sprites(tables))


if __name__ == "__main__":
    main()
