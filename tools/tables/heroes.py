"""The heroes' levels and merge grades."""

from pathlib import PurePosixPath

import balance
from csv_table import COIN, mat, read, rounded, write

GRADES = range(1, 11)


def level_cards(hero, level):
    return round(balance.LEVEL_CARDS[level - 1] * balance.CARD_SHARE_BY_QUALITY[int(hero["Quality"])])


def level_row(hero, level):
    hero_id = int(hero["Id"])
    damage, interval, reach, _ = balance.HERO_STATS[hero_id]
    return dict(
        Id=hero_id * 1000 + level,
        HeroId=hero_id,
        Level=level,
        AttackDamage=round(damage * balance.LEVEL_DAMAGE_GROWTH ** (level - 1)),
        AttackInterval=interval,
        AttackDistance=reach,
        EffectDuration=2,
        ExtraAttributeValue=0,
        Costs=[mat(hero_id, -level_cards(hero, level)), mat(COIN, -rounded(balance.level_coins(level)))],
        UiShow=hero["HeroShowIcon"],
    )


def grade_row(hero, grade):
    hero_id = int(hero["Id"])
    art = PurePosixPath(hero["HeroShowIcon"]).stem
    gear = (grade + 2) // 3  # richer at grades 4, 7 and 10
    return dict(
        Id=hero_id * 100 + grade,
        HeroId=hero_id,
        Grade=grade,
        AttackRatio=balance.HERO_STATS[hero_id][3] ** (grade - 1),
        AttackSpeedRatio=-balance.GRADE_INTERVAL_CUT * (grade - 1),
        Sprite=f"Assets/GameObj/Hero/{art}/{art}_{gear}.prefab",
        FightPrefab=f"Assets/GameObj/Hero/{art}/{art}_attack.prefab",
    )


def write_all():
    heroes = read("HeroConfig")
    levels = range(1, len(balance.LEVEL_CARDS) + 1)
    write("HeroLevelConfig", (level_row(hero, level) for hero in heroes for level in levels))
    write("HeroGradeConfig", (grade_row(hero, grade) for hero in heroes for grade in GRADES))
