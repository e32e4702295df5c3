"""The numbers that set the game's difficulty and pace. Change them here and run generate.py."""

# Heroes -------------------------------------------------------------------------------------------------------------

# At level 1 and grade 1: damage, seconds between attacks, range, and the damage gained by each merge. A board cell is
# 1.58 across. Heroes who reach only one column, or only a short way, hit harder than those who are always busy. Those
# who hit a crowd gain less by a merge, so that a board of them alone, which merges fastest, does not carry a chapter.
HERO_STATS = {
    101: (25, 0.90, 2.6, 2.15),  # swordsman
    102: (24, 0.55, 12.0, 2.15),  # archer
    103: (28, 0.95, 12.0, 2.15),  # witch
    104: (32, 1.55, 4.6, 1.8),  # bomber
    105: (31, 0.80, 4.6, 1.75),  # hunter
    106: (16, 2.10, 3.4, 1.65),  # flame dragon: each breath hits four times
    107: (34, 1.20, 3.4, 1.7),  # golden dragon
    108: (40, 0.85, 3.2, 2.15),  # cat
    109: (68, 1.35, 4.0, 2.2),  # striker
}
LEVEL_DAMAGE_GROWTH = 1.12
# Each grade also takes this share off the seconds between attacks. So a merge adds damage for the heroes who grow by 2
# or more; for those who hit a crowd it gives a little up, for the free slot and the box that it brings.
GRADE_INTERVAL_CUT = 0.03

# Cards to unlock a common hero, then to reach each later level. Rarer heroes need a share of that.
LEVEL_CARDS = [16, 4, 8, 14, 22, 32, 45, 60, 80, 100, 125, 150, 180, 220, 260]
CARD_SHARE_BY_QUALITY = {2: 1.0, 3: 0.6, 4: 0.35}


def level_coins(level):
    return 100 * (level - 1) ** 1.7


# Within a battle ----------------------------------------------------------------------------------------------------
# The starting power is initGamePower of ConfigOther.asset. It must cover the tutorial's seven heroes.


def hero_price(purchase):
    return min(5 + (purchase - 1) // 5, 15)


def round_power(round_number):
    return 35 + 7 * round_number


def bar_experience(level):
    """About one pick a round."""
    return 60 + 24 * (level - 1)


# Difficulty ---------------------------------------------------------------------------------------------------------
# A wave's total health is what a level-1 lineup is expected to deal while it lasts, times the chapter's difficulty,
# times a ramp from the first wave to the last. So 1.0 is a close fight for level-1 heroes, and each hero level is
# worth LEVEL_DAMAGE_GROWTH.

ROUND_DIFFICULTY = [0.50, 1.20, 1.90, 2.70, 3.00, 4.60, 5.50, 6.40, 7.40, 8.40, 9.50, 10.60]
ENDLESS_DIFFICULTY = [2.7, 5.6, 8.5]
FIRST_WAVE_RAMP = 0.40
# The damage a second that one bought hero really lands, idle time included.
LANDED_DAMAGE_PER_HERO = 9
# What skill picks and merging add to that, each round.
STRENGTH_GROWTH = 1.12
# A boss's health, as a share of an ordinary wave's.
BOSS_SHARE = 0.9
# Damage to the wall, per chapter.
ATTACK_GROWTH = 0.08


def wave_size(chapter, wave):
    return 8 + 2 * (wave - 1) + chapter // 3


# Rewards ------------------------------------------------------------------------------------------------------------
# With four battles a day, the tasks and the idle rewards, these bring four heroes to level 11 in about 24 days.


def round_coins(chapter):
    return 20 + 4 * chapter


def round_experience(chapter):
    return 10 + 2 * chapter


def battle_cards(chapter):
    """Given every third round, and doubled for the win."""
    return 2 + chapter // 4


def idle_coins_per_hour(chapter):
    return 60 + 15 * chapter


def player_experience(level):
    return 80 + 60 * (level - 1)


WIN_PASS_POINTS = 30
PASS_LEVEL_POINTS = 200

# Per chest: its price in gems, chest experience, and cards by quality at chest level 1.
CHESTS = {
    "wooden": (60, 10, {2: 12}),
    "silver": (180, 30, {2: 24, 3: 8}),
    "golden": (480, 80, {2: 48, 3: 20, 4: 8}),
}
CHEST_LEVEL_BONUS = 0.10
