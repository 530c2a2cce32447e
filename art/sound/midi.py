"""Plays notes on General MIDI instruments, through fluidsynth."""
import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from dsp import RATE, note_number

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
SANTUR, GUITAR, BASS, TIMPANI, STRINGS, ORCHESTRA_HIT = 15, 24, 33, 47, 48, 55
HORN, BRASS, CLARINET, FLUTE, TAIKO = 60, 61, 71, 73, 116
DRUM_KIT = None
KICK, SNARE, CLAP, CRASH, TAMBOURINE, HAND_DRUM_SLAP, HAND_DRUM_LOW, SHAKER = 36, 38, 39, 49, 54, 62, 64, 82

_DRUM_CHANNEL = 9
_TICKS_PER_SECOND = 2000  # 1000 to the quarter note, at the default tempo.
_RING_OUT = 3.0

Note = namedtuple("Note", "start seconds pitch velocity")


def phrase(score, step, start=0.0, velocity=100):
    """Reads "A4 D5:2 | C5+E5:3 -": pitches (or "-" for a rest) with their lengths in steps; bar lines are for the eye."""
    notes = []
    for word in score.replace("|", " ").split():
        pitches, _, steps = word.partition(":")
        seconds = float(steps or 1) * step
        notes += [Note(start, seconds, note_number(name), velocity) for name in pitches.split("+") if name != "-"]
        start += seconds
    return notes


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(instrument, notes):
    channel = _DRUM_CHANNEL if instrument is DRUM_KIT else 0
    events = [(0, bytes([0xC0 | channel, instrument or 0]))]
    for note in notes:
        events.append((note.start, bytes([0x90 | channel, note.pitch, min(127, int(note.velocity))])))
        events.append((note.start + note.seconds * 0.94, bytes([0x80 | channel, note.pitch, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + _RING_OUT, b"\xff\x2f\x00"))
    ticks = [round(time * _TICKS_PER_SECOND) for time, _ in events]
    track = b"".join(_variable_length(int(wait)) + data for wait, (_, data) in zip(np.diff(ticks, prepend=0), events))
    return (
        b"MThd"
        + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_SECOND // 2)
        + b"MTrk"
        + struct.pack(">I", len(track))
        + track
    )


def play(instrument, notes):
    """The notes as a dry mono sound that peaks at 1."""
    with tempfile.TemporaryDirectory() as folder:
        score, raw = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(_midi_file(instrument, notes))
        options = f"-niq -R0 -C0 -r{RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUNDFONT, score], check=True, capture_output=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
    return sound / np.abs(sound).max()
