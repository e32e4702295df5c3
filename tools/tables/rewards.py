"""What the player earns between battles: levels, chests, the fund, idle rewards and the season pass."""

import calendar

import balance
from csv_table import (
    ANY_CARD,
    CHEST_EXPERIENCE,
    COIN,
    ENERGY,
    GEM,
    GOLDEN_KEY,
    PASS_POINTS,
    QUALITY_CARD,
    SILVER_KEY,
    WOODEN_KEY,
    box,
    cards,
    mat,
    read,
    rounded,
    write,
)
from heroes import level_cards
from waves import chapters_by_mode

PLAYER_LEVELS = range(1, 61)
CHEST_LEVELS = range(1, 11)
FUND_STEPS = range(2, 41, 2)
SEASON_YEARS = range(2026, 2037)
PASS_LEVELS = 30
# One reward set for each, taken in turn by the seasons.
FEATURED_HEROES = [106, 108, 107]

# The chests that are given as rewards. The chest screen knows the video chest by its id.
WOODEN_CHEST, VIDEO_CHEST, SILVER_CHEST, GOLDEN_CHEST = 40001, 40002, 40003, 40004
WHOLE_CHAPTER = 10000
PASS_LEVEL_ROW, PASS_END_CHEST_ROW = 1, 2
# The pass screen always charges this much for the end chest.
END_CHEST_POINTS = 1000


def player_level(level):
    reached = level + 1
    key = GOLDEN_KEY if reached % 10 == 0 else SILVER_KEY if reached % 5 == 0 else WOODEN_KEY
    award = [mat(GEM, 15), mat(COIN, 100 + 20 * level), mat(ENERGY, 10), mat(key, 1)]
    return dict(Id=level, Exp=balance.player_experience(level), AwardKey=award)


def chest(chest_id, kind, level=1, name=None):
    """Hero pools share the number of their quality."""
    scale = 1 + balance.CHEST_LEVEL_BONUS * (level - 1)
    counts = {quality: round(count * scale) for quality, count in balance.CHESTS[kind][2].items()}
    return dict(
        Id=chest_id,
        Name=f"item_chest_{name or kind}",
        Desc="",
        Icon=list(balance.CHESTS).index(kind) + 1,
        FixReward="",
        ShowReward=[mat(QUALITY_CARD[quality], count) for quality, count in counts.items()],
        DrawPool=[f"{quality}:{count}:{5 - quality}:30" for quality, count in counts.items()],
        DrawRandomPool="",
        DisableLock=0,
        DisableMax=0,
        UseDynamic=0,
        DisabledNotHas=0,
    )


def write_chests():
    store, contents = [], []
    for number, (kind, (price, experience, _)) in enumerate(balance.CHESTS.items(), 1):
        ids = {level: 1000 * number + level for level in CHEST_LEVELS}
        contents += [chest(chest_id, kind, level) for level, chest_id in ids.items()]
        store.append(
            dict(
                Id=number,
                Name=kind,
                UnlockChapter=0,
                PreCost=mat(WOODEN_KEY + number - 1, -1),
                Cost=mat(GEM, -price),
                ChapterBox="",
                Exp=mat(CHEST_EXPERIENCE, experience),
                LvBox=[f"{level}:{chest_id}" for level, chest_id in ids.items()],
            )
        )
    contents += [
        chest(WOODEN_CHEST, "wooden"),
        chest(VIDEO_CHEST, "silver", name="video"),
        chest(SILVER_CHEST, "silver"),
        chest(GOLDEN_CHEST, "golden"),
    ]
    write("StoreDrawCardsConfig", store)
    write("DrawCardsConfig", contents)
    write("StoreDrawCardLvConfig", (dict(Id=level, Exp=50 * level) for level in CHEST_LEVELS))


def chapter_chests(chapters):
    """One halfway and one at the end, which holds the cards that unlock the chapter's hero, if it has one."""
    unlocks = {hero["UnlockConditions"]: hero for hero in read("HeroConfig")}
    for chapter in chapters:
        number = int(chapter["Id"])
        halfway = [mat(COIN, 100 + 50 * number), mat(WOODEN_KEY, 1)]
        cleared = [mat(GEM, 40 + 10 * number), mat(GOLDEN_KEY if number % 3 == 0 else SILVER_KEY, 1)]
        if hero := unlocks.get(f"1:{number}"):
            cleared.insert(0, mat(hero["Id"], level_cards(hero, 1)))
        yield dict(Id=10 * number + 1, ChapterId=number, Day=int(chapter["PassDay"]) // 2 + 1, Items=halfway)
        yield dict(Id=10 * number + 2, ChapterId=number, Day=WHOLE_CHAPTER, Items=cleared)


def idle_rewards(chapter):
    constants = {row["Key"]: row["Value"] for row in read("GamePlayConst")}
    cycles = int(constants["OfflineFastTimeDuration"])
    hours = cycles * int(constants["OfflineTimeCycle"]) / 60
    coins = balance.idle_coins_per_hour(chapter)
    return dict(
        Id=chapter,
        Gold=coins,
        Exp=10 + 4 * chapter,
        Pool=[f"{ANY_CARD}:600", f"{QUALITY_CARD[2]}:350", f"{WOODEN_KEY}:{20 + 2 * chapter}"],
        NumRange="",
        FastPool=[mat(COIN, rounded(coins * hours)), cards(ANY_CARD, cycles)],
    )


def fund_step(level):
    milestone = level % 10 == 0
    return dict(
        Id=level,
        Award1Img="",
        Award1=box(SILVER_CHEST) if milestone else mat(GEM, 20),
        Award2Img="Art/Items/gems_2.png" if milestone else "Art/Items/gems_1.png",
        Award2=mat(GEM, 300 if milestone else 120),
        Award3Img="" if milestone else "Art/Items/gems_2.png",
        Award3=box(GOLDEN_CHEST) if milestone else mat(GEM, 300),
    )


def seasons():
    months = [(year, month) for year in SEASON_YEARS for month in range(1, 13)]
    for index, (year, month) in enumerate(months):
        yield dict(
            Id=index + 1,
            Name=f"{year}-{month:02}",
            UsePassConfig=index % len(FEATURED_HEROES) + 1,
            OpenTime=f"{month}/1/{year} 00:00:00",
            DurationTime=calendar.monthrange(year, month)[1],
        )


def pass_level(level, featured):
    """Level 0 is where a season starts; its rewards cannot be claimed."""
    layout, points = PASS_LEVEL_ROW, balance.PASS_LEVEL_POINTS
    milestone = level > 0 and level % 5 == 0
    if level > PASS_LEVELS:
        layout, points = PASS_END_CHEST_ROW, END_CHEST_POINTS
        free = paid = box(SILVER_CHEST)
    elif milestone and level % 10 == 0:
        free, paid = box(SILVER_CHEST), box(GOLDEN_CHEST)
    elif milestone:
        free, paid = mat(featured, 4), mat(featured, 15)
    else:
        coins = 200 + 20 * level
        free = [mat(COIN, coins), mat(GEM, 15), cards(ANY_CARD, 6), box(WOODEN_CHEST)][level % 4]
        paid = [mat(COIN, 4 * coins), mat(GEM, 80), cards(QUALITY_CARD[3], 8), mat(SILVER_KEY, 1)][level % 4]
    return dict(
        Id=level,
        ObjIndex=layout,
        NeedShowReward=milestone,
        UnLockRes=mat(PASS_POINTS, -points),
        AwardImg="",
        Award=free,
        AwardVipImg="",
        AwardVip=paid,
    )


def write_all():
    chapters, _ = chapters_by_mode()
    write("PlayerExpConfig", map(player_level, PLAYER_LEVELS))
    write_chests()
    write("MainBoxConfig", chapter_chests(chapters))
    write("offlineReward", (idle_rewards(int(chapter["Id"])) for chapter in chapters))
    write("FundConfig", map(fund_step, FUND_STEPS))
    write("PassConfig", seasons())
    for number, hero in enumerate(FEATURED_HEROES, 1):
        write(f"PassRewardConfig{number}", (pass_level(level, hero) for level in range(PASS_LEVELS + 2)))
