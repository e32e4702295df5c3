"""A small software synthesiser: oscillators, filters, a few instruments and a track to mix them on.

A sound is a list of mono samples at RATE. Noise is seeded, so a run always writes the same files.
"""

import math
import random
from functools import lru_cache

RATE = 44100
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[name[0]] + name.count("#") - name[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def samples(seconds):
    return round(seconds * RATE)


def partials(frequency, seconds, series, glide_to=None, vibrato=0.0):
    """A sum of sines. `series` lists (frequency ratio, level, decay per second)."""
    count = samples(seconds)
    bend = math.log((glide_to or frequency) / frequency) / count
    phases, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        wobble = 1 + vibrato * min(1.0, t * 4) * math.sin(TAU * 5.5 * t)
        phase += TAU * frequency * math.exp(bend * i) * wobble / RATE
        phases.append(phase)
    sound = [0.0] * count
    for ratio, level, decay in series:
        if max(frequency, glide_to or 0) * ratio > 15000:
            continue
        fall = -decay / RATE
        sound = [s + level * math.exp(fall * i) * math.sin(ratio * p) for i, (s, p) in enumerate(zip(sound, phases))]
    return sound


def noise(seconds, centre, decay=0.0, sweep_to=None, width=1.0, seed=1):
    """White noise through a band-pass filter whose centre may sweep."""
    generator = random.Random(seed)
    count = samples(seconds)
    sound, low, band = [], 0.0, 0.0
    for i in range(count):
        frequency = centre * ((sweep_to or centre) / centre) ** (i / count)
        g = math.tan(math.pi * frequency / RATE)
        high = (generator.uniform(-1, 1) - (width + g) * band - low) / (1 + g * (g + width))
        passed = g * high + band
        band = g * high + passed
        low += 2 * g * passed
        sound.append(passed * math.exp(-decay * i / RATE))
    return scaled(sound, 1 / peak(sound))


def shaped(sound, attack=0.003, release=0.02):
    """Fades both ends, so that a note neither starts nor stops with a click."""
    rise, fall, last = samples(attack), samples(release), len(sound) - 1
    return [s * min(1.0, i / rise, (last - i) / fall) for i, s in enumerate(sound)]


def scaled(sound, gain):
    return [s * gain for s in sound]


def peak(sound):
    return max(map(abs, sound))


def loudness(sound, window=0.1):
    """The RMS level of the loudest stretch, which is how loud a short effect seems."""
    size = min(samples(window), len(sound))
    starts = range(0, len(sound) - size + 1, max(1, size // 4))
    return max(math.sqrt(sum(s * s for s in sound[i : i + size]) / size) for i in starts)


# Instruments take a note's name and its length. Tunes repeat their notes, hence the caches.


@lru_cache(maxsize=None)
def flute(note, seconds):
    series = [(1, 1, 0.5), (2, 0.28, 1), (3, 0.12, 2), (4, 0.04, 3)]
    return shaped(partials(pitch(note), seconds + 0.05, series, vibrato=0.005), 0.03, 0.09)


@lru_cache(maxsize=None)
def horn(note, seconds):
    series = [(n, 0.75 / n**1.05, 0.5 + 0.45 * n) for n in range(1, 10)]
    return shaped(partials(pitch(note), seconds + 0.01, series, vibrato=0.004), 0.014, 0.05)


@lru_cache(maxsize=None)
def harp(note, seconds):
    series = [(n, 0.8 / n**1.5, 3 + 2.5 * n) for n in range(1, 7)]
    return shaped(partials(pitch(note), seconds + 0.35, series), 0.003, 0.15)


@lru_cache(maxsize=None)
def marimba(note, seconds):
    return shaped(partials(pitch(note), seconds + 0.2, [(1, 1, 11), (4, 0.35, 32), (9.9, 0.08, 70)]), 0.002, 0.08)


@lru_cache(maxsize=None)
def bell(note, seconds):
    fade = 4 / seconds
    series = [(1, 1, fade), (2, 0.3, fade * 1.6), (3.01, 0.16, fade * 2.4), (5.43, 0.07, fade * 4)]
    return shaped(partials(pitch(note), seconds, series), 0.002, seconds / 4)


@lru_cache(maxsize=None)
def pad(note, seconds):
    series = [(0.997, 0.5, 0), (1.003, 0.5, 0), (2.004, 0.2, 0), (2.995, 0.08, 0)]
    return shaped(partials(pitch(note), seconds + 0.25, series), 0.25, 0.35)


@lru_cache(maxsize=None)
def bass(note, seconds):
    # The upper partials carry the line on a phone's speaker, which has no low end.
    series = [(1, 1, 1.5), (2, 0.6, 3), (3, 0.35, 6), (4, 0.2, 9), (5, 0.1, 12)]
    return shaped(partials(pitch(note), seconds, series), 0.005, 0.04)


def thump(start, end, seconds):
    """A falling sine: the body of a drum or a blow."""
    return shaped(partials(start, seconds, [(1, 1, 4 / seconds), (2, 0.25, 8 / seconds)], glide_to=end), 0.001)


class Track:
    """A stretch of time that sounds are mixed onto. On a looping track what runs past the end wraps to the start."""

    def __init__(self, seconds, looping=False):
        self.sound = [0.0] * samples(seconds)
        self.looping = looping

    def add(self, at, sound, gain=1.0):
        start = samples(at)
        room = len(self.sound) - start
        stop = start + min(room, len(sound))
        self.sound[start:stop] = [a + b * gain for a, b in zip(self.sound[start:stop], sound)]
        if self.looping and len(sound) > room:
            self.add(0, sound[room:], gain)
        return self

    def run(self, at, step, instrument, notes, seconds, gain=1.0):
        """Plays the notes one after another, `step` seconds apart; with a step of 0, as a chord."""
        for i, note in enumerate(notes.split()):
            self.add(at + i * step, instrument(note, seconds), gain)
        return self

    def echo(self, *taps):
        """Adds delayed copies of all that is on the track; a tap is (seconds, gain)."""
        dry = self.sound[:]
        for delay, gain in taps:
            self.add(delay, dry, gain)
        return self
