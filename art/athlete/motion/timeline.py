"""Motions: a figure as a function of time, from key poses or from a formula."""

from bisect import bisect_right
from math import hypot, pi, sin
from typing import Callable, NamedTuple, Sequence

import numpy as np

from .pose import Pose
from .solver import SIDES, Skeleton, channels_of, clamp, solve

Key = tuple[float, Pose]

_STEP_HEIGHT = 0.08
_TRAILING = {"head": 0.04, "LeftFingers": 0.03, "RightFingers": 0.03}  # seconds behind the body


class Jump(NamedTuple):
    start: float
    end: float
    height: float
    hang: float = 2  # 2 is a parabola; more stays longer at the top

    def height_at(self, time: float) -> float:
        phase = clamp((time - self.start) / (self.end - self.start))
        return self.height * (1 - abs(2 * phase - 1) ** self.hang)


class _Spline:
    """A cubic through the keys that never overshoots: it eases at extremes and holds what is held."""

    def __init__(self, times: Sequence[float], values: Sequence[tuple], loop: bool):
        self.times, self.values = times, np.array(values, float)
        slopes = np.diff(self.values, axis=0) / np.diff(times)[:, None]
        still = np.zeros_like(slopes[:1])
        before = np.vstack([slopes[-1:] if loop else still, slopes])
        after = np.vstack([slopes, slopes[:1] if loop else still])
        onward = before * after > 0
        self.tangents = np.where(onward, 2 * before * after / np.where(onward, before + after, 1), 0)

    def segment(self, time: float) -> tuple[int, float]:
        index = int(clamp(bisect_right(self.times, time) - 1, 0, len(self.times) - 2))
        return index, clamp((time - self.times[index]) / (self.times[index + 1] - self.times[index]))

    def at(self, time: float) -> np.ndarray:
        i, u = self.segment(time)
        span = self.times[i + 1] - self.times[i]
        eased = self.values[i] + (self.values[i + 1] - self.values[i]) * u * u * (3 - 2 * u)
        return eased + span * u * (1 - u) * (self.tangents[i] * (1 - u) - self.tangents[i + 1] * u)


class Keyed:
    """Key poses joined by splines. A foot that changes its place on the floor takes a step there."""

    def __init__(self, *keys: Key, jumps: Sequence[Jump] = (), loop: bool = False):
        self.keys, self.jumps, self.loop = keys, jumps, loop
        times = [time for time, _ in keys]
        if any(later <= earlier for earlier, later in zip(times, times[1:])):
            raise ValueError(f"keys out of order: {times}")
        self.length = times[-1]
        solved = [channels_of(pose) for _, pose in keys]
        self._splines = {name: _Spline(times, [key[name] for key in solved], loop) for name in solved[0]}

    def mirrored(self) -> "Keyed":
        return Keyed(*((time, pose.mirrored()) for time, pose in self.keys), jumps=self.jumps, loop=self.loop)

    def at(self, time: float) -> Skeleton:
        channels = {name: spline.at(self._trailed(name, time)) for name, spline in self._splines.items()}
        for side in SIDES:
            channels[side + "Foot"][2] += self._step_lift(self._splines[side + "Foot"], time)
        return solve(channels, sum(jump.height_at(time) for jump in self.jumps))

    def _trailed(self, channel: str, time: float) -> float:
        time -= _TRAILING.get(channel, 0)
        return time % self.length if self.loop else time

    @staticmethod
    def _step_lift(foot: _Spline, time: float) -> float:
        index, phase = foot.segment(time)
        start, end = foot.values[index], foot.values[index + 1]
        if start[2] or end[2]:
            return 0
        return min(_STEP_HEIGHT, 0.3 * hypot(*(end - start)[:2])) * sin(pi * phase)


def looped(length: float, *keys: Key, jumps: Sequence[Jump] = ()) -> Keyed:
    """Keys that come round to the first one after `length` seconds."""
    return Keyed(*keys, (length, keys[0][1]), jumps=jumps, loop=True)


def beats(start: float, beat: float, *poses: Pose) -> list[Key]:
    return [(start + index * beat, pose) for index, pose in enumerate(poses)]


def in_rhythm(beat: float, *poses: Pose, jumps: Sequence[Jump] = ()) -> Keyed:
    """A loop with one pose on every beat."""
    return looped(beat * len(poses), *beats(0, beat, *poses), jumps=jumps)


class Cycle:
    """A loop whose pose is a formula of the phase, 0 to 1."""

    loop = True

    def __init__(self, length: float, pose_at: Callable[[float], Pose]):
        self.length, self.pose_at = length, pose_at

    def mirrored(self) -> "Cycle":
        return Cycle(self.length, lambda phase: self.pose_at(phase).mirrored())

    def at(self, time: float) -> Skeleton:
        return solve(channels_of(self.pose_at(time / self.length % 1)))
