"""Signal tools for the sound scripts. A sound is a numpy array of samples: flat for mono, (samples, 2) for stereo."""
import numpy as np

RATE = 44100
_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

chance = np.random.default_rng()


def reseed(name):
    """Makes what follows depend on the name alone, so that changing one sound leaves the others as they are."""
    chance.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def note_number(name):
    """The MIDI number of a note such as "C#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + _NOTE_STEPS[name[0]] + name[1:].count("#") - name[1:].count("b")


def hertz(name):
    return 440 * 2 ** ((note_number(name) - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """Rises quickly and dies away to nothing."""
    time = timeline(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5.5 * time / seconds) * (1 - time / seconds) ** 0.5


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def noise(seconds):
    return chance.standard_normal(samples(seconds))


def wander(seconds, changes_per_second):
    """A random curve between -1 and 1."""
    return curve(seconds, *chance.uniform(-1, 1, int(seconds * changes_per_second) + 2))


def filtered(sound, response):
    """Scales each frequency by response(hertz). The sound is taken as a circle, which keeps a loop whole."""
    weights = response(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(sound, axis=0).T * weights, len(sound)).T


def band(sound, low, high):
    return filtered(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def peaked(sound):
    return sound / np.abs(sound).max()


def stereo(sound, pan=0.0):
    angle = (pan + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def mix(*layers):
    """Adds layers, each a sound or (start in seconds, sound)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros((max(start + len(sound) for start, sound in placed),) + placed[0][1].shape[1:])
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def _reverberated(channel, seconds, amount):
    echoes = band(noise(seconds), 180, 4500) * decay(seconds, attack=0.025)
    length = len(channel) + len(echoes)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(channel, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size))[:length]
    return mix(channel, tail * amount)


def in_hall(sound, seconds=1.4, amount=0.2):
    if sound.ndim == 1:
        return _reverberated(sound, seconds, amount)
    return np.stack([_reverberated(channel, seconds, amount) for channel in sound.T], axis=1)


def looped(sound, seconds):
    """Folds whatever rings on past the loop's end back onto its start."""
    length = samples(seconds)
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        piece = sound[start : start + length]
        loop[: len(piece)] += piece
    return loop


def trimmed(sound, floor=-54):
    """Cuts the inaudible tail and eases both ends to silence."""
    size = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    sound = sound[: np.nonzero(size > size.max() * gain(floor))[0][-1] + 1]
    index = np.arange(len(sound))
    return (sound.T * np.minimum(1, np.minimum(index / samples(0.0005), index[::-1] / samples(0.01)))).T


def _moving_mean(values, width):
    sums = np.cumsum(np.concatenate([[0], values]))
    return (sums[width:] - sums[:-width]) / width


def loudness(sound, window=None):
    """Decibels below full scale with the ear's weighting: of the loudest `window` seconds, or of the whole."""
    padded = mix(sound, (window or 0, np.zeros_like(sound)))
    heard = filtered(padded, lambda f: (1 + 0.58 / (1 + (1500 / f) ** 2)) / np.sqrt(1 + (60 / f) ** 4))
    power = (heard**2).reshape(len(heard), -1).mean(axis=1)
    return 10 * np.log10(_moving_mean(power, samples(window)).max() if window else power.mean())


def _softened(sound, ceiling):
    """Leaves everything below the knee alone and bends what is above it towards the ceiling."""
    knee = ceiling * 0.6
    excess = np.maximum(np.abs(sound) - knee, 0)
    return np.sign(sound) * (np.abs(sound) - excess + (ceiling - knee) * np.tanh(excess / (ceiling - knee)))


def levelled(sound, target, window=None, ceiling=-3):
    """Brings the loudness to the target with no peak above the ceiling, both in decibels."""
    boost, result = 1, sound
    for _ in range(4):
        boost *= gain(target - loudness(result, window))
        result = _softened(sound * boost, gain(ceiling))
    return result
