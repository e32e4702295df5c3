#!/usr/bin/env python3
"""Writes the game's music and effects to content/Sound. Needs the `lame` encoder."""

import subprocess
import sys
from array import array
from pathlib import Path

sys.dont_write_bytecode = True

from effects import EFFECTS
from synth import RATE, loudness, peak, scaled, shaped
from tunes import TUNES

FOLDER = Path(__file__).resolve().parents[2] / "content" / "Sound"
MUSIC_LOUDNESS = -18
CEILING = 0.8  # leaves room for the overshoot of MP3 coding


def write(name, sound, gain):
    sound = scaled(sound, min(gain, CEILING / peak(sound)))
    pcm = array("h", (round(s * 32767) for s in sound))
    layout = ["-r", "-s", str(RATE / 1000), "-m", "m", f"--{sys.byteorder}-endian"]
    subprocess.run(["lame", "--silent", *layout, "-V", "3", "-", FOLDER / f"{name}.mp3"], input=pcm.tobytes(), check=True)
    print(f"{name}.mp3: {len(sound) / RATE:.2f} s")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (recipe, decibels) in EFFECTS.items():
        sound = shaped(recipe().sound, 0.0005, 0.01)
        write(name, sound, 10 ** (decibels / 20) / loudness(sound))
    for name, compose in TUNES.items():
        # The coder cannot see across the loop's seam, so the two ends meet at silence, just before a downbeat.
        sound = shaped(compose(), 0.002, 0.004)
        write(name, sound, 10 ** (MUSIC_LOUDNESS / 20) / loudness(sound, window=len(sound) / RATE))


if __name__ == "__main__":
    main()
