"""The sound effects, one recipe each."""

from synth import Track, bell, harp, horn, marimba, noise, partials, shaped, thump


def bubble(start, end, seconds):
    return shaped(partials(start, seconds, [(1, 1, 2 / seconds), (2, 0.2, 5 / seconds)], glide_to=end))


def whoosh(start, end, seconds, width=0.6):
    return shaped(noise(seconds, start, sweep_to=end, width=width), seconds * 0.3, seconds * 0.7)


def click():
    """A wooden tick."""
    return Track(0.08).add(0, bubble(620, 980, 0.06)).add(0, shaped(noise(0.03, 3200, 160), 0.001), 0.3)


def merge():
    """Two drops run together and ring."""
    track = Track(0.5).add(0, bubble(260, 520, 0.09)).add(0.06, bubble(390, 880, 0.1))
    return track.run(0.13, 0, bell, "D5 A5", 0.36, 0.45)


def match():
    """A quick sparkle, in the merge's key because the two sound together."""
    return Track(0.5).run(0, 0.045, bell, "A5 D6 F#6 A6", 0.28).echo((0.09, 0.2))


def create_hero():
    """A spring and a soft landing."""
    track = Track(0.42).add(0, whoosh(700, 3000, 0.14), 0.4).add(0, bubble(220, 660, 0.14), 0.8)
    return track.add(0.13, thump(190, 90, 0.12), 0.8).run(0.13, 0, marimba, "G4 D5", 0.08, 0.5)


def coins():
    """A few coins drop on a heap."""
    track = Track(0.42)
    for at, frequency, gain in [(0, 2350, 1), (0.055, 2960, 0.8), (0.1, 2630, 0.6), (0.17, 3520, 0.7)]:
        ring = partials(frequency, 0.24, [(1, 1, 20), (1.51, 0.45, 30), (2.32, 0.25, 45)])
        track.add(at, shaped(ring, 0.001), gain)
    return track


def sword():
    """A swish with a thin ring of steel."""
    steel = shaped(partials(1870, 0.16, [(1, 1, 24), (1.47, 0.6, 30), (2.09, 0.4, 40)]))
    return Track(0.22).add(0, whoosh(4200, 900, 0.16)).add(0.04, steel, 0.12)


def flame():
    """A roar of fire that crackles."""
    track = Track(0.55).add(0, whoosh(320, 1100, 0.55, width=1.2)).add(0, thump(110, 70, 0.4), 0.25)
    for i, at in enumerate([0.07, 0.13, 0.22, 0.26, 0.35, 0.42]):
        track.add(at, shaped(noise(0.025, 3600, 190, seed=i), 0.001, 0.005), 0.35)
    return track


def hit():
    """A dull pat; dozens of them sound each second."""
    return Track(0.09).add(0, thump(420, 150, 0.08)).add(0, shaped(noise(0.05, 1700, 80), 0.001), 0.55)


def enemy_dies():
    """A squeak and a puff of smoke."""
    return Track(0.28).add(0, bubble(880, 210, 0.16)).add(0.03, shaped(noise(0.24, 1500, 14, sweep_to=400), 0.01), 0.6)


def wall_hit():
    """A heavy blow on stone, and rubble."""
    track = Track(0.45).add(0, thump(170, 48, 0.32)).add(0, shaped(noise(0.3, 520, 13, width=1.5), 0.001))
    for i, at in enumerate([0.11, 0.18, 0.27, 0.33]):
        track.add(at, shaped(noise(0.06, 1500 - 200 * i, 65, width=0.4, seed=i), 0.001), 0.35 - 0.06 * i)
    return track


def warning():
    """The watchman's horn, twice, over a war drum."""
    track = Track(1.7)
    for at in (0, 0.72):
        track.run(at, 0, horn, "D3 A3", 0.2).run(at + 0.22, 0, horn, "F3 C4 F4", 0.42, 0.8)
        track.add(at, thump(120, 55, 0.35), 1.2)
    return track.echo((0.13, 0.22), (0.29, 0.1))


def skill():
    """A harp sweep into a shimmer."""
    track = Track(1.0).run(0, 0.04, harp, "D4 G4 A4 D5 G5 A5", 0.1).add(0, whoosh(2500, 9000, 0.6), 0.12)
    return track.run(0.25, 0.03, bell, "D6 A6", 0.6, 0.5).echo((0.12, 0.22))


def chest():
    """A latch, a creaking lid, and treasure."""
    creak = shaped(partials(62, 0.22, [(n, 0.3, 0) for n in range(7, 15)], glide_to=105), 0.04, 0.06)
    track = Track(1.15).add(0, thump(520, 300, 0.05)).add(0.05, creak, 0.3).add(0.27, thump(200, 100, 0.12))
    return track.run(0.29, 0.06, bell, "C5 G5 C6 E6 G6", 0.55, 0.55).echo((0.11, 0.16))


def level_up():
    """A short fanfare."""
    track = Track(1.0).run(0, 0.09, horn, "G4 D5 B4", 0.08).run(0.27, 0, horn, "B4 D5 G5", 0.45, 0.6)
    return track.run(0.27, 0.07, bell, "G6 B6 D7", 0.5, 0.22).echo((0.14, 0.18))


# Clip name: (recipe, loudness in dB). What is heard all the time is kept under what is heard now and then.
EFFECTS = {
    "Click": (click, -20),
    "merge": (merge, -17),
    "res_Sound_Match": (match, -20),
    "createHero": (create_hero, -17),
    "Sound_Coins": (coins, -21),
    "101atk": (sword, -23),
    "106atk": (flame, -22),
    "common_hit": (hit, -24),
    "enemyDie": (enemy_dies, -21),
    "player_hit": (wall_hit, -16),
    "warming": (warning, -16),
    "getSkill": (skill, -17),
    "open_chest": (chest, -17),
    "cardUp": (level_up, -17),
}
