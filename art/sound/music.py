"""The music: tunes in 6/8 for santur and band. A section is eight bars of six steps, with one chord a bar."""
from collections import defaultdict, namedtuple

import midi
from dsp import band, chance, gain, in_hall, looped, loudness, mix, note_number, stereo
from midi import Note

STEPS_PER_BAR = 6
BARS_PER_SECTION = 8

Section = namedtuple("Section", "chords melody")
# `form` lists (section, the instrument that joins the santur on the melody, groove); `step` is in seconds.
Tune = namedtuple("Tune", "step form")

# A groove gives each drum twelve half steps a bar: X is a hard stroke, x a soft one.
LIGHT = {midi.HAND_DRUM_LOW: "X.....x.....", midi.HAND_DRUM_SLAP: "...xX...X.x.", midi.SHAKER: "x.x.x.x.x.x."}
DANCE = {**LIGHT, midi.KICK: "X.....X.....", midi.CLAP: "....x...X...", midi.TAMBOURINE: "X..xx.X.x.x."}
DRIVE = {**DANCE, midi.KICK: "X...x.X...x.", midi.SNARE: "......X....x", midi.HAND_DRUM_SLAP: ".xxxX..xX.xx"}
FILL = {midi.KICK: "X.....X.....", midi.HAND_DRUM_SLAP: "X.xxX.xxXxXX", midi.HAND_DRUM_LOW: "..x...X...X."}

# Each part's loudness while it plays, against the santur's, and its place from left to right.
DESK = {
    midi.SANTUR: (0, -0.15),
    midi.FLUTE: (-3, 0.3),
    midi.CLARINET: (-3, 0.3),
    midi.BRASS: (-2, 0.25),
    midi.HORN: (-3, 0.25),
    midi.GUITAR: (-8, 0.55),
    midi.STRINGS: (-10, -0.5),
    midi.BASS: (-4, 0),
    midi.DRUM_KIT: (-1, 0.05),
}

MINOR_THEME = Section(
    "Dm Dm Gm Dm Bb Gm A Dm",
    """A4 D5 E5 F5:2 E5 | D5:2 E5 F5 E5 D5 | G5:2 F5 G5 A5 Bb5 | A5:3 F5 G5 A5
    | Bb5:2 A5 G5:2 F5 | G5:2 F5 E5:2 D5 | E5 F5 E5 C#5:2 E5 | D5:6""",
)
MINOR_CHORUS = Section(
    "Gm C F Bb Gm Dm A A",
    """Bb5:3 A5 G5 A5 | G5:3 E5 F5 G5 | A5:3 G5 F5 G5 | F5:3 D5 E5 F5
    | G5:2 Bb5 A5:2 G5 | F5:2 A5 G5:2 F5 | E5:2 F5 G5 F5 E5 | A5:3 A4:3""",
)
MINOR_RUNS = Section(
    "Dm Dm Bb Bb Gm Gm A A",
    """D5 A4 A4 F5 A4 A4 | E5 F5 E5 D5 A4 A4 | D5 Bb4 Bb4 F5 Bb4 Bb4 | G5 F5 E5 F5 D5 Bb4
    | D5 G4 G4 G5 G4 G4 | A5 Bb5 A5 G5 F5 G5 | E5 A4 A4 A5 A4 A4 | Bb5 A5 G5 F5 E5 C#5""",
)
MAJOR_THEME = Section(
    "G G C G Em C D G",
    """D5:2 G5 G5 F#5 G5 | A5 G5 F#5 G5:2 D5 | E5:2 G5 G5 F#5 E5 | D5:3 B4 C5 D5
    | E5:2 B4 E5 F#5 G5 | E5:2 C5 E5 D5 C5 | A4 B4 C5 D5:2 A4 | G4:6""",
)
MAJOR_CHORUS = Section(
    "C D G Em Am F D D",
    """G5:3 E5 G5 A5 | A5:3 F#5 G5 A5 | B5:2 A5 G5:2 A5 | G5:3 E5:3
    | A5:2 G5 E5:2 C5 | F5:2 G5 A5 G5 F5 | D5 E5 F#5 A5:2 F#5 | D5:6""",
)
MAJOR_RUNS = Section(
    "Em Em C C Am Am D D",
    """E5 B4 E5 G5 F#5 E5 | B4 E5 F#5 G5:3 | E5 C5 E5 G5 F#5 E5 | C5 E5 G5 A5:3
    | A5 G5 E5 C5 D5 E5 | A4 C5 E5 A5:3 | F#5 G5 A5 F#5 E5 D5 | C5 B4 A4 B4 C5 C#5""",
)
ANTHEM = Section(
    "Dm Bb F C Dm Bb Gm A",
    """D4:3 A4:3 | Bb4:2 A4 F4:3 | A4:3 C5:2 A4 | G4:6
    | D5:3 A4:2 D5 | F5:2 E5 D5:3 | Bb4:2 C5 D5:2 E5 | C#5:3 A4:3""",
)
DUEL = Section(
    "E E F E Dm F Dm E",
    """E4 E4 F4 G#4:2 F4 | E4:2 B4 B4 A4 G#4 | A4 A4 B4 C5:2 A4 | B4:3 G#4:3
    | D5:2 C5 D5 C5 B4 | C5:2 B4 C5 B4 A4 | A4 G#4 F4 A4 G#4 F4 | E4:6""",
)
DUEL_CHORUS = Section(
    "Am Am F F Dm Dm E E",
    """E5:3 A4 B4 C5 | E5:2 D5 C5:2 B4 | F5:3 A4 B4 C5 | F5:2 E5 D5:2 C5
    | D5:2 E5 F5:2 D5 | A5:2 F5 E5:2 D5 | E5 F5 E5 D5 C5 B4 | G#4:2 B4 E5:3""",
)

TUNES = {
    "Menu_0": Tune(
        0.18,
        [
            (MINOR_THEME, None, LIGHT),
            (MINOR_THEME, None, DANCE),
            (MINOR_CHORUS, midi.FLUTE, DANCE),
            (MINOR_RUNS, None, LIGHT),
            (MINOR_THEME, midi.CLARINET, DANCE),
            (MINOR_CHORUS, midi.BRASS, DANCE),
            (MINOR_THEME, midi.FLUTE, DANCE),
        ],
    ),
    "Menu_1": Tune(
        0.17,
        [
            (MAJOR_THEME, None, DANCE),
            (MAJOR_THEME, midi.CLARINET, DANCE),
            (MAJOR_CHORUS, midi.FLUTE, DANCE),
            (MAJOR_RUNS, None, LIGHT),
            (MAJOR_RUNS, midi.FLUTE, DANCE),
            (MAJOR_CHORUS, midi.BRASS, DANCE),
            (MAJOR_THEME, midi.FLUTE, DANCE),
        ],
    ),
    "Splash": Tune(
        0.2,
        [
            (ANTHEM, midi.HORN, LIGHT),
            (ANTHEM, midi.BRASS, DANCE),
            (MINOR_RUNS, None, LIGHT),
            (MINOR_CHORUS, midi.FLUTE, DANCE),
            (ANTHEM, midi.HORN, DANCE),
        ],
    ),
    "PreMatch": Tune(
        0.16,
        [
            (DUEL, None, DRIVE),
            (DUEL, midi.BRASS, DRIVE),
            (DUEL_CHORUS, midi.HORN, DRIVE),
            (DUEL, midi.CLARINET, LIGHT),
            (DUEL_CHORUS, midi.BRASS, DRIVE),
            (DUEL, midi.BRASS, DRIVE),
        ],
    ),
}


def santur(melody, step):
    """The santur cannot hold a note, so its player rolls the long ones."""
    for note in melody:
        if note.seconds < 2.5 * step:
            yield note
            continue
        for stroke in range(round(note.seconds / step * 2) - 1):
            yield Note(note.start + stroke * step / 2, step / 2, note.pitch, note.velocity * (0.72 if stroke else 1))


def chord_pitches(name, lowest):
    """Root, third and fifth, each in the octave that starts at `lowest`."""
    root = note_number(name.removesuffix("m") + "0")
    return [lowest + (root + interval - lowest) % 12 for interval in (0, 3 if name.endswith("m") else 4, 7)]


def accompany(parts, chord, start, step):
    root = chord_pitches(chord, note_number("G1"))[0]
    for at, steps, interval in ((0, 2, 0), (2, 1, 12), (3, 2, 7), (5, 1, 12)):
        parts[midi.BASS].append(Note(start + at * step, steps * step * 0.9, root + interval, 85 if at % 3 else 105))
    for string, pitch in enumerate(sorted(chord_pitches(chord, note_number("G3")))):
        parts[midi.STRINGS].append(Note(start, STEPS_PER_BAR * step, pitch, 80))
        parts[midi.GUITAR] += [
            Note(start + at * step + string * 0.008, step * 0.8, pitch, 95 if at % 2 else 78) for at in (1, 2, 4, 5)
        ]


def drum_bar(groove, start, step):
    return [
        Note(start + index * step / 2, step / 2, drum, 104 if stroke == "X" else 72)
        for drum, strokes in groove.items()
        for index, stroke in enumerate(strokes)
        if stroke != "."
    ]


def arrange(tune):
    """The notes of each instrument."""
    parts, bar_seconds = defaultdict(list), STEPS_PER_BAR * tune.step
    for index, (section, partner, groove) in enumerate(tune.form):
        start = index * BARS_PER_SECTION * bar_seconds
        melody = midi.phrase(section.melody, tune.step, start)
        parts[midi.SANTUR] += santur(melody, tune.step)
        if partner:
            parts[partner] += [note._replace(pitch=note.pitch - 12 * (partner != midi.FLUTE)) for note in melody]
            parts[midi.DRUM_KIT].append(Note(start, bar_seconds, midi.CRASH, 70))
        for bar, chord in enumerate(section.chords.split()):
            accompany(parts, chord, start + bar * bar_seconds, tune.step)
            parts[midi.DRUM_KIT] += drum_bar(
                FILL if bar == BARS_PER_SECTION - 1 else groove, start + bar * bar_seconds, tune.step
            )
    return parts


def record(tune):
    tracks = []
    for instrument, notes in arrange(tune).items():
        track = midi.play(
            instrument, [note._replace(velocity=note.velocity * chance.uniform(0.92, 1.05)) for note in notes]
        )
        level, pan = DESK[instrument]
        tracks.append(stereo(track * gain(level - loudness(track, window=4)), pan))
    seconds = len(tune.form) * BARS_PER_SECTION * STEPS_PER_BAR * tune.step
    return band(looped(in_hall(mix(*tracks), 1.5, 0.2), seconds), 35, 16000)
