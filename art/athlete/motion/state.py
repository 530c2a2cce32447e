"""An animation state as the game knows it: a motion with its events, curve and technique."""

from dataclasses import dataclass
from typing import Callable, NamedTuple, Optional, Sequence, Union

from mathutils import Vector

from .pose import Triple
from .solver import from_game, to_game
from .timeline import Cycle, Keyed

FRAME = 1 / 30
TYPICAL_SCALE = 1.14  # a player of 194 cm
RUNNING_CURVE = 0.07  # a player moves at Curve x 10 x his speed factor

# The game starts a receive or a set this much earlier than its length asks for: the contact pose must wait.
CONTACT_LEAD = 0.15
_HANDS_OPEN_FOR = 0.3


class Event(NamedTuple):
    time: float
    name: str
    value: Optional[int] = None


class Technique(NamedTuple):
    name: str
    kind: str
    contact: float
    ball_from_wrist: Triple
    facing: str = "ActionManagerAngle"


@dataclass
class State:
    name: str
    motion: Union[Keyed, Cycle]
    events: Sequence[Event] = ()
    curve: Sequence[tuple[float, float]] = ()
    next: Optional[str] = None
    when: Optional[dict[str, str]] = None  # flag -> the state that takes over while it is raised
    technique: Optional[Technique] = None
    ball: Optional[Callable[[float], tuple[Vector, float]]] = None  # time -> place and spin

    def description(self) -> dict:
        entry = {"clip": self.name, "loop": self.motion.loop, "speed": 1}
        if self.next:
            entry["next"] = self.next
        if self.when:
            entry["when"] = self.when
        if self.events:
            entry["events"] = [_describe_event(event) for event in self.events]
        if self.curve:
            entry["curves"] = {"Curve": [[round(time, 3), value] for time, value in self.curve]}
        return entry

    def technique_description(self) -> dict:
        technique = self.technique
        wrist = self.motion.at(technique.contact).place["RightHand"]
        return {
            "Technique_Name": technique.name,
            "Anim_Len": round(technique.contact, 3),
            "state": self.name,
            "Type": technique.kind,
            "Technique_Rotation": technique.facing,
            "actionPoint": [round(value, 3) for value in to_game(wrist + from_game(*technique.ball_from_wrist))],
        }


def _describe_event(event: Event) -> dict:
    value = {} if event.value is None else {"value": event.value}
    return {"time": round(event.time, 3), "name": event.name, **value}


def action(name: str, motion: Keyed, events: Sequence[Event] = (), **details) -> State:
    """A state that tells the player when it is over."""
    return State(name, motion, [*events, Event(motion.length - FRAME, "EndAnimationEvent")], **details)


def hands_open(start: float, seconds: float = _HANDS_OPEN_FOR) -> list[Event]:
    return [Event(start, "ChangeHandCollider", 1), Event(start + seconds, "ChangeHandCollider", 0)]


def closing_in(contact: float) -> list[tuple[float, float]]:
    """The curve that lets a player who is late finish his run during the wind-up."""
    return [(0, RUNNING_CURVE), (contact, RUNNING_CURVE), (contact + CONTACT_LEAD, 0)]
