#!/usr/bin/env python3
"""Checks that every source file and header compiles on its own, as it would outside its batch.

    tools/compile_alone.py [--jobs N] [FILE...]      e.g. tools/compile_alone.py src/ui/meta/heroes/ui_hero.cpp

The build compiles a folder's files eight at a time, and with a precompiled header of the standard library, so a file
that forgets an include still builds as long as a neighbour or that header supplies it. This runs the compiler's syntax
check on each file alone, with the flags of build/release/compile_commands.json (configure the release preset first)
and without the precompiled header. Without FILEs it checks src, tests and bench, which takes a few minutes.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/release"


def bare(command):
    """The words of a compile command without its output, input and precompiled header."""
    words, kept = shlex.split(command), []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-include", "-x"):
            skip = True
        elif word != "-Winvalid-pch" and not word.endswith((".cpp", ".cxx")):
            kept.append(word)
    return kept


def flags_by_file():
    """The flags of every file that the build compiles, batched or not, and one set for each library's batches."""
    flags, libraries = {}, {}
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        source = Path(entry["file"])
        if "cmake_pch" in source.name:
            continue
        if source.parent.parent.name == "batches":
            libraries.setdefault(source.parent.name, bare(entry["command"]))
            for line in source.read_text().splitlines():
                if line.startswith("#include"):
                    flags[ROOT / "src" / line.split('"')[1]] = bare(entry["command"])
        else:
            flags[source] = bare(entry["command"])
    return flags, libraries


def flags_for(path, flags, libraries):
    if path in flags:
        return flags[path]
    # A header takes the flags of a neighbour, or of its library.
    neighbours = [known for known in flags if known.parent == path.parent]
    if neighbours:
        return flags[min(neighbours)]
    if path.is_relative_to(ROOT / "src/engine"):
        return libraries["engine"]
    if path.is_relative_to(ROOT / "src"):
        return libraries["game"]
    tests = [known for known in flags if known.is_relative_to(ROOT / path.relative_to(ROOT).parts[0])]
    return flags[min(tests)] if tests else libraries["game"]


def check(path, flags, libraries):
    command = flags_for(path, flags, libraries) + ["-fsyntax-only"]
    # A header goes in through an empty file, as the compiler would warn of its #pragma once in a main file.
    command += ["-include", str(path), "-x", "c++", os.devnull] if path.suffix == ".h" else [str(path)]
    result = subprocess.run(command, capture_output=True, text=True, cwd=BUILD)
    return path, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("files", nargs="*", type=Path)
    args = parser.parse_args()
    if not (BUILD / "compile_commands.json").exists():
        sys.exit("configure first: cmake --preset release")

    files = [path.resolve() for path in args.files]
    if not files:
        folders = [ROOT / "src", ROOT / "tests", ROOT / "bench"]
        files = sorted(path for folder in folders for path in folder.rglob("*") if path.suffix in (".cpp", ".h"))
    flags, libraries = flags_by_file()
    failed = 0
    with ThreadPoolExecutor(args.jobs) as pool:
        for path, code, errors in pool.map(lambda path: check(path, flags, libraries), files):
            if code:
                failed += 1
                print(f"{path.relative_to(ROOT)} does not compile on its own:\n{errors}")
    print(f"{len(files) - failed} of {len(files)} files compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
