"""Every chapter's waves, and the prices and experience bar that they are measured against.

A wave is five pulses of enemies. Its mix comes from a short cycle of patterns; its health is scaled to what the
player can be expected to have bought by then.
"""

import itertools
from xml.etree import ElementTree

import balance
from csv_table import ANY_CARD, COIN, FOLDER, GEM, PASS_POINTS, POWER, cards, mat, read, write

# Each pulse's role. Armoured pulses are half the size, and fast ones a third bigger.
OPENING = "plain plain plain plain plain"
PATTERNS = [
    "plain fast plain fast plain",
    "armoured plain plain armoured plain",
    "fast fast plain fast fast",
    "plain armoured fast plain fast",
]
SURGE = "armoured plain armoured fast fast"
ESCORT = "plain fast plain"
ESCORT_HEALTH = 0.4
PULSE_SIZE = {"fast": 1.3, "plain": 1.0, "armoured": 0.5}
PULSES = 5
PULSE_SECONDS = 3

# Every fourth round is a surge: a warning, and more health.
SURGE_EVERY = 4
SURGE_HEALTH = 1.15
# The clock's allowance for a round, and the seconds of it in which the heroes have targets.
ROUND_SECONDS = 20
FIGHTING_SECONDS = 18
# Endless waves follow without a pause, so they are smaller and grow at half the pace of rounds.
ENDLESS_SECONDS = 15
ENDLESS_PACE = 0.5
ENDLESS_LEAD_IN = 6
ENDLESS_BOSS_EVERY = 8
# The Round chapter whose rewards, crowds and damage each endless chapter borrows.
ENDLESS_RANKS = [4, 8, 12]

NO_WARNING, ENDLESS_WARNING, ENDLESS_BOSS, ROUND_WARNING, ROUND_BOSS = 0, 1, 2, 2, 3

ENEMIES = {enemy["Comment"]: enemy for enemy in read("EnemyConfig")}
TUNING = ElementTree.parse(FOLDER.parent / "Assets/GameObj/ScriptableObject/ConfigOther.asset").getroot()
STARTING_POWER = int(TUNING.get("initGamePower"))


def heroes_bought(power):
    spent = itertools.accumulate(balance.hero_price(n) for n in itertools.count(1))
    return sum(1 for _ in itertools.takewhile(lambda total: total <= power, spent))


def wave_health(difficulty, progress, power, rounds_played, seconds):
    """The total health that makes a wave as hard as asked. `progress` runs from 0 to 1 through the chapter."""
    damage = heroes_bought(power) * balance.LANDED_DAMAGE_PER_HERO * balance.STRENGTH_GROWTH**rounds_played
    ramp = balance.FIRST_WAVE_RAMP + (1 - balance.FIRST_WAVE_RAMP) * progress
    return damage * seconds * difficulty * ramp


def pulses(region, pattern, size):
    """(enemy, count) for each pulse."""
    roles = pattern.split()
    return [(ENEMIES[f"{region} {role}"], max(1, round(size / PULSES * PULSE_SIZE[role]))) for role in roles]


def pattern_of(rank, wave):
    if wave == 1:
        return OPENING
    return SURGE if wave % SURGE_EVERY == 0 else PATTERNS[(rank + wave + 1) % len(PATTERNS)]


def total(groups, column):
    return sum(int(enemy[column]) * count for enemy, count in groups)


class WaveFile:
    """The rows of one chapter's file. `rank` is the chapter's place among the Round chapters."""

    def __init__(self, chapter, rank):
        self.region = chapter["Scenes"]
        self.length = int(chapter["PassDay"])
        self.rank = rank
        self.rows = []

    def add(self, time, order, warning, groups, health, rewards=(), experience=0):
        delays = [0] + [PULSE_SECONDS] * len(groups)
        self.rows.append(
            dict(
                Day=len(self.rows) + 1,
                Time=time,
                WaveOrder=order,
                Waring=warning,
                Type=0,
                SkillBoxes="",
                EnemyGroup=[f"{enemy['Id']}:{count}:{delay}" for (enemy, count), delay in zip(groups, delays)],
                FixedEnemyGroup="",
                HpRatio=health / total(groups, "Hp"),
                AttackRatio=1 + balance.ATTACK_GROWTH * (self.rank - 1),
                ItemCount=list(rewards),
                TotalExp=experience,
            )
        )

    def boss(self):
        return [(ENEMIES[f"{self.region} boss"], 1)]

    def loot(self, wave):
        rewards = [mat(COIN, balance.round_coins(self.rank))]
        if wave % 3 == 0:
            rewards.append(cards(ANY_CARD, balance.battle_cards(self.rank)))
        return rewards

    def victory_loot(self):
        return [
            mat(COIN, 5 * balance.round_coins(self.rank)),
            cards(ANY_CARD, 2 * balance.battle_cards(self.rank)),
            mat(PASS_POINTS, balance.WIN_PASS_POINTS),
        ]


def round_waves(chapter, rank):
    file = WaveFile(chapter, rank)
    difficulty = balance.ROUND_DIFFICULTY[rank - 1]
    experience = balance.round_experience(rank)
    power = STARTING_POWER
    for number in range(1, file.length + 1):
        time = 1 + ROUND_SECONDS * (number - 1)
        size = balance.wave_size(rank, number)
        health = wave_health(difficulty, (number - 1) / (file.length - 1), power, number - 1, FIGHTING_SECONDS)
        if number == file.length:
            # The boss has a row of its own, so that its health is set apart from its escort's.
            boss_health = health * balance.BOSS_SHARE
            file.add(time, number, ROUND_BOSS, file.boss(), boss_health, file.victory_loot(), experience)
            file.add(time + 4, number, NO_WARNING, pulses(file.region, ESCORT, size), health * ESCORT_HEALTH)
            break
        surge = number % SURGE_EVERY == 0
        # Only this spelling is paid in the battle and left out of the settlement.
        income = f"Mat={POWER}_{balance.round_power(number)}"
        groups = pulses(file.region, pattern_of(rank, number), size)
        warning, health = (ROUND_WARNING, health * SURGE_HEALTH) if surge else (NO_WARNING, health)
        file.add(time, number, warning, groups, health, [income] + file.loot(number), experience)
        power += balance.round_power(number)
    return file.rows


def endless_waves(chapter, index):
    file = WaveFile(chapter, ENDLESS_RANKS[index])
    difficulty = balance.ENDLESS_DIFFICULTY[index]
    experience = balance.round_experience(file.rank) // 2
    power = STARTING_POWER
    for number in range(1, file.length + 1):
        time = ENDLESS_LEAD_IN + ENDLESS_SECONDS * (number - 1)
        rounds_played = (number - 1) * ENDLESS_PACE
        health = wave_health(difficulty, (number - 1) / (file.length - 1), power, rounds_played, ENDLESS_SECONDS)
        if number == file.length or number % ENDLESS_BOSS_EVERY == 0:
            groups = file.boss()
            loot = (file.victory_loot() if number == file.length else file.loot(number)) + [mat(GEM, 10)]
            file.add(time, number, ENDLESS_BOSS, groups, health * balance.BOSS_SHARE, loot, experience)
        else:
            size = balance.wave_size(file.rank, 1 + rounds_played)
            groups = pulses(file.region, pattern_of(file.rank, number), size)
            warning = ENDLESS_WARNING if number % SURGE_EVERY == 0 else NO_WARNING
            file.add(time, number, warning, groups, health, file.loot(number), experience)
        power += total(groups, "GamePoint")
    return file.rows


def chapters_by_mode():
    """The Round chapters, and the endless ones."""
    chapters = read("NChapterConfig")
    first_endless = [chapter["IsMaxChap"] for chapter in chapters].index("EndLessDungenStart")
    return chapters[:first_endless], chapters[first_endless:]


def write_all():
    rounds, endless = chapters_by_mode()
    for rank, chapter in enumerate(rounds, 1):
        write(chapter["ChapterWave"], round_waves(chapter, rank))
    for index, chapter in enumerate(endless):
        write(chapter["ChapterWave"], endless_waves(chapter, index))
    write("PlayHeroCost", (dict(Id=n, Experience=balance.hero_price(n)) for n in range(1, 61)))
    write("PlayLevelConfig", (dict(Id=n, Experience=balance.bar_experience(n), SkillBoxes="") for n in range(1, 41)))
