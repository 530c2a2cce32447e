"""The server's rituals and the three serves, each with the path of its ball."""

from .attacks import COCKED, DRAWN, LOADED, SIGHTING, STRIKING, TUCKED, bounding, swing
from .ball import Flight, track
from .pose import HANGING, Arm, Foot, Pose
from .stances import POISED, READY, SWUNG_THROUGH
from .state import Event, State, action
from .timeline import Jump, Keyed, beats, looped

_CARRYING = Arm((0.08, 1.1, 0.3), elbow=(0.5, -1, -0.5), palm=(0, 1, 0), flex=-5, curl=0.15)
_STEADYING = Arm((0.12, 1.26, 0.3), elbow=(1, -0.8, -0.3), palm=(-1, -0.3, 0), flex=-15, curl=0.15)
_PRESENTING = _CARRYING.but(wrist=(0.06, 1.28, 0.48), flex=-15)
_TOSSING = _CARRYING.but(wrist=(0.04, 1.52, 0.48), flex=-30, curl=0.03)

_HOLDING = Pose(
    hips=(0, -0.025, 0),
    pelvis=(3, 12, 0),
    spine=(2, -4, 0),
    left_arm=_CARRYING,
    right_arm=_STEADYING,
    left_foot=Foot(0.13, 0.14, splay=0),
    right_foot=Foot(0.16, -0.16, splay=30),
)


def _ritual(name: str, motion: Keyed, *flights: Flight) -> State:
    return State(name, motion, ball=track(motion, *flights))


def _breathing() -> State:
    deep = _HOLDING.shifted(y=0.008, z=-0.03).but(spine=(-4, -4, 0), head=(-4, 0, 0))
    return _ritual("PSRV0", looped(3, (0, _HOLDING), (1, deep), (2, _HOLDING.shifted(z=0.03).but(head=(2, -14, 0)))))


def _dribbling() -> State:
    over = Arm((0.16, 1.28, 0.42), elbow=(1, -0.4, -0.6), palm=(0, -1, 0), flex=-15, curl=0.1)
    high = _HOLDING.but(
        hips=(0, -0.06, -0.04), pelvis=(14, 6, 0), spine=(10, 0, 0), head=(28, -8, 0), left_arm=over, right_arm=POISED
    )
    low = high.shifted(y=-0.02).but(left_arm=over.but(wrist=(0.16, 1.16, 0.46), flex=-5))
    motion = looped(3.2, (0, _HOLDING), *beats(0.45, 4 / 15, *[high, low] * 3, high), (2.55, _HOLDING))
    starts = (0.6 + bounce * 8 / 15 for bounce in range(3))
    return _ritual("PSRV1", motion, *(Flight(start, start + 1 / 3, bounce=True, turns=1 / 3) for start in starts))


def _spinning() -> State:
    rest = _HOLDING.but(right_arm=HANGING, head=(12, 0, 0))
    dip = rest.shifted(y=-0.025).but(left_arm=_CARRYING.but(wrist=(0.1, 1.04, 0.31), flex=10))
    flick = rest.but(left_arm=_CARRYING.but(wrist=(0.1, 1.2, 0.36), flex=-15), head=(-4, 0, 0))
    motion = looped(3.2, (0, _HOLDING), *beats(0.45, 0.4, dip, flick, dip, flick, dip), (2.6, _HOLDING))
    return _ritual("PSRV2", motion, Flight(0.7, 1.15, turns=1), Flight(1.5, 1.95, turns=1))


def _aiming() -> State:
    aim = _HOLDING.shifted(z=-0.04).but(
        spine=(-2, 14, 0), left_arm=_PRESENTING, right_arm=DRAWN.but(wrist=(0.32, 1.52, 0.06))
    )
    return _ritual(
        "PSRV3", looped(3.4, (0, _HOLDING), (0.8, aim), (1.5, aim.shifted(z=0.04)), (2.1, aim), (2.9, _HOLDING))
    )


def _serve(name: str, motion: Keyed, toss: Flight) -> State:
    return action(name, motion, [Event(toss.end, "ServiceAnimEvent")], ball=track(motion, toss))


def _float_serve() -> State:
    """A low toss, a hop and a flat, checked hit."""
    toss, jump = Flight(0.4, 1, "Right"), Jump(0.74, 1.24, 0.3)
    dip = _HOLDING.but(
        hips=(0, -0.09, -0.07), pelvis=(10, 18, 0), left_arm=_CARRYING.but(wrist=(0.08, 1.1, 0.38)), right_arm=POISED
    )
    tossed = _HOLDING.but(
        spine=(-5, 10, 0), head=(-22, 0, 0), left_arm=_TOSSING, right_arm=SWUNG_THROUGH.but(wrist=(0.34, 1.4, 0.25))
    )
    loaded = tossed.but(
        hips=(0, -0.18, 0),
        pelvis=(12, 24, 0),
        spine=(-12, 16, 0),
        head=(-32, 0, 0),
        left_arm=SIGHTING,
        right_arm=DRAWN,
        right_foot=Foot(0.16, 0, splay=25),
    )
    drawn = loaded.but(hips=(0, 0.04, 0.07), pelvis=(0, 22, 0), spine=(-14, 24, 4)).on_toes(40)
    unwinding = drawn.but(pelvis=(0, 8, 0), spine=(-12, 4, -5), left_arm=SWUNG_THROUGH, right_arm=COCKED)
    hit = drawn.but(
        pelvis=(2, -4, 0), spine=(4, -10, -9), head=(-20, 0, 0), left_arm=TUCKED, right_arm=STRIKING.but(flex=-22)
    )
    checked = hit.but(spine=(10, -12, -4), head=(-4, 0, 0), right_arm=STRIKING.but(wrist=(0.2, 1.7, 0.48), flex=-15))
    landed = READY.shifted(y=-0.1, z=0.03)
    motion = Keyed(
        (0, _HOLDING),
        (0.2, dip),
        (0.43, tossed),
        (0.64, loaded),
        (0.84, drawn),
        (0.93, unwinding),
        (toss.end, hit),
        (1.12, checked),
        (1.34, landed),
        (1.53, READY),
        jumps=[jump],
    )
    return _serve("SRV0", motion, toss)


def _jump_serve(name: str, jump_height: float, toss_time: float, turns: float) -> State:
    """Backs off, throws the ball high and spikes it, landing where he stood."""
    toss = Flight(0.6, 0.6 + toss_time, "Right", turns=turns)
    jump = Jump(toss.end - 0.33, toss.end + 0.35, jump_height)
    behind, plant = Foot(0.13, -0.72, splay=0), -0.22
    backing = _HOLDING.shifted(y=-0.03, z=-0.22).but(right_foot=Foot(0.16, -0.55, splay=20))
    dip = backing.but(
        hips=(0, -0.12, -0.62),
        pelvis=(18, 8, 0),
        left_foot=behind,
        right_arm=HANGING,
        left_arm=_CARRYING.but(wrist=(0.1, 1.06, 0.38)),
    )
    tossed = dip.but(
        hips=(0, -0.02, -0.6),
        pelvis=(0, 8, 0),
        spine=(-6, 6, 0),
        head=(-32, 0, 0),
        left_arm=_TOSSING.but(wrist=(0.08, 1.72, 0.42)),
    )
    motion = Keyed(
        (0, _HOLDING),
        (0.2, backing),
        (0.42, dip),
        (0.67, tossed),
        (jump.start - 0.27, bounding(behind, plant)),
        (jump.start - 0.13, LOADED.advanced(plant)),
        *swing(jump, toss.end, plant, 0),
        (jump.end + 0.35, READY),
        jumps=[jump],
    )
    return _serve(name, motion, toss)


def states() -> list[State]:
    return [
        _breathing(),
        _dribbling(),
        _spinning(),
        _aiming(),
        _float_serve(),
        _jump_serve("SRV1", jump_height=0.6, toss_time=1.1, turns=3),
        _jump_serve("SRV2", jump_height=0.5, toss_time=29 / 30, turns=2),
    ]
