"""The spectators, built from single voices and pairs of hands."""
import numpy as np

from dsp import band, chance, curve, filtered, in_hall, looped, mix, peaked, phase, stereo, wander
from effects import burst, pop

# The three resonances of the mouth that make each vowel, in hertz.
AH, EH, OH, OO = (780, 1250, 2600), (560, 1850, 2550), (500, 860, 2450), (340, 760, 2300)
AMBIENCE_SECONDS = 24


def voice(pitch, strength, vowel):
    """One throat; `pitch` and `strength` are curves."""
    buzz = phase(pitch) / np.pi % 2 - 1
    source = (buzz + 0.22 * chance.standard_normal(len(pitch))) * strength
    mouth = np.array(vowel) * chance.uniform(0.88, 1.2)
    padded = np.pad(source, (0, (1 << len(source).bit_length()) - len(source)))
    spoken = filtered(
        padded, lambda f: sum(weight / (1 + ((f - centre) / 130) ** 2) for centre, weight in zip(mouth, (1, 1, 0.6)))
    )
    return peaked(spoken[: len(source)])


def seated(sound):
    return stereo(sound * chance.uniform(0.3, 1), chance.uniform(-0.9, 0.9))


def shout(seconds, vowels, tune, swell, lag=0.2, count=110):
    """Many people calling out together, each in their own time and pitch."""

    def one():
        length = seconds * chance.uniform(0.65, 1)
        pitch = chance.uniform(150, 400) * curve(length, *tune) * (1 + 0.035 * wander(length, 14))
        return chance.uniform(0, lag), seated(voice(pitch, curve(length, *swell), vowels[chance.integers(len(vowels))]))

    return peaked(mix(*(one() for _ in range(count))))


def clap():
    centre = chance.uniform(800, 2200)
    return seated(burst(0.04, centre * 0.7, centre * 1.6))


def applause(seconds, claps_per_second=170):
    starts = chance.triangular(0, seconds * 0.2, seconds, int(seconds * claps_per_second))
    return peaked(mix(*((start, clap() * (1.1 - start / seconds)) for start in starts)))


def finger_whistle():
    pitch = chance.uniform(1700, 2300) * curve(0.7, 0.75, 1.1, 1.15, 1.12, 0.8)
    return seated(np.sin(phase(pitch)) * curve(0.7, 0, 1, 1, 0.8, 0))


def horn(seconds):
    turns = phase(chance.uniform(330, 400) * curve(seconds, 0.94, *[1] * 6, 0.96))
    return seated(peaked(sum(np.sin(turns * n) / n for n in range(1, 10))) * curve(seconds, 0, *[1] * 8, 0))


def _in_arena(sound):
    return in_hall(sound, 2.0, 1.1)


def cheer():
    return _in_arena(
        mix(shout(1.5, [OH, AH], (0.85, 1.1, 1.2, 1), (0, 0.8, 1, 0.5, 0)), (0.3, applause(1.4, 70) * 0.4))
    )


def point_won():
    roar = shout(
        2.8, [AH, EH, EH], (0.95, 1.3, 1.3, 1.25, 1.15, 0.95), (0, 1, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0), count=150
    )
    whistles = [(chance.uniform(0.3, 2), finger_whistle() * 0.12) for _ in range(3)]
    return _in_arena(mix(roar, (0.2, applause(3.6) * 0.8), (0.5, horn(0.3) * 0.15), (0.9, horn(0.8) * 0.15), *whistles))


def point_lost():
    return _in_arena(
        mix(
            shout(1.9, [OH, OO, OH], (1, 0.95, 0.75, 0.62, 0.55), (0, 1, 0.9, 0.6, 0.3, 0)),
            (0.7, applause(1.6, 25) * 0.15),
        )
    )


def touch_call(touch):
    """The "hey!" with which the stands count a side's touches, higher each time."""
    lift = 0.85 + 0.12 * touch
    return _in_arena(shout(0.36, [EH], (lift, lift * 1.15, lift), (0, 1, 0.8, 0), lag=0.06, count=70))


def _chatter():
    seconds = chance.uniform(0.8, 2.2)
    syllables = np.maximum(wander(seconds, 9) + 0.4, 0) * curve(seconds, 0, 1, 1, 1, 0)
    pitch = chance.uniform(105, 270) * (1 + 0.16 * wander(seconds, 5))
    return seated(voice(pitch, syllables, [AH, EH, OH, OO][chance.integers(4)]))


def _drum_and_clap_chant():
    beats = [bar * 2.0 + beat * 0.25 for bar in range(3) for beat in (0, 2, 4, 5, 6)]
    drum = [(beat, stereo(pop(0.3, 140, 85, 75), -0.4) * 0.3) for beat in beats]
    hands = [(beat + chance.uniform(0, 0.05), clap() * 0.12) for beat in beats for _ in range(16)]
    return mix(*drum, *hands)


def ambience():
    starts = np.linspace(0, AMBIENCE_SECONDS, 900, endpoint=False)
    murmur = peaked(mix(*((start, _chatter()) for start in starts)))
    events = [
        (3, _drum_and_clap_chant()),
        (15, _drum_and_clap_chant() * 0.7),
        (11, horn(0.9) * 0.07),
        (21.5, finger_whistle() * 0.04),
    ]
    return band(looped(_in_arena(mix(murmur, *events)), AMBIENCE_SECONDS), 70, 4000)
