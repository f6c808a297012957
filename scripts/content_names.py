"""Names for what the design tables hold: ages, units, heroes, bosses, gear, runes, talents and missions.

A campaign timeline is one era of history; its four ages are the stages of that era. A unit is called by its era
and its role, and each side of a stage has its own words, so no two units of an age share a name.
"""

# Eras of the campaign, one per timeline: the word that names its ages and units, the kind of army it fields, and
# the years it spans (negative: BC).
ERAS = [
    ("Stone", "primal", -40000, -10000), ("Mammoth", "primal", -10000, -5000),
    ("Copper", "ancient", -5000, -3300), ("Bronze", "ancient", -3300, -1200),
    ("Iron", "ancient", -1200, -500), ("Imperial", "ancient", -500, 400),
    ("Viking", "medieval", 400, 900), ("Feudal", "medieval", 900, 1100),
    ("Crusader", "medieval", 1100, 1300), ("Castle", "medieval", 1300, 1400),
    ("Chivalry", "medieval", 1400, 1500), ("Renaissance", "medieval", 1500, 1600),
    ("Gunpowder", "industrial", 1600, 1700), ("Colonial", "industrial", 1700, 1800),
    ("Steam", "industrial", 1800, 1870), ("Industrial", "industrial", 1870, 1910),
    ("Machine", "industrial", 1910, 1950), ("Atomic", "industrial", 1950, 2000),
    ("Digital", "future", 2000, 2050), ("Orbital", "future", 2050, 2100),
    ("Lunar", "future", 2100, 2200), ("Martian", "future", 2200, 2300),
    ("Asteroid", "future", 2300, 2400), ("Jovian", "future", 2400, 2600),
    ("Stellar", "future", 2600, 2800), ("Nebula", "future", 2800, 3000),
    ("Quantum", "future", 3000, 3500), ("Galactic", "future", 3500, 4000),
    ("Void", "future", 4000, 5000), ("Eternal", "future", 5000, 7000),
]

# The four stages of an era: the age's name from the era's word.
STAGES = ["Dawn of the {0} Age", "Early {0} Age", "High {0} Age", "Late {0} Age"]

# Unit words by army kind: for the player and for the enemy, per role (first, second, third line-up slot), one
# word for each of the four stages.
ARMIES = {
    "primal": {
        "player": [["Clubman", "Spearman", "Axeman", "Hunter"],
                   ["Slinger", "Javelineer", "Bowman", "Dart Thrower"],
                   ["Brute", "Boar Rider", "Mammoth Rider", "Chieftain"]],
        "enemy": [["Raider", "Savage", "Marauder", "Headhunter"],
                  ["Stone Thrower", "Tracker", "Trapper", "Skirmisher"],
                  ["Ogre", "Bear Tamer", "Tusk Rider", "Warlord"]],
    },
    "ancient": {
        "player": [["Hoplite", "Swordsman", "Legionary", "Centurion"],
                   ["Archer", "Peltast", "Sling Master", "Scorpion Crew"],
                   ["Chariot", "War Elephant", "Cataphract", "Siege Tower"]],
        "enemy": [["Barbarian", "Gladiator", "Berserker", "Warband Chief"],
                  ["Horse Archer", "Javelin Raider", "Javelin Master", "Ballista Crew"],
                  ["Battering Ram", "Catapult", "Warbeast", "Onager"]],
    },
    "medieval": {
        "player": [["Man-at-Arms", "Knight", "Templar", "Paladin"],
                   ["Longbowman", "Crossbowman", "Arbalester", "Fire Archer"],
                   ["Lancer", "Cavalier", "Siege Engine", "Royal Guard"]],
        "enemy": [["Mercenary", "Black Knight", "Reaver", "Raider Lord"],
                  ["Poacher", "Marksman", "Hired Crossbow", "Flame Slinger"],
                  ["Ram Crew", "Ogre Knight", "Siege Ram", "Dread Knight"]],
    },
    "industrial": {
        "player": [["Musketeer", "Grenadier", "Rifleman", "Trooper"],
                   ["Sharpshooter", "Sniper", "Machine Gunner", "Mortar Team"],
                   ["Cannon", "Steam Tank", "Armored Car", "Tank"]],
        "enemy": [["Bandit", "Outlaw", "Saboteur", "Storm Trooper"],
                  ["Gunslinger", "Rifle Raider", "Gatling Crew", "Howitzer Crew"],
                  ["Field Gun", "Iron Walker", "War Train", "Heavy Tank"]],
    },
    "future": {
        "player": [["Cyber Soldier", "Plasma Blade", "Exo Trooper", "Android"],
                   ["Laser Rifleman", "Railgunner", "Drone Pilot", "Ion Gunner"],
                   ["Mech", "Hover Tank", "Titan", "Battle Walker"]],
        "enemy": [["Cyborg", "Clone Warrior", "Raider Bot", "Void Blade"],
                  ["Pulse Gunner", "Beam Sniper", "Rocket Drone", "Photon Cannon"],
                  ["War Mech", "Siege Walker", "Colossus", "Dreadnought"]],
    },
}

# The monster event: the word of each event age, the player's words and the monsters' words per role.
EVENT_AGES = ["Goblin", "Troll", "Ogre", "Dragon"]
EVENT_ARMY = {"player": ["Warden", "Huntsman", "Juggernaut"], "enemy": ["Grunt", "Spitter", "Brute"]}
EVENT_DESCRIPTIONS = [
    "Goblins swarm out of their warrens. Drive them back!",
    "Trolls hold the marsh bridges. Break through!",
    "The ogres have built a fort of bones. Storm it!",
    "Dragons rule the peak. Defeat them to end the event!",
]

# Dungeon enemies per role of a stage.
ZOMBIES = ["Zombie Walker", "Zombie Runner", "Zombie Brute"]
LEGENDS = ["Legend Champion", "Legend Archer", "Legend Giant"]
LEGEND_CHAPTERS = [
    ("The Forgotten Arena", "Champions of old rise to test your army."),
    ("The Hall of Giants", "The giants of legend guard their hall."),
    ("The Sky Citadel", "Archers of myth defend the citadel above the clouds."),
]

HEROES = ["Aric the Bold", "Lyra Swiftarrow", "Borin Stoneshield", "Kaida the Quick", "Selene Starshot",
          "Gorm the Mountain", "Mira Windcaller", "Thane Ironfist", "Nyx Shadowbow", "Solaris the Radiant"]
BOSSES = [("Stone Colossus", "Colossus Shard"), ("Sand Wyrm", "Wyrmling"), ("Iron Golem", "Golem Fragment"),
          ("Storm Titan", "Storm Wisp"), ("Void Dragon", "Void Whelp")]
DECOY = "Decoy"

# Equipment: a word per rarity and five items per kind (Weapon, Armor, Helmet, Necklace, Ring).
EQM_RARITY = ["Rusty", "Tempered", "Runic", "Dragon"]
EQM_KINDS = [["Sword", "Axe", "Spear", "Mace", "Hammer"],
             ["Vest", "Mail", "Plate", "Cuirass", "Brigandine"],
             ["Cap", "Helm", "Visor", "Crown", "Hood"],
             ["Pendant", "Amulet", "Torque", "Locket", "Talisman"],
             ["Band", "Signet", "Loop", "Seal", "Circlet"]]

# Runes: a word per rarity and per the stat of their first option (snake-case StatType name).
RUNE_RARITY = ["Cracked", "Polished", "Arcane", "Ancient"]
RUNE_STATS = {"hp": "Vigor", "damage": "Fury", "atk_speed": "Haste", "atk_range": "Reach", "move_speed": "Swiftness",
              "bonus_food_production": "Harvest", "bonus_base_hp": "Bulwark", "bonus_coin_gained": "Fortune",
              "critical_chance": "Precision", "critical_damage": "Ruin", "block_chance": "Warding",
              "life_steal": "Hunger"}

# Talent nodes by the snake-case name of their stat.
TALENTS = {"hp": "Toughness", "damage": "Might", "bonus_food_production": "Foraging",
           "bonus_base_hp": "Fortification", "atk_speed": "Drill", "bonus_coin_gained": "Plunder",
           "critical_chance": "Keen Eye", "critical_damage": "Deadly Strikes", "block_chance": "Shield Wall",
           "move_speed": "Forced March", "battle_reset": "Second Wind", "skip_timeline": "Time Leap",
           "skip_zombie": "Zombie Sweep", "skip_boss": "Boss Sweep", "life_steal": "Bloodthirst"}

# Hero missions by name id: name and description.
MISSIONS = [
    ("Scout the Ruins", "Search the old ruins for anything of worth."),
    ("Escort the Caravan", "Guard a merchant caravan on the road."),
    ("Hunt the Beast", "A great beast troubles the villages. Track it down."),
    ("Clear the Mine", "Monsters block the mine. Drive them out."),
    ("Rescue the Envoy", "Our envoy was taken. Bring them home."),
    ("Guard the Harvest", "Protect the fields until the harvest is in."),
    ("Map the Frontier", "Chart the lands beyond the border."),
    ("Raid the Camp", "Strike the enemy's supply camp by night."),
    ("Recover the Relic", "An old relic lies in a sunken temple."),
    ("Hold the Pass", "Keep the mountain pass closed to the enemy."),
    ("Break the Siege", "Help an allied town under siege."),
    ("Tame the Storm", "Find the source of the endless storms."),
]


def plural(word):
    """English plural of a unit word, for the age descriptions."""
    if word.endswith("man"):
        return word[:-3] + "men"
    if word.endswith(("s", "x", "sh", "ch")):
        return word + "es"
    if word.endswith("y") and word[-2:-1] not in "aeiou":
        return word[:-1] + "ies"
    return word + "s"


def year(y):
    """A year as a player reads it: 3,300 BC, AD 400, 2100."""
    if y < 0:
        return "{:,} BC".format(-y)
    if y < 1000:
        return "AD %d" % y
    return "{:,}".format(y) if y >= 10000 else str(y)
