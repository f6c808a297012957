"""The English texts of the fixed keys of the string table "KTR": what every screen, toast and reminder says.

Texts are written as a player reads them. A text whose callers pass arguments shows them through "{0}", "{1}", ...
in the order the callers pass them; rich-text tags ("<sprite index=0>", "<color={0}>") are kept as the views
show them. Texts named by the design tables (units, ages, gear, runes, talents, missions) are written by
game_content.py from the tables themselves.
"""

# Resource names, by the snake-case name of the resource (ResourceID): name, description.
RESOURCES = {
    "coin": ("Coins", "Spent on units, upgrades and evolving to the next age."),
    "coin_in_game": ("Battle coins", "Coins won in the current battle, paid out when it ends."),
    "gem": ("Gems", "Buys draws, skips and offers in the store."),
    "food": ("Food", "Grows during a battle and pays for every unit you send."),
    "zombie_key": ("Zombie keys", "Opens a run of the Zombie dungeon. Refilled every day."),
    "essence": ("Essence", "Summons heroes and skills."),
    "monster_coin": ("Monster coins", "The currency of the monster event: upgrades and evolves your event army."),
    "talent_token": ("Talent tokens", "Unlocks and upgrades the nodes of the talent tree."),
    "legend_key": ("Legend keys", "Opens a chapter of the Legend dungeon. Refilled every day."),
    "boss_key": ("Boss keys", "Opens a fight in the Boss dungeon. Refilled every day."),
    "eqm_gacha": ("Equipment tickets", "Each ticket draws one piece of equipment."),
    "rune_gacha": ("Rune tickets", "Each ticket draws one rune."),
}

# Stat names, "stat_" followed by the snake-case StatType name: the one key family for stat names on every screen.
STATS = {
    "hp": "Hit points",
    "damage": "Damage",
    "atk_speed": "Attack speed",
    "atk_range": "Attack range",
    "move_speed": "Move speed",
    "melee_atk_range": "Melee reach",
    "bonus_food_production": "Food production",
    "bonus_base_hp": "Base hit points",
    "bonus_coin_gained": "Coins gained",
    "compensate_range": "Spread",
    "bonus_monster_coin_gained": "Monster coins gained",
    "bonus_monster_food_gained": "Event food gained",
    "ad_boost": "Ad reward boost",
    "extra_coin_drop": "Extra coin drops",
    "extra_food_drop": "Extra food drops",
    "critical_chance": "Critical chance",
    "critical_damage": "Critical damage",
    "block_chance": "Block chance",
    "battle_reset": "Battle reset",
    "skip_zombie": "Zombie auto-complete",
    "skip_boss": "Boss auto-complete",
    "skip_timeline": "Timeline skip",
    "life_steal": "Life steal",
}

# Rarity names (the snake-case Rarity name) and mission difficulties (the snake-case Difficult name).
RARITIES = {"grey": "Common", "blue": "Rare", "purple": "Epic", "gold": "Legendary"}
DIFFICULTIES = {"none": "Unrated", "easy": "Easy", "medium": "Medium", "hard": "Hard", "very_hard": "Very hard",
                "extreme": "Extreme"}

# Quest texts by the snake-case QuestType name. Daily spawn quests: {0} the unit, {1} progress, {2} required;
# other daily quests: {0} progress, {1} required; event quests: {0} the unit or the age to defeat.
QUESTS = {
    "spawn_unit_1": "Send {0}: {1}/{2}",
    "spawn_unit_2": "Send {0}: {1}/{2}",
    "spawn_unit_3": "Send {0}: {1}/{2}",
    "watch_ads": "Watch ads: {0}/{1}",
    "collect_gold": "Collect coins: {0}/{1}",
    "produce_food": "Produce food: {0}/{1}",
    "defeat_enemy": "Defeat enemies: {0}/{1}",
    "spawn_any_unit": "Send units: {0}/{1}",
    "unlock_unit_2": "Unlock {0}",
    "unlock_unit_3": "Unlock {0}",
    "defeat_age": "Defeat the enemy of age {0}",
}

# Skills by the lower-case SkillType name: name, description, stat line, stat line with the next level's rise.
SKILLS = {
    "freeze": ("Freeze", "Freezes every enemy on the field in place.",
               "Deals {0}% damage and freezes enemies for {1}s",
               "Deals {0}% (+{1}%) damage and freezes enemies for {2}s (+{3}s)"),
    "meteor": ("Meteor", "Calls a shower of meteors down on the enemy lines.",
               "Drops {0} meteors dealing {1}% damage each",
               "Drops {0} (+{1}) meteors dealing {2}% (+{3}%) damage each"),
    "morale": ("Morale", "A war cry that makes your whole army stronger.",
               "Raises the damage and health of your units by {0}%",
               "Raises the damage and health of your units by {0}% (+{1}%)"),
    "buff": ("Buff", "Blesses the next unit you send.",
             "Your next unit spawns {0}% stronger",
             "Your next unit spawns {0}% (+{1}%) stronger"),
    "decoy": ("Decoy", "Sends decoys that draw the enemy's attacks.",
              "Summons three decoys with {0}% of your first unit's health",
              "Summons three decoys with {0}% (+{1}%) of your first unit's health"),
    "recover": ("Recover", "Calls your units back and gives back their food.",
                "Recalls your units and refunds {0}% of their food",
                "Recalls your units and refunds {0}% (+{1}%) of their food"),
    "push": ("Push", "A blast that throws the enemies back.",
             "Pushes enemies back, dealing {0}% damage",
             "Pushes enemies back, dealing {0}% (+{1}%) damage"),
    "shock": ("Shock", "Charges your units with lightning.",
              "Your units shock nearby enemies for {0}% of their damage",
              "Your units shock nearby enemies for {0}% (+{1}%) of their damage"),
}

TIPS = {
    "tip_4_lose": "Spend your coins on upgrades: more food means more units.",
    "tip_5_lose": "Unlock your second unit on the upgrade page: it shoots from behind your front line.",
    "tip_6_lose": "Upgrade your base's hit points so it holds out longer.",
    "tip_first_win": "Victory! Evolve to the next age to get stronger units.",
    "tip_second_win": "Well fought! Each new age brings new units and a stronger base.",
    "tip_third_win": "One more age and you can travel to the next timeline.",
    "tip_lose_1": "Send a few cheap units first to hold the enemy back while food grows.",
    "tip_lose_2": "Ranged units are strongest behind a wall of melee units.",
    "tip_lose_3": "Your heavy unit costs more food but stops a whole wave.",
    "tip_lose_4": "Save your skills for the final wave.",
    "tip_lose_5": "Upgrade food production first: every unit costs food.",
    "tip_lose_6": "Equip runes to raise the stats of your whole army.",
    "tip_lose_7": "Heroes fight at your side: send yours when the enemy pushes.",
    "tip_lose_8": "Speed up the battle when you are sure to win.",
    "tip_lose_9": "The talent tree gives lasting bonuses: spend your talent tokens.",
    "tip_lose_10": "Dungeons pay essence, talent tokens and equipment.",
    "tip_lose_11": "Watch an ad on the upgrade page for three free levels.",
    "tip_quest": "Daily quests pay gems: check the strip on the battle page.",
    "tip_shop": "The store has packs that speed up your progress.",
    "first_battle_tip": "Tap a unit to send it into battle: each one costs food.",
    "tip_win_1": "Keep upgrading: the next age hits harder.",
    "tip_win_2": "Double your coins with an ad after a battle.",
    "tip_win_3": "Try the dungeons for rare rewards.",
}

# Everything else, by key. Callers' arguments are noted where there are any.
GENERAL = {
    # Page and popup titles.
    "battle_tab_title": "Battle",  # also shown as "{title} {enemy age}"
    "dungeon_tab_title": "Dungeons",
    "upgrade_tab_title": "Upgrades",
    "evolve_tab_title": "Evolution",
    "shop_tab_title": "Store",
    "gacha_rune_tab_title": "Runes",
    "gacha_skill_tab_title": "Skills",
    "gacha_talent_tab_title": "Talents",
    "gacha_hero_tab_title": "Heroes",
    "total_boosts_title": "Total boosts",
    "boost_group_all": "All sources",
    "boost_group_rune": "Runes",
    "boost_group_talent": "Talents",
    "boost_group_equipment": "Equipment",
    "boost_group_hero": "Hero equipment",
    "hero_boost_tab_title": "Hero",
    "passive_boost_tab_title": "All units",
    "gacha_rate_title": "Draw rates",
    "double_gold_title": "Coins earned",
    "double_monster_title": "Monster coins earned",
    "rate_us_title": "Enjoying the game?",
    "monster_event_title": "Monster event",
    "notification": "Notice",
    # Dungeons.
    "dungeon_zombie_title": "Zombie dungeon",
    "dungeon_legend_title": "Legend dungeon",
    "dungeon_boss_title": "Boss dungeon",
    "dungeon_zombie_defeated": "Zombies defeated: {0}/{1}",  # killed, total
    "dungeon_legend_defeated": "Legends defeated: {0}/{1}",  # killed, total
    "dungeon_boss_drop": "Drops {0} equipment",  # number of draws
    # Battle.
    "battle_start": "Battle",
    "number_wave_text": "Wave {0}",
    "final_wave_text": "Final wave!",
    "double_gold_description": "Watch an ad to collect x{0} coins",  # multiplier
    "start_unit_damage": "of your first unit's damage",
    "start_unit_health": "of your first unit's health",
    # Progression.
    "upgrade_button": "Upgrade",
    "evolve_age_button": "Evolve <size=180%><sprite index=0></size><color={0}>{1}</color>",  # colour, price
    "evolve_age_monster_button": "Evolve <size=180%><sprite index=8></size><color={0}>{1}</color>",
    "travel_time_line_button": "Travel",
    "evolve_description": "Evolve to the next age for stronger units and a stronger base.",
    "travel_requirement": "Reach age {0} to travel to the next timeline",  # ages in the timeline
    "travel_description": "Travel to timeline {0} and start again from its first age",
    "travel_to_timeline": "Timeline {0}",
    "time_line": "Timeline {0}",
    "new_time_line": "New timeline",
    "level": "Level {0}",
    "max_level": "Max level",
    "recruit_to_unlock": "Recruit to unlock",
    "monster_event_description": "Your event army has reached its last age.",
    # Draws and collections.
    "gacha_summon_1": "Draw x{0}\n<size=180%><sprite index=1></size>{1}",  # 1, price
    "gacha_summon_10": "Draw x10\n<size=180%><sprite index=1></size>{1}",  # 1, price
    "gacha_summon_skill_1": "Draw x1",
    "gacha_summon_skill_10": "Draw x10",
    "equipped_text": "In battle",
    "misson_text": "On a mission",
    "no_item_text": "Nothing here yet",
    "empty_text": "",
    # Daily quests, login, wheel, missions.
    "daily_task": "Daily task {0}/{1}",  # position, number of tasks
    "day": "Day",
    "claim_2": "Claim",
    "claimed": "Claimed",
    "locked_text": "Locked",
    "toast_day_lock": "This day is not open yet.",
    "toast_received": "You already took this reward.",
    "spin_wheel_button": "Spin",
    "reward_text": "Reward",
    "success": "Success",
    "failed": "Failed",
    "success_chance": "Success chance",
    "time": "Time",
    "skip": "Skip",
    "mission_need_select_hero": "Choose at least one hero.",
    "misson_not_enough_hero_available": "Not enough heroes are free for this mission.",
    # Offers and store.
    "end_in_text": "Ends in {0}",  # time left
    "event_end_text": "Event ends in {0}",  # time left
    "purchased_text": "Purchased",
    "remain_day": "Days left",  # followed by ": " and the number of skip-ads days
    "coming_soon": "Coming soon",
    "call_skip_ads": "Skip ads",
    "not_enough_gem": "Not enough gems",
    "ads_fail": "The ad is not available right now.",
    # Collect popups.
    "gem_collect_text": "Gems collected",
    "coin_collect_text": "Coins collected",
    "talent_token_collect_text": "Talent tokens collected",
    "zombie_key_collect_text": "Zombie keys collected",
    "legend_key_collect_text": "Legend keys collected",
    # Locks.
    "not_yet_unlock": "Not unlocked yet",
    "not_available_feature": "Not available yet",
    # Settings, account and gift codes.
    "no_internet": "No internet connection. Please try again.",
    "no_thanks_text": "No, thanks",
    "rate_us_text": "Tell us what you think with a rating in the store.",
    "confirm": "Confirm",
    "cancel": "Cancel",
    "connect_google": "Connect with Google",
    "connect_apple": "Connect with Apple",
    "connected": "Connected",
    "copied": "Copied",
    "save_data_desc": "Save your progress to the cloud?",
    "load_data_desc": "Load your progress from the cloud? The progress on this device is replaced.",
    "save_success": "Progress saved",
    "save_failed": "Could not save your progress",
    "load_success": "Progress loaded",
    "load_failed": "No saved progress was found in the cloud",
    "login_failed": "Sign-in failed",
    "login_success": "Signed in",
    "login_google_success": "Signed in with Google",
    "login_apple_success": "Signed in with Apple",
    "login_guest_success": "Signed in as a guest",
    "input_gift_code": "Enter a gift code",
    "gift_code_error": "The gift code could not be redeemed. Error",  # followed by " " and the code
    "gift_code_already_used": "This gift code was already used",
    "gift_code_expire": "This gift code has expired",
    "gift_code_not_found": "This gift code does not exist",
    "gift_code_success": "Gift code redeemed!",
    "gift_code_reward_empty": "This gift code holds no reward",
    # Reminders.
    "offline_one_day_title": "Your army misses you",
    "offline_one_day_content": "The enemy is gathering. Come back and defend your base!",
    "offline_three_day_title": "Your base needs you",
    "offline_three_day_content": "Three days without a commander: your troops await your orders.",
    "offline_seven_day_title": "A new age is waiting",
    "offline_seven_day_content": "It has been a week. Return and lead your people to the next age!",
    "lucky_spin_unlock_title": "The lucky wheel is open",
    "lucky_spin_unlock_content": "Your first spin of the lucky wheel is ready.",
    "lucky_spin_title": "Free spin ready",
    "lucky_spin_content": "Spin the lucky wheel for coins and gems.",
}

# Time-of-day reminders: six variants, each a title and a text ("local_time_notification_..._{n}").
LOCAL_REMINDERS = [
    ("Breakfast battle", "Start the day with a victory!"),
    ("Lunch break", "A quick battle before lunch is over?"),
    ("Afternoon raid", "The enemy attacks in the afternoon. Are you ready?"),
    ("Evening siege", "Defend your base before nightfall."),
    ("Daily quests", "Fresh quests are waiting with gems to win."),
    ("Your army waits", "New units are ready for battle."),
]


def fixed_texts():
    """Key to text of every fixed key, in table order."""
    out = {}
    for name, (title, description) in RESOURCES.items():
        out[name] = title
        out[name + "_desc"] = description
        out[name + "_description"] = description
    for name, text in STATS.items():
        out["stat_" + name] = text
    out.update(RARITIES)
    out.update(DIFFICULTIES)
    out.update(QUESTS)
    for name, (title, description, stat, upgrade) in SKILLS.items():
        out["gacha_skill_name_" + name] = title
        out["gacha_skill_description_" + name] = description
        out["gacha_skill_stat_description_" + name] = stat
        out["gacha_skill_stat_upgrade_description_" + name] = upgrade
    out.update(TIPS)
    out.update(GENERAL)
    for n, (title, text) in enumerate(LOCAL_REMINDERS, start=1):
        out["local_time_notification_title_%d" % n] = title
        out["local_time_notification_content_%d" % n] = text
    return out
