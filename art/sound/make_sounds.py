"""Writes every sound to resources/sounds/, then decodes and measures each file. Arguments narrow it to some folders."""
import subprocess
import sys
from collections import namedtuple
from functools import partial
from pathlib import Path

import numpy as np

import crowd
import effects
import music
from dsp import RATE, in_hall, levelled, loudness, reseed, samples, trimmed

OUTPUT = Path(__file__).resolve().parents[2] / "resources/sounds"
VARIANTS = (1, 2, 3)
LOUDNESS_TOLERANCE = 1.0
HIGHEST_PEAK = -0.5
LARGEST_SEAM = 1.0

# Loudness is in decibels: of the loudest `window` seconds, or for a loop (no window) of the whole.
Sound = namedtuple("Sound", "key make loudness window")


def catalogue():
    for name, make in effects.INTERFACE.items():
        yield Sound(f"ui/{name}", make, -15 if name in ("Win", "Lose", "StartGame", "OpenPack") else -19, 0.1)
    for name, make in effects.WHISTLES.items():
        yield Sound(f"referee/{name}", make, -19, 0.1)
    for name, make in effects.STINGS.items():
        yield Sound(f"stings/{name}", make, -14, 0.1)
    for n in VARIANTS:
        for name, make in effects.BALL.items():
            yield Sound(
                f"ball/{name}_{n}", lambda make=make: in_hall(make(), 1.2, 0.22), -18 if name == "PASHit" else -15, 0.1
            )
        yield Sound(f"crowd/Cheer_{n}", crowd.cheer, -21, 0.4)
        yield Sound(f"crowd/PointWin_{n}", crowd.point_won, -18, 0.4)
        yield Sound(f"crowd/PointLose_{n}", crowd.point_lost, -21, 0.4)
        yield Sound(f"crowd/HitCounter_{n}", partial(crowd.touch_call, n), -21, 0.4)
    yield Sound("crowd/Ambience", crowd.ambience, -30, None)
    for name, tune in music.TUNES.items():
        yield Sound(f"music/{name}", partial(music.record, tune), -18, None)


def encode(audio, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    command = [
        "oggenc",
        "--quiet",
        "--quality=4",
        "--serial=1",
        "--raw",
        f"--raw-chan={audio.ndim}",
        f"--raw-rate={RATE}",
    ]
    subprocess.run([*command, "-o", file, "-"], input=np.round(audio * 32767).astype("<i2").tobytes(), check=True)


def decode(file, channels):
    raw = subprocess.run(["sox", file, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def seam(loop):
    """The jump from the last sample to the first, against the largest step of the 10 ms on either side."""
    reach = samples(0.01)
    steps = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / np.delete(steps, reach - 1).max()


def measure(sound, audio):
    """Prints the figures of a decoded sound and says whether they are within bounds."""
    level, peak = loudness(audio, sound.window), 20 * np.log10(np.abs(audio).max())
    jump = 0 if sound.window else seam(audio)
    good = abs(level - sound.loudness) <= LOUDNESS_TOLERANCE and peak <= HIGHEST_PEAK and jump <= LARGEST_SEAM
    figures = f"{len(audio) / RATE:5.2f} s  loudness {level:5.1f} ({sound.loudness})  peak {peak:5.1f}"
    print(f"{sound.key:22} {figures}{'' if sound.window else f'  seam {jump:.2f}'}{'' if good else '  OUT OF BOUNDS'}")
    return good


def produce(sound):
    reseed(sound.key)
    audio = trimmed(sound.make()) if sound.window else sound.make()
    file = OUTPUT / f"{sound.key}.ogg"
    encode(levelled(audio, sound.loudness, sound.window), file)
    return measure(sound, decode(file, audio.ndim))


def main(folders):
    results = [produce(sound) for sound in catalogue() if not folders or sound.key.split("/")[0] in folders]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
