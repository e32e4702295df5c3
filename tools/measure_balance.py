#!/usr/bin/env python3
"""Measures the game's balance with the playtest bot, and prints the tables of docs/balance.md.

    tools/measure_balance.py progress [--seeds N] [--days N] [--battles-per-day N]
        A new player who plays a few battles a day and does the chores between them: the day on which each chapter
        first falls, how long a battle lasts, and how often it is lost.
    tools/measure_balance.py fresh [--seeds N] [--chapters 1,3,6]
        A player who has reached a chapter with every hero still at level 1: how often the chapter is won.
    tools/measure_balance.py heroes [--seeds N] [--chapters 1,4,5] [--company-chapter N] [--lineups N] [--level N]
                                    [--endless]
        Every hero at level 1, or at --level. A board of one hero alone: how far each hero gets on its own. Lineups of
        four heroes drawn at random, in a chapter that they win about half the time: how often those with each hero win,
        and those without it. With --endless the chapters are endless ones (13 is the first).
    tools/measure_balance.py endless [--seeds N] [--days N] [--battles-per-day N]
        The endless chapters. A new player who plays a few battles a day and, once the endless mode has opened, the
        day's endless runs after them: when each endless chapter is first played and first won, how many waves a run
        gets through, how long it lasts and what it pays. Then every hero at level 1 and the first lineup, in each
        endless chapter.

It reads the `report` lines of build/release/playtest (tests/playtest/report.cpp), runs the seeds side by side, and
needs a release build of the playtest target.
"""
import argparse
import concurrent.futures
import os
import random
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build" / "release" / "playtest"
LAST_CHAPTER = 12
HEROES = {101: "swordsman", 102: "archer", 103: "ice witch", 104: "bomber", 105: "hunter", 106: "flame dragon",
          107: "golden dragon", 108: "cat", 109: "striker"}
DAY = 86400
CSV = ROOT / "content" / "Csv"
COIN, GEM, PASS_POINTS = "1", "4", "10000"
ROUND, ENDLESS = "1", "2"


def rows_of(table):
    header, *lines = (CSV / f"{table}.csv").read_text(encoding="utf-8").splitlines()
    columns = header.lstrip("#").split(",")
    return [dict(zip(columns, line.split(","))) for line in lines if line and not line.startswith("#")]


def endless_chapters():
    """The endless chapters in order, each with its number of waves."""
    chapters = rows_of("NChapterConfig")
    first = [row["IsMaxChap"].lower() for row in chapters].index("endlessdungenstart")
    return {int(row["Id"]): int(row["PassDay"]) for row in chapters[first:]}


def endless_opens():
    """The Round chapter that the endless mode's button waits for, and the endless runs a day."""
    button = ROOT / "content" / "UI" / "UIMain" / "UIMain.prefab"
    feature = button.read_text(encoding="utf-8").split('name="Mode"', 1)[1].split('unLockInfoId="', 1)[1].split('"')[0]
    condition = next(row for row in rows_of("UnLockConfig") if row["Id"] == feature)["UnLockCondition"]
    runs = next(row for row in rows_of("CommonCDConfig") if row["OneIndex"] == "EndLessDungen")["Count"]
    return int(condition.split("|")[2]), int(runs)


def play(seed, script):
    """The report lines of one run, as dictionaries."""
    done = subprocess.run([str(PLAYTEST), "--seed", str(seed), "-"], input=script, capture_output=True, text=True,
                          timeout=3600)
    if done.returncode != 0:
        raise RuntimeError(f"seed {seed} failed:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
    return [dict(pair.split("=", 1) for pair in line.split() if "=" in pair)
            for line in done.stdout.splitlines() if line.startswith("seconds=")]


class Session:
    """A playtest run that is given its script a few lines at a time, so that what comes next can follow the reports."""

    def __init__(self, seed):
        self.errors = tempfile.TemporaryFile("w+")
        self.seed = seed
        self.process = subprocess.Popen([str(PLAYTEST), "--seed", str(seed), "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.errors, text=True, bufsize=1)

    def run(self, script):
        """The report lines of the script, as dictionaries."""
        self.process.stdin.write(script)
        self.process.stdin.flush()
        reports = []
        while len(reports) < script.count("report\n"):
            line = self.process.stdout.readline()
            if not line:
                self.errors.seek(0)
                raise RuntimeError(f"seed {self.seed} failed:\n{self.errors.read()[-2000:]}")
            if line.startswith("seconds="):
                reports.append(dict(pair.split("=", 1) for pair in line.split() if "=" in pair))
        return reports

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=600)
        self.errors.close()


def run_all(jobs, workers):
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        return list(pool.map(lambda job: play(*job), jobs))


def share(part, whole):
    return f"{100 * part / whole:.0f}%" if whole else "-"


def progress(args):
    # Each day: a few battles with the chores between them, then the game is closed until the next day.
    day = "bot 1\nreport\n" * args.battles_per_day + f"relaunch {DAY - 3600}\n"
    runs = run_all([(seed, day * args.days) for seed in range(1, args.seeds + 1)], args.workers)

    first_day = {chapter: [] for chapter in range(1, LAST_CHAPTER + 1)}
    by_chapter = {chapter: ([], []) for chapter in range(1, LAST_CHAPTER + 1)}  # minutes of the battles won, and lost
    lengths, clock_lengths, losses, battles = [], [], 0, 0
    for reports in runs:
        chapter_before, fallen = 1, set()
        for number, report in enumerate(reports):
            today = number // args.battles_per_day + 1
            battles += 1
            lengths.append(float(report["lastBattleGameTime"]) / 60)
            clock_lengths.append(float(report["lastBattle"]) / 60)
            won = report["lastWon"] == "1"
            losses += not won
            by_chapter[min(chapter_before, LAST_CHAPTER)][0 if won else 1].append(lengths[-1])
            if won and chapter_before not in fallen:
                fallen.add(chapter_before)
                first_day[chapter_before].append(today)
            chapter_before = int(report["chapter"])

    endless_runs = sum(report.get("lastMode") == ENDLESS for reports in runs for report in reports)
    print(f"{args.seeds} new players, {args.battles_per_day} battles a day for {args.days} days, "
          f"{battles} battles in all" + (f", {endless_runs} of them endless runs" if endless_runs else "") + ".\n")
    print("| chapter | won by | first won, median day | latest day |")
    print("|---|---|---|---|")
    for chapter, days in first_day.items():
        if days:
            print(f"| {chapter} | {len(days)} of {args.seeds} | {statistics.median(days):g} | {max(days)} |")
        else:
            print(f"| {chapter} | 0 of {args.seeds} | - | - |")
    print(f"\n{share(losses, battles)} of the battles are lost. How long a battle lasts, in minutes:\n")
    print("| clock | shortest | quartiles | longest |")
    print("|---|---|---|---|")
    for name, values in (("the game's own speed", lengths), ("the bot's, which plays at double speed", clock_lengths)):
        quartiles = ", ".join(f"{q:.1f}" for q in statistics.quantiles(values, n=4))
        print(f"| {name} | {min(values):.1f} | {quartiles} | {max(values):.1f} |")
    print("\nBy the chapter played, in minutes of the game's own speed:\n")
    print("| chapter | battles | won | won: shortest, median, longest | lost: shortest, median, longest |")
    print("|---|---|---|---|---|")
    for chapter, (won, lost) in by_chapter.items():
        if won or lost:
            print(f"| {chapter} | {len(won) + len(lost)} | {share(len(won), len(won) + len(lost))} | {spread(won)} | "
                  f"{spread(lost)} |")


def fresh(args):
    chapters = [int(c) for c in args.chapters.split(",")]
    jobs = [(seed, f"home {chapter}\nbattlebot 1\nreport\n") for chapter in chapters
            for seed in range(1, args.seeds + 1)]
    runs = iter(run_all(jobs, args.workers))
    print(f"Every hero at level 1, the first lineup, {args.seeds} seeds a chapter.\n")
    print("| chapter | won | median battle, minutes |")
    print("|---|---|---|")
    for chapter in chapters:
        reports = [next(runs)[-1] for _ in range(args.seeds)]
        wins = sum(report["lastWon"] == "1" for report in reports)
        minutes = statistics.median(float(report["lastBattleGameTime"]) / 60 for report in reports)
        print(f"| {chapter} | {wins} of {args.seeds} | {minutes:.1f} |")


def heroes(args):
    chapters = [int(c) for c in args.chapters.split(",")]
    if args.endless and not set(chapters + [args.company_chapter]) <= set(endless_chapters()):
        sys.exit(f"--endless needs --chapters and --company-chapter among {', '.join(map(str, endless_chapters()))}")

    def title(chapter):
        return f"endless chapter {chapter - min(endless_chapters()) + 1}" if args.endless else f"chapter {chapter}"

    def battle(chapter, lineup):
        unlocks = "".join(f"set hero{hero} {args.level}\n" for hero in sorted(set(lineup)))
        start = f"home {chapter}\n"
        if args.endless:
            start = f"home {endless_opens()[0]}\ntap modeBtn\nwait 1\nset chapter {chapter}\n"
        return f"{start}{unlocks}lineup {' '.join(map(str, lineup))}\nbattlebot 1\nreport\n"

    # Mixed lineups of four heroes drawn at random, the same for every run.
    draw = random.Random(args.company_chapter)
    mixed = [draw.sample(list(HEROES), 4) for _ in range(args.lineups)]
    alone = [(seed, battle(chapter, [hero] * 4)) for hero in HEROES for chapter in chapters
             for seed in range(1, args.seeds + 1)]
    together = [(number + 1, battle(args.company_chapter, lineup)) for number, lineup in enumerate(mixed)]
    runs = iter(run_all(alone + together, args.workers))
    alone_wins = {hero: [sum(next(runs)[-1]["lastWon"] == "1" for _ in range(args.seeds)) for _ in chapters]
                  for hero in HEROES}
    mixed_won = [next(runs)[-1]["lastWon"] == "1" for _ in mixed]
    overall = sum(mixed_won) / len(mixed)

    print(f"Every hero at level {args.level}. Alone: a board of that hero only, {args.seeds} seeds a cell. Mixed: "
          f"{len(mixed)} lineups of four different heroes drawn at random, in {title(args.company_chapter)}, which "
          f"they win {share(sum(mixed_won), len(mixed))} of the time; the lineups with the hero and those without "
          "it.\n")
    print("| hero | " + " | ".join(f"alone, {title(c)}" for c in chapters) + " | mixed, with it | mixed, without it |")
    print("|---|" + "---|" * (len(chapters) + 2))
    for hero, name in HEROES.items():
        with_it = [won for lineup, won in zip(mixed, mixed_won) if hero in lineup]
        without = [won for lineup, won in zip(mixed, mixed_won) if hero not in lineup]
        cells = [f"{wins} of {args.seeds}" for wins in alone_wins[hero]]
        cells += [f"{share(sum(with_it), len(with_it))} of {len(with_it)}",
                  f"{share(sum(without), len(without))} of {len(without)}"]
        print(f"| {name} | " + " | ".join(cells) + " |")
    return overall


def paid(report):
    """Coins, hero cards, gems and pass points of the last settlement."""
    totals = {"coins": 0, "cards": 0, "gems": 0, "pass": 0}
    for entry in report["lastPaid"].split("|"):
        if "=" not in entry:
            continue
        material, count = entry.split("=", 1)[1].split("_")
        key = {COIN: "coins", GEM: "gems", PASS_POINTS: "pass"}.get(material)
        if key is None and int(material) in HEROES:
            key = "cards"
        if key:
            totals[key] += int(float(count))
    return totals


def lineup_level(report):
    """The mean level of the heroes lined up."""
    lineup = report["lineup"].split(",")
    return statistics.mean(int(report[f"hero{hero}"]) for hero in lineup)


def endless_player(seed, args, opens_at, runs_a_day, first_endless):
    """Each day the battles of the chapters, then the endless runs, as a player who has both would play them.

    The endless runs of each day, each with `played`, the endless chapter that it was, `day` and `roundChapter`."""
    session = Session(seed)
    runs = []
    for today in range(1, args.days + 1):
        reports = session.run("bot 1\nreport\n" * args.battles_per_day)
        if int(reports[-1]["chapter"]) >= opens_at:
            # Announcements of what has just opened may still lie over the mode button.
            for wait in (2, 5, 10):
                if reports[-1]["mode"] == ENDLESS:
                    break
                reports += session.run(f"bot home\nwait {wait}\ntap modeBtn\nwait 1\nreport\n")
            before = reports[-1]
            for run in session.run("bot 1\nreport\n" * runs_a_day) if before["mode"] == ENDLESS else []:
                # Once the day's runs are used up, the bot goes back to the chapters.
                if run["lastMode"] == ENDLESS:
                    runs.append(dict(run, played=max(first_endless, int(before["endless"])), day=today,
                                     roundChapter=before["chapter"]))
                before = run
        session.run(f"relaunch {DAY - 3600}\nreport\n")
    session.close()
    return runs


def spread(values, digits=1):
    """The least, the median and the most."""
    if not values:
        return "-"
    return f"{min(values):.{digits}f}, {statistics.median(values):.{digits}f}, {max(values):.{digits}f}"


def endless_runs_table(runs_by_chapter, chapters):
    print("| chapter | runs | won | waves: fewest, median, most | won: minutes | lost: minutes |")
    print("|---|---|---|---|---|---|")
    for chapter, waves in chapters.items():
        runs = runs_by_chapter.get(chapter, [])
        if not runs:
            continue
        won = [float(run["lastBattleGameTime"]) / 60 for run in runs if run["lastWon"] == "1"]
        lost = [float(run["lastBattleGameTime"]) / 60 for run in runs if run["lastWon"] != "1"]
        reached = [int(run["lastRounds"]) for run in runs]
        print(f"| {chapter - min(chapters) + 1} | {len(runs)} | {share(len(won), len(runs))} | "
              f"{spread(reached, 0)} of {waves} | {spread(won)} | {spread(lost)} |")


def pay_table(runs_by_chapter, chapters):
    print("| chapter | runs | coins | hero cards | gems | pass points |")
    print("|---|---|---|---|---|---|")
    for chapter in chapters:
        for outcome, runs in (("won", [r for r in runs_by_chapter.get(chapter, []) if r["lastWon"] == "1"]),
                              ("lost", [r for r in runs_by_chapter.get(chapter, []) if r["lastWon"] != "1"])):
            if not runs:
                continue
            pays = [paid(run) for run in runs]
            cells = [spread([pay[key] for pay in pays], 0) for key in ("coins", "cards", "gems", "pass")]
            print(f"| {chapter - min(chapters) + 1}, {outcome} | {len(runs)} | " + " | ".join(cells) + " |")


def endless(args):
    chapters = endless_chapters()
    first = min(chapters)
    opens_at, runs_a_day = endless_opens()
    with concurrent.futures.ThreadPoolExecutor(args.workers) as pool:
        players = list(pool.map(lambda seed: endless_player(seed, args, opens_at, runs_a_day, first),
                                range(1, args.seeds + 1)))

    opened = {chapter: [] for chapter in chapters}  # each player's first run: the day, the chapter, the lineup's level
    fallen = {chapter: [] for chapter in chapters}  # the day of each player's first win
    until_won = {chapter: [] for chapter in chapters}  # the runs of a chapter not yet won, and the winning one
    replays = {chapter: [] for chapter in chapters}
    for runs in players:
        for chapter in chapters:
            mine = [run for run in runs if run["played"] == chapter]
            if mine:
                opened[chapter].append((mine[0]["day"], int(mine[0]["roundChapter"]), lineup_level(mine[0])))
        won_already = set()
        for run in runs:
            chapter = run["played"]
            (replays if chapter in won_already else until_won)[chapter].append(run)
            if run["lastWon"] == "1" and chapter not in won_already:
                won_already.add(chapter)
                fallen[chapter].append(run["day"])

    print(f"{args.seeds} new players, {args.battles_per_day} battles of the chapters a day for {args.days} days and, "
          f"once chapter {opens_at} has opened the endless mode, the day's {runs_a_day} endless runs after them: "
          f"{sum(map(len, players))} endless runs in all.\n")
    print("| chapter | waves | first played by | first played: median day, chapter reached, lineup's level | won by | "
          "first won: median day, latest |")
    print("|---|---|---|---|---|---|")
    for chapter, waves in chapters.items():
        days, reached, levels = zip(*opened[chapter]) if opened[chapter] else ((), (), ())
        start = (f"{statistics.median(days):g}, {statistics.median(reached):g}, {statistics.median(levels):.1f}"
                 if days else "-")
        won = f"{statistics.median(fallen[chapter]):g}, {max(fallen[chapter])}" if fallen[chapter] else "-"
        print(f"| {chapter - first + 1} | {waves} | {len(days)} of {args.seeds} | {start} | "
              f"{len(fallen[chapter])} of {args.seeds} | {won} |")
    print("\nThe runs of each endless chapter until it has first been won, at the game's own speed:\n")
    endless_runs_table(until_won, chapters)
    print("\nThe runs of a chapter already won:\n")
    endless_runs_table(replays, chapters)
    print("\nWhat a run pays (fewest, median, most), the runs until the first win:\n")
    pay_table(until_won, chapters)

    jobs = [(seed, f"home {opens_at}\ntap modeBtn\nwait 1\nset chapter {chapter}\nbattlebot 1\nreport\n")
            for chapter in chapters for seed in range(1, args.seeds + 1)]
    fresh_runs = iter(run_all(jobs, args.workers))
    print(f"\nEvery hero at level 1, the first lineup, {args.seeds} seeds a chapter:\n")
    endless_runs_table({chapter: [next(fresh_runs)[-1] for _ in range(args.seeds)] for chapter in chapters}, chapters)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--workers", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("progress")
    command.add_argument("--seeds", type=int, default=20)
    command.add_argument("--days", type=int, default=30)
    command.add_argument("--battles-per-day", type=int, default=4)
    command.set_defaults(run=progress)
    command = commands.add_parser("fresh")
    command.add_argument("--seeds", type=int, default=20)
    command.add_argument("--chapters", default="1,2,3,4,5,6,7,8")
    command.set_defaults(run=fresh)
    command = commands.add_parser("heroes")
    command.add_argument("--seeds", type=int, default=20)
    command.add_argument("--chapters", default="1,4,5")
    command.add_argument("--company-chapter", type=int, default=5)
    command.add_argument("--lineups", type=int, default=360)
    command.add_argument("--endless", action="store_true", help="the chapters are endless ones")
    command.add_argument("--level", type=int, default=1, help="every hero's level")
    command.set_defaults(run=heroes)
    command = commands.add_parser("endless")
    command.add_argument("--seeds", type=int, default=20)
    command.add_argument("--days", type=int, default=30)
    command.add_argument("--battles-per-day", type=int, default=4)
    command.set_defaults(run=endless)
    args = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"{PLAYTEST} is missing: build it with cmake --build --preset release --target playtest")
    args.run(args)


if __name__ == "__main__":
    main()
