"""The ball's path through a serve, derived from the hands that hold it."""

from typing import Callable, NamedTuple

from mathutils import Vector

from .solver import UP, clamp
from .state import TYPICAL_SCALE
from .timeline import Keyed

RADIUS = 0.14 / TYPICAL_SCALE
_HALF_HAND = 0.022
_GRAVITY = 9.8 / TYPICAL_SCALE


class Flight(NamedTuple):
    """The ball out of the left hand, until the hand `to` meets it."""

    start: float
    end: float
    to: str = "Left"
    bounce: bool = False
    turns: float = 0


def _bouncing(start: Vector, end: Vector, phase: float) -> Vector:
    place = start.lerp(end, phase)
    from_floor = abs(2 * phase - 1)
    place.z = RADIUS + (place.z - RADIUS) * from_floor * (1.25 - 0.25 * from_floor)
    return place


def track(motion: Keyed, *flights: Flight) -> Callable[[float], tuple[Vector, float]]:
    """The ball rests on the left palm except during the flights; after a hit it stays where it was struck."""

    def held(side: str, time: float) -> Vector:
        return motion.at(time).off_palm(side, RADIUS + _HALF_HAND)

    def progress(flight: Flight, time: float) -> float:
        return clamp((time - flight.start) / (flight.end - flight.start))

    def flying(flight: Flight, phase: float) -> Vector:
        start, end = held("Left", flight.start), held(flight.to, flight.end)
        if flight.bounce:
            return _bouncing(start, end, phase)
        return start.lerp(end, phase) + UP * (_GRAVITY / 2 * (flight.end - flight.start) ** 2 * phase * (1 - phase))

    def at(time: float) -> tuple[Vector, float]:
        turns = sum(flight.turns * progress(flight, time) for flight in flights)
        for flight in flights:
            if flight.start <= time and (time <= flight.end or flight.to == "Right"):
                return flying(flight, progress(flight, time)), turns
        return held("Left", time), turns

    return at
