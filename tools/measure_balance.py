#!/usr/bin/env python3
"""Measures the game's balance with the playtest bot, and prints the tables of docs/balance.md.

    tools/measure_balance.py progress [--seeds N] [--days N] [--battles-per-day N]
        A new player who plays a few battles a day and does the chores between them: the day on which each chapter
        first falls, how long a battle lasts, and how often it is lost.
    tools/measure_balance.py fresh [--seeds N] [--chapters 1,3,6]
        A player who has reached a chapter with every hero still at level 1: how often the chapter is won.
    tools/measure_balance.py heroes [--seeds N] [--chapters 1,2,4] [--company-chapter N]
        A board of one hero alone, at level 1: how far each hero gets on its own; and each hero in a lineup with three
        others drawn at random, all at level 1, in a chapter that such lineups win about half the time.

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
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build" / "release" / "playtest"
LAST_CHAPTER = 12
HEROES = {101: "swordsman", 102: "archer", 103: "ice witch", 104: "bomber", 105: "hunter", 106: "flame dragon",
          107: "golden dragon", 108: "cat", 109: "striker"}
DAY = 86400


def play(seed, script):
    """The report lines of one run, as dictionaries."""
    done = subprocess.run([str(PLAYTEST), "--seed", str(seed), "-"], input=script, capture_output=True, text=True,
                          timeout=3600)
    if done.returncode != 0:
        raise RuntimeError(f"seed {seed} failed:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
    return [dict(pair.split("=", 1) for pair in line.split() if "=" in pair)
            for line in done.stdout.splitlines() if line.startswith("seconds=")]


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
            if won and chapter_before not in fallen:
                fallen.add(chapter_before)
                first_day[chapter_before].append(today)
            chapter_before = int(report["chapter"])

    print(f"{args.seeds} new players, {args.battles_per_day} battles a day for {args.days} days, "
          f"{battles} battles in all.\n")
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
    def battle(chapter, lineup):
        unlocks = "".join(f"set hero{hero} 1\n" for hero in sorted(set(lineup)))
        return f"home {chapter}\n{unlocks}lineup {' '.join(map(str, lineup))}\nbattlebot 1\nreport\n"

    def company(hero, seed):
        others = random.Random(hero * 1000 + seed).sample([other for other in HEROES if other != hero], 3)
        return [hero] + others

    alone = [(seed, battle(chapter, [hero] * 4)) for hero in HEROES for chapter in chapters
             for seed in range(1, args.seeds + 1)]
    together = [(seed, battle(args.company_chapter, company(hero, seed))) for hero in HEROES
                for seed in range(1, args.seeds + 1)]
    runs = iter(run_all(alone + together, args.workers))
    won = lambda: sum(next(runs)[-1]["lastWon"] == "1" for _ in range(args.seeds))
    alone_wins = {hero: [won() for _ in chapters] for hero in HEROES}
    company_wins = {hero: won() for hero in HEROES}
    print(f"Every hero at level 1, {args.seeds} seeds a cell: battles won by a board of that hero alone, and by that "
          f"hero with three others drawn at random in chapter {args.company_chapter}.\n")
    print("| hero | " + " | ".join(f"alone, chapter {c}" for c in chapters) + " | with others |")
    print("|---|" + "---|" * (len(chapters) + 1))
    for hero, name in HEROES.items():
        cells = [f"{wins} of {args.seeds}" for wins in alone_wins[hero]] + [f"{company_wins[hero]} of {args.seeds}"]
        print(f"| {name} | " + " | ".join(cells) + " |")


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
    command.add_argument("--seeds", type=int, default=10)
    command.add_argument("--chapters", default="1,2,4")
    command.add_argument("--company-chapter", type=int, default=5)
    command.set_defaults(run=heroes)
    args = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"{PLAYTEST} is missing: build it with cmake --build --preset release --target playtest")
    args.run(args)


if __name__ == "__main__":
    main()
