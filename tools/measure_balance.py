#!/usr/bin/env python3
"""Measures the game's balance with the playtest bot, and prints the tables of docs/balance.md.

    tools/measure_balance.py progress [--seeds N] [--days N] [--battles-per-day N]
        A new player who plays a few battles a day and does the chores between them: the day on which each chapter
        first falls, how long a battle lasts, and how often it is lost.
    tools/measure_balance.py fresh [--seeds N] [--chapters 1,3,6]
        A player who has reached a chapter with every hero still at level 1: how often the chapter is won.
    tools/measure_balance.py heroes [--seeds N] [--chapters 1,4,5] [--company-chapter N] [--lineups N]
        Every hero at level 1. A board of one hero alone: how far each hero gets on its own. Lineups of four heroes
        drawn at random, in a chapter that they win about half the time: how often those with each hero win, and those
        without it.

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
    print("\nBy the chapter played, in minutes of the game's own speed:\n")
    print("| chapter | battles | won | won: shortest, median, longest | lost: shortest, median, longest |")
    print("|---|---|---|---|---|")
    spread = lambda values: f"{min(values):.1f}, {statistics.median(values):.1f}, {max(values):.1f}" if values else "-"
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

    def battle(chapter, lineup):
        unlocks = "".join(f"set hero{hero} 1\n" for hero in sorted(set(lineup)))
        return f"home {chapter}\n{unlocks}lineup {' '.join(map(str, lineup))}\nbattlebot 1\nreport\n"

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

    print(f"Every hero at level 1. Alone: a board of that hero only, {args.seeds} seeds a cell. Mixed: {len(mixed)} "
          f"lineups of four different heroes drawn at random, in chapter {args.company_chapter}, which they win "
          f"{share(sum(mixed_won), len(mixed))} of the time; the lineups with the hero and those without it.\n")
    print("| hero | " + " | ".join(f"alone, chapter {c}" for c in chapters) + " | mixed, with it | mixed, without it |")
    print("|---|" + "---|" * (len(chapters) + 2))
    for hero, name in HEROES.items():
        with_it = [won for lineup, won in zip(mixed, mixed_won) if hero in lineup]
        without = [won for lineup, won in zip(mixed, mixed_won) if hero not in lineup]
        cells = [f"{wins} of {args.seeds}" for wins in alone_wins[hero]]
        cells += [f"{share(sum(with_it), len(with_it))} of {len(with_it)}",
                  f"{share(sum(without), len(without))} of {len(without)}"]
        print(f"| {name} | " + " | ".join(cells) + " |")
    return overall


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
    command.set_defaults(run=heroes)
    args = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"{PLAYTEST} is missing: build it with cmake --build --preset release --target playtest")
    args.run(args)


if __name__ == "__main__":
    main()
