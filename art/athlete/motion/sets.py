"""Overhead sets: standing, jumping and from one knee, each with a push forwards and one overhead."""

from typing import Sequence

from .pose import Arm, Foot, Pose
from .stances import AT_NET, READY
from .state import CONTACT_LEAD, State, Technique, action, closing_in, hands_open
from .timeline import Jump, Key, Keyed

_CONTACT = 0.3
_TOUCH = _CONTACT + CONTACT_LEAD
_BALL_IN_HANDS = (-0.085, 0.095, 0)

# The game plays the overhead ending after every set, and raises this flag when the ball went forwards.
_FRONT_PASS = "IsFrontPass"

_WINDOW = Arm((0.115, 1.705, 0.21), elbow=(0.7, -0.6, 0.7), palm=(-0.9, 0.2, 1), flex=-52, curl=0.2)
_PUSHED = Arm((0.13, 1.98, 0.24), elbow=(1, -0.1, 0.3), palm=(0, 0, 1), flex=-12, curl=0.03)
_RISING = AT_NET.but(wrist=(0.17, 1.42, 0.3))

_UNDER_BALL = Pose(
    hips=(0, -0.16, -0.04),
    pelvis=(6, 0, 0),
    spine=(-9, 0, 0),
    head=(-30, 0, 0),
    left_foot=READY.left_foot,
    right_foot=Foot(0.17, 0.15),
).but(arms=_WINDOW)

_KNEELING = _UNDER_BALL.but(
    hips=(0, -0.42, -0.05), pelvis=(2, 0, 0), left_foot=Foot(0.15, -0.4, heel=62, splay=4), right_foot=Foot(0.2, 0.27)
)


def _push(contact: Pose, rise: float, backwards: bool) -> Pose:
    if backwards:
        arms = _PUSHED.but(wrist=(0.14, 2, 0.1), flex=-35)
        return contact.shifted(y=rise, z=0.08).but(pelvis=(-3, 0, 0), spine=(-14, 0, 0), head=(-42, 0, 0), arms=arms)
    arms = _PUSHED.but(wrist=(0.13, 1.93, 0.36))
    return contact.shifted(y=rise, z=0.07).but(pelvis=(5, 0, 0), spine=(-3, 0, 0), head=(-22, 0, 0), arms=arms)


def _follow_through(pushed: Pose) -> list[Key]:
    lowering = READY.but(arms=_RISING, head=(-15, 0, 0), left_foot=pushed.left_foot.but(heel=pushed.left_foot.heel / 3))
    return [(0.13, pushed), (0.3, pushed.shifted(y=-0.01)), (0.56, lowering), (0.78, READY)]


def _wind_up(contact: Pose, ending: list[Key], jumps: Sequence[Jump] = ()) -> Keyed:
    gather = READY.shifted(y=-0.08).but(arms=_RISING, head=(-22, 0, 0), left_foot=contact.left_foot)
    return Keyed(
        (0, READY),
        (0.13, gather),
        (_CONTACT, contact),
        (_TOUCH, contact.shifted(y=-0.015)),
        *((_TOUCH + time, pose) for time, pose in ending),
        jumps=jumps,
    )


def _set(name: str, motion: Keyed, events=()) -> State:
    technique = Technique(name, "PAS", _CONTACT, _BALL_IN_HANDS)
    return action(name, motion, events, technique=technique, curve=closing_in(_CONTACT))


def _standing() -> list[State]:
    front, back = (_follow_through(_push(_UNDER_BALL, 0.18, backwards).on_toes(28)) for backwards in (False, True))
    return [
        _set("Pass_Down", _wind_up(_UNDER_BALL, front)),
        action("Pass_Down_Front", Keyed((0, _UNDER_BALL), *front)),
        action("Pass_Down_Back", Keyed((0, _UNDER_BALL), *back), when={_FRONT_PASS: "Pass_Down_Front"}),
    ]


def _jumping() -> list[State]:
    contact = _UNDER_BALL.but(hips=(0, 0.03, 0), feet=READY.left_foot.but(heel=35))
    jump = Jump(0.15, 0.69, 0.3)
    rest_of_jump = [jump._replace(start=jump.start - _TOUCH, end=jump.end - _TOUCH)]
    landing = READY.shifted(y=-0.12).but(arms=_RISING)
    front, back = (
        [(0.13, _push(contact, 0.02, backwards)), (0.38, landing), (0.68, READY)] for backwards in (False, True)
    )
    return [
        _set("Pass_Up", _wind_up(contact, front, [jump])),
        action("Pass_Up_Front", Keyed((0, contact), *front, jumps=rest_of_jump)),
        action("Pass_Up_Back", Keyed((0, contact), *back, jumps=rest_of_jump), when={_FRONT_PASS: "Pass_Up_Front"}),
    ]


def _kneeling() -> list[State]:
    ending = _follow_through(_push(_KNEELING, 0.1, backwards=True))
    return [
        _set("Pass_SitDown", _wind_up(_KNEELING, ending), hands_open(_CONTACT)),
        action("Pass_SitDown_Back", Keyed((0, _KNEELING), *ending)),
    ]


def states() -> list[State]:
    return [*_standing(), *_jumping(), *_kneeling()]
