"""The two looping tunes, each written as bars of a chord and a melody.

A melody lists notes as "name:eighths" (one eighth when no length is given); "-" is a rest.
A pattern has one character for each equal step of a bar.
"""

from synth import Track, bass, bell, flute, harp, horn, marimba, noise, pad, shaped, thump

# Name: (bass root, bass fifth, bass octave), (four chord tones, rising).
CHORDS = {
    "G": ("G2 D3 G3", "G3 B3 D4 G4"),
    "C": ("C2 G2 C3", "G3 C4 E4 G4"),
    "D": ("D2 A2 D3", "A3 D4 F#4 A4"),
    "Em": ("E2 B2 E3", "G3 B3 E4 G4"),
    "Am": ("A2 E3 A3", "A3 C4 E4 A4"),
    "Bm": ("B1 F#2 B2", "F#3 B3 D4 F#4"),
    "Dm": ("D2 A2 D3", "A3 D4 F4 A4"),
    "Bb": ("Bb1 F2 Bb2", "Bb3 D4 F4 Bb4"),
    "F": ("F2 C3 F3", "A3 C4 F4 A4"),
    "Gm": ("G2 D3 G3", "G3 Bb3 D4 G4"),
    "A": ("A1 E2 A2", "A3 C#4 E4 A4"),
}

HOME = [
    ("G", "B4:2 D5 G5:3 F#5 E5"),
    ("Bm", "D5:3 B4 D5:4"),
    ("C", "C5:2 E5 G5:3 A5 G5"),
    ("D", "F#5:3 E5 D5:3 -"),
    ("G", "B4:2 D5 G5:3 A5 B5"),
    ("Em", "G5:3 E5 B4:3 D5"),
    ("Am", "C5:2 E5:2 A4:2 B4 C5"),
    ("D", "D5:2 A4:4 -:2"),
    ("C", "E5 G5 C6:3 B5 A5 G5"),
    ("D", "A5:3 F#5 D5:3 -"),
    ("Bm", "D5 F#5 B5:3 A5 G5 F#5"),
    ("Em", "G5:3 E5 B4:3 -"),
    ("C", "C5 D5 E5:2 G5:2 E5:2"),
    ("Am", "A5:3 G5 E5:2 C5:2"),
    ("D", "D5:2 E5 F#5 A5:2 F#5:2"),
    ("G", "G5:5 -:3"),
]

BATTLE_CALL = [
    ("Dm", "D5 - D5 A4 D5 E5 F5:2"),
    ("Dm", "E5 D5 A5:3 G5 F5 E5"),
    ("Bb", "F5 - F5 D5 Bb4 D5 F5:2"),
    ("C", "G5 F5 E5:3 C5 E5:2"),
    ("Dm", "D5 - D5 A4 D5 E5 F5:2"),
    ("F", "G5 A5 C6:3 A5 F5 A5"),
]
BATTLE = (
    BATTLE_CALL
    + [("Gm", "Bb5:2 A5 G5 D5:2 G5:2"), ("A", "A5:3 E5 C#5:2 A4 -")]
    + BATTLE_CALL
    + [("A", "A5:2 G5 F5 E5:2 C#5:2"), ("Dm", "D5:5 - D5 E5")]
    + [
        ("Bb", "F5:3 Bb5:3 A5:2"),
        ("C", "G5:3 E5:3 G5:2"),
        ("F", "A5:3 C6:3 A5:2"),
        ("Dm", "F5:3 D5:3 F5:2"),
        ("Gm", "G5:3 Bb5:3 D6:2"),
        ("Bb", "D6:2 C6 Bb5 F5:2 Bb5:2"),
        ("A", "A5 - A5 - G5 F5 E5 F5"),
        ("A", "E5:2 C#5:2 A4:3 -"),
    ]
)

KICK = thump(135, 45, 0.17)
TOM = thump(210, 115, 0.2)
SNARE = Track(0.18).add(0, shaped(noise(0.18, 2600, 24, width=1.6), 0.001)).add(0, thump(240, 170, 0.1), 0.6).sound
BLOCK = thump(900, 820, 0.05)
SHAKER = shaped(noise(0.07, 7000, 45), 0.012)
HAT = shaped(noise(0.05, 9500, 80), 0.001)
CYMBAL = shaped(noise(1.2, 7500, 4), 0.002, 0.3)


class Score(Track):
    """A looping track that counts in bars of four beats."""

    def __init__(self, bars, tempo):
        self.bar = 240 / tempo
        super().__init__(bars * self.bar, looping=True)

    def melody(self, bar, instrument, notes, gain):
        eighth, at = self.bar / 8, 0
        for word in notes.split():
            note, _, length = word.partition(":")
            length = int(length or 1)
            if note != "-":
                self.add(bar * self.bar + at * eighth, instrument(note, length * eighth * 0.94), gain)
            at += length
        if at != 8:
            raise ValueError(f"'{notes}' does not fill a bar")

    def figure(self, bar, instrument, notes, pattern, gain, hold=0.9):
        """A digit of the pattern plays that one of the notes, for `hold` steps."""
        step = self.bar / len(pattern)
        for i, mark in enumerate(pattern):
            if mark.isdigit():
                self.add(bar * self.bar + i * step, instrument(notes.split()[int(mark)], step * hold), gain)

    def drum(self, bar, sound, pattern, gain):
        """An "X" of the pattern is a full stroke, an "x" a light one."""
        for i, mark in enumerate(pattern):
            if mark != ".":
                self.add((bar + i / len(pattern)) * self.bar, sound, gain if mark == "X" else gain / 2)


def home():
    """A stroll in G major: flute over harp, with chimes in the second half."""
    score = Score(len(HOME), tempo=96)
    for bar, (chord, melody) in enumerate(HOME):
        tones = CHORDS[chord][1]
        score.melody(bar, flute, melody, 0.42)
        score.figure(bar, harp, tones, "01232123", 0.3)
        score.run(bar * score.bar, 0, pad, tones, score.bar, 0.045)
        if bar >= 8:
            score.melody(bar, bell, melody, 0.13)
    score.echo((0.083, 0.14), (0.197, 0.11), (score.bar * 3 / 16, 0.15))
    for bar, (chord, _) in enumerate(HOME):
        score.figure(bar, bass, CHORDS[chord][0], "0..01.0.", 0.27, hold=1.5)
        score.drum(bar, KICK, "X...X..x", 0.36)
        score.drum(bar, BLOCK, "..X..xXx" if bar % 4 == 3 else "..X...X.", 0.15)
        score.drum(bar, SHAKER, "xXxXxXxX", 0.1)
    return score.sound


def battle():
    """A gallop in D minor: a horn call played twice, then a broad answer."""
    score = Score(len(BATTLE), tempo=144)
    for bar, (chord, melody) in enumerate(BATTLE):
        tones = CHORDS[chord][1]
        score.melody(bar, horn, melody, 0.48)
        score.figure(bar, marimba, tones, "0213" * 4 if bar >= 8 else "1.3.2.31" * 2, 0.17)
        if bar >= 16:
            score.melody(bar, flute, melody, 0.12)
            score.run(bar * score.bar, 0, pad, tones, score.bar, 0.06)
    score.echo((0.071, 0.12), (score.bar * 3 / 16, 0.14))
    for bar, (chord, _) in enumerate(BATTLE):
        fill = bar % 8 == 7
        score.figure(bar, bass, CHORDS[chord][0], "00200212", 0.3)
        score.drum(bar, KICK, "X...X...X.x.X...", 0.5)
        score.drum(bar, SNARE, "....X.......xxXX" if fill else "....X.......X..x", 0.36)
        score.drum(bar, HAT, "x.Xx" * 4, 0.14)
        if fill:
            score.drum(bar, TOM, "........XxXx....", 0.4)
        if bar % 8 == 0:
            score.drum(bar, CYMBAL, "X", 0.16)
    return score.sound


TUNES = {"Sound_BGM": home, "Sound_BGM_fight": battle}
