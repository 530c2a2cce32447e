"""The short sounds: interface, ball, whistles and stings."""
import numpy as np

import midi
from dsp import band, chance, curve, decay, hertz, in_hall, mix, noise, peaked, phase, timeline, wander

GLASS = ((1, 1), (2, 0.3), (3, 0.1), (4.2, 0.06))
METAL = ((1, 1), (2.4, 0.5), (3.1, 0.3), (4.7, 0.15))
WOOD = ((1, 1), (4, 0.25))
REED = ((1, 1), (2, 0.4), (3, 0.5), (5, 0.25), (7, 0.12))


def strike(note, seconds, partials):
    """Something struck, whose higher partials die first."""
    rings = [(ratio, strength, seconds / ratio**0.5) for ratio, strength in partials]
    return mix(
        *(
            np.sin(2 * np.pi * hertz(note) * ratio * timeline(ring)) * decay(ring) * strength
            for ratio, strength, ring in rings
        )
    )


def run(notes, gap, seconds, partials=GLASS):
    return mix(*((index * gap, strike(note, seconds, partials)) for index, note in enumerate(notes.split())))


def pop(seconds, *frequencies):
    return np.sin(phase(curve(seconds, *frequencies))) * decay(seconds, attack=0.002)


def burst(seconds, low, high):
    return peaked(band(noise(seconds), low, high) * decay(seconds, attack=0.0005))


def whoosh(seconds, start, end):
    """Air that sweeps from one pitch to another."""
    centres = np.geomspace(start, end, 6)
    position = curve(seconds, -1, len(centres))
    layers = (
        peaked(band(noise(seconds), f * 0.8, f * 1.25)) * np.exp(-((position - index) ** 2))
        for index, f in enumerate(centres)
    )
    return peaked(sum(layers) * curve(seconds, 0, 1, 1, 0.6, 0))


def glitter(seconds, count):
    notes = ["D7", "E7", "A6", "F#7", "A7", "B6"]
    starts = np.linspace(0, seconds, count)
    return mix(
        *((start, strike(chance.choice(notes), 0.3, GLASS[:2]) * 0.2 * (1.2 - start / seconds)) for start in starts)
    )


def played(instrument, score, step):
    return midi.play(instrument, midi.phrase(score, step))


def cymbal():
    return midi.play(midi.DRUM_KIT, [midi.Note(0, 1, midi.CRASH, 110)]) * 0.35


def boom(seconds):
    return np.tanh(
        2 * mix(pop(seconds, 130, 62, 48, 42, 38), burst(seconds, 80, 700) * 0.8, burst(0.12, 500, 5000) * 0.6)
    )


def tear():
    crackle = np.abs(wander(0.4, 180)) ** 3
    return peaked(band(noise(0.4), 1200, 7000) * crackle * curve(0.4, 0, 0.6, 0.8, 1, 0))


def fanfare(score, step, climax):
    players = mix(played(midi.BRASS, score, step), played(midi.SANTUR, score, step) * 0.5)
    return in_hall(mix(players, (climax, cymbal()), (climax, played(midi.TIMPANI, "D2:4", step) * 0.6)))


INTERFACE = {
    "Button": lambda: mix(pop(0.09, 420, 760, 820), burst(0.015, 1500, 5000) * 0.3),
    "Ok": lambda: run("A5 D6", 0.06, 0.22, WOOD),
    "Yes": lambda: run("D5 F#5 A5 D6", 0.045, 0.28),
    "No": lambda: run("A4 F4", 0.08, 0.2, WOOD),
    "Toggle": lambda: mix(pop(0.035, 900, 700), (0.05, pop(0.05, 1200, 1400)), burst(0.01, 2000, 6000) * 0.4),
    "Tab": lambda: mix(strike("E5", 0.1, WOOD), burst(0.02, 1200, 4000) * 0.4),
    "Drag": lambda: mix(pop(0.14, 300, 520, 900), whoosh(0.12, 1200, 3500) * 0.25),
    "Drop": lambda: mix(pop(0.14, 520, 240, 170), burst(0.04, 400, 2500) * 0.5),
    "Error": lambda: run("Eb4 A3", 0.13, 0.3, REED),
    "OpenMenu": lambda: mix(whoosh(0.24, 500, 3200), (0.14, strike("A5", 0.2, WOOD) * 0.4)),
    "CloseMenu": lambda: mix(whoosh(0.22, 2800, 450), (0.13, strike("D5", 0.16, WOOD) * 0.35)),
    "OpenPopup": lambda: mix(pop(0.13, 280, 640, 900), (0.07, strike("D6", 0.25, GLASS) * 0.4)),
    "ClosePopup": lambda: mix(pop(0.14, 760, 420, 260), whoosh(0.12, 2000, 700) * 0.2),
    "Coin": lambda: run("A6 D7", 0.055, 0.3, METAL),
    "Gem": lambda: in_hall(run("F#6 A6 E7", 0.04, 0.4), 0.5),
    "Xp": lambda: mix(pop(0.16, 700, 1200, 1700) * 0.7, (0.06, strike("A6", 0.22, GLASS))),
    "Ball": lambda: mix(hit(260, 0.12, 0.4, 2400), (0.11, hit(300, 0.09, 0.3, 2400) * 0.5)),
    "ShowSideBar": lambda: mix(whoosh(0.2, 700, 2200), (0.17, pop(0.05, 800, 950) * 0.5)),
    "HideSideBar": lambda: mix(whoosh(0.2, 2200, 700), (0.17, pop(0.05, 520, 400) * 0.5)),
    "Substitution": lambda: mix(
        whoosh(0.18, 2600, 700), (0.14, whoosh(0.18, 700, 2600)), (0.26, run("A5 D6", 0.07, 0.3) * 0.6)
    ),
    "AutoArrange": lambda: mix(
        *((index * 0.05, burst(0.04, 900, 5000) * 0.5) for index in range(6)),
        run("D5 E5 F#5 A5 B5 D6", 0.05, 0.25, WOOD)
    ),
    "Select": lambda: mix(strike("A5", 0.16, GLASS), pop(0.05, 500, 900) * 0.5),
    "SelectLock": lambda: mix(run("G4 F#4", 0.07, 0.08, METAL), burst(0.03, 1500, 5000) * 0.5, pop(0.1, 220, 150)),
    "Purchace": lambda: mix(
        burst(0.06, 700, 5000),
        (0.07, burst(0.05, 900, 6000)),
        (0.13, run("D6 A6 D7", 0.03, 0.9, METAL) * 0.6),
        (0.2, glitter(0.4, 8)),
    ),
    "OpenPack": lambda: in_hall(
        mix(
            tear(),
            (0.15, whoosh(0.4, 400, 5000) * 0.6),
            (0.5, boom(0.5) * 0.5),
            (0.5, run("D5 A5 D6 F#6", 0.03, 0.9) * 0.5),
            (0.55, glitter(0.7, 14)),
        )
    ),
    "ShowRewardItem": lambda: in_hall(
        mix(whoosh(0.14, 900, 4000) * 0.5, (0.08, run("A5 D6 F#6 A6", 0.04, 0.5)), (0.2, glitter(0.3, 6))), 0.7
    ),
    "StartGame": lambda: fanfare("A4 A4 D4+A4+D5:5", 0.1, 0.2),
    "Win": lambda: mix(
        fanfare("A4 D5 F#5 D5+F#5+A5:3 Bb4+D5+F5:2 Bb4+D5+F5 C5+E5+G5:2 C5+E5+G5 D4+D5+F#5+A5:10", 0.12, 1.44),
        (1.44, glitter(1.2, 18) * 0.6),
    ),
    "Lose": lambda: in_hall(
        mix(
            played(midi.SANTUR, "A4 G4 F4 E4 F4 C#4 D4:5", 0.22),
            played(midi.STRINGS, "G3+Bb3:3 A2+E3:3 D3+F3:5", 0.22) * 0.5,
        )
    ),
}


def hit(pitch, seconds, slap, brightness):
    """A blow on the ball: the skin's thump, the hand's slap and the ring of the air inside."""
    pitch *= chance.uniform(0.92, 1.08)
    air = mix(*(pop(seconds * 0.8, f, f) * 0.1 for f in np.array([1080, 1730, 2340]) * chance.uniform(0.97, 1.03)))
    return np.tanh(
        1.5
        * mix(
            pop(seconds, pitch * 1.7, pitch, pitch * 0.85, pitch * 0.8),
            burst(seconds * 0.6, 350, brightness) * slap,
            air * slap,
        )
    )


BALL = {
    "SRVHit": lambda: hit(185, 0.15, 1.2, 4200),
    "SPKHit": lambda: mix(hit(155, 0.19, 1.9, 6000), (0.02, whoosh(0.2, 2400, 700) * 0.12)),
    "RSVHit": lambda: hit(165, 0.15, 0.6, 1700),
    "PASHit": lambda: mix(hit(270, 0.08, 0.45, 2200), (0.012, burst(0.03, 900, 3000) * 0.3)),
    "BLKHit": lambda: mix(hit(205, 0.11, 1.4, 3400), (0.024, hit(170, 0.13, 1, 2600) * 0.7)),
    "GroundHit": lambda: mix(hit(115, 0.24, 0.9, 1900), burst(0.25, 70, 300) * 0.5),
    "CriticalHit": lambda: mix(hit(145, 0.2, 2, 7000), boom(0.6) * 0.7, (0.03, whoosh(0.45, 3600, 400) * 0.45)),
    "RiskyHit": lambda: mix(
        hit(165, 0.18, 1.8, 6000), pop(0.4, 2600, 900, 400, 220) * 0.4, (0.03, whoosh(0.35, 6000, 1200) * 0.4)
    ),
}


def blast(seconds):
    """A pea whistle: the pea makes both pitch and strength flutter."""
    time = timeline(seconds)
    flutter = np.sin(phase(38 + 6 * wander(seconds, 12)))
    breath = np.minimum(1, np.minimum(time / 0.02, time[::-1] / 0.05))
    turns = phase(2750 * (0.93 + 0.07 * breath) + 110 * flutter)
    return (
        (np.sin(turns) + 0.1 * np.sin(2 * turns) + 0.15 * band(noise(seconds), 2000, 5000))
        * (0.75 + 0.25 * flutter)
        * breath
    )


WHISTLES = {
    "WhistleShort": lambda: in_hall(blast(0.3), amount=0.25),
    "WhistleLong": lambda: in_hall(mix(blast(0.2), (0.28, blast(1.0))), amount=0.25),
}

STINGS = {
    "Ace": lambda: mix(fanfare("D5 F#5 A5 D5+A5+D6:7", 0.085, 0.255), (0.26, glitter(0.7, 12) * 0.7)),
    "Bomb": lambda: in_hall(
        mix(
            whoosh(0.22, 4000, 500) * 0.4,
            (0.2, boom(1.2)),
            (0.2, played(midi.ORCHESTRA_HIT, "D4:2 F4 D4+D5:4", 0.13)),
            (0.59, cymbal()),
        )
    ),
    "Monster": lambda: in_hall(
        mix(
            played(midi.BRASS, "D3+A3:2 Eb3+Bb3:2 D2+D3+A3:6", 0.13),
            played(midi.TAIKO, "C3:2 C3:2 G2:6", 0.13) * 0.8,
            (0.52, boom(0.9) * 0.4),
        )
    ),
    "Critical": lambda: in_hall(
        mix(
            whoosh(0.32, 400, 6000) * 0.6,
            (0.3, played(midi.ORCHESTRA_HIT, "A4 D5:4", 0.12)),
            (0.42, cymbal()),
            (0.42, boom(0.7) * 0.5),
            (0.42, glitter(0.6, 10)),
        )
    ),
}
