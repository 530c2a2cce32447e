"""The spike, with and without an approach, and the block."""

from .pose import Arm, Foot, Pose
from .stances import AT_NET, NET_READY, OVERHEAD, POISED, READY, SWUNG_BACK, SWUNG_THROUGH
from .state import Event, State, Technique, action, hands_open
from .timeline import Jump, Key, Keyed

_BALL_AT_HAND = (0, 0.06, 0.11)

# The check hits the ball as soon as it is near, so it is armed only just before the hand arrives.
_ARMED_EARLY = 0.04

DRAWN = Arm((0.34, 1.62, -0.1), elbow=(1, -0.1, -0.6), palm=(0.5, 0, 1), flex=-10, curl=0.1)
COCKED = Arm((0.22, 1.66, -0.2), elbow=(0.7, 0.8, 0.5), palm=(-0.3, 1, 0.3), flex=-35, curl=0.1)
STRIKING = Arm((0.39, 2.1, 0.14), elbow=(1, 0, 0.2), palm=(0, 0, 1), flex=-14, curl=0.08)
SIGHTING = Arm((0.2, 1.92, 0.32), elbow=(1, -0.3, 0), palm=(-0.3, -0.3, 1), curl=0.08)
TUCKED = Arm((0.14, 1.14, 0.2), elbow=(0.5, -1, -0.5), palm=(-0.5, 0, -1), curl=0.6)
_WHIPPED = Arm((0.12, 1.42, 0.6), elbow=(1, -0.3, 0), palm=(0, -1, 0), flex=50, curl=0.2)
_SPENT = Arm((0.04, 0.95, 0.3), elbow=(1, 0, -0.3), palm=(0, -0.4, -1), flex=20)

_TAKE_OFF_FEET = Foot(0.16, splay=4)

LOADED = Pose(hips=(0, -0.29, -0.13), pelvis=(34, 12, 0), spine=(8, 0, 0), head=(-18, 0, 0)).but(
    arms=SWUNG_BACK.but(wrist=(0.28, 0.9, -0.25)), feet=_TAKE_OFF_FEET
)
_LEAVING = Pose(hips=(0, -0.03, -0.02), pelvis=(8, 14, 0), spine=(-4, 4, 0), head=(-28, 0, 0)).but(
    arms=SWUNG_THROUGH.but(wrist=(0.24, 1.58, 0.42)), feet=_TAKE_OFF_FEET.but(heel=32)
)
_BOW = Pose(
    hips=(0, 0.06, 0.05),
    pelvis=(0, 26, 0),
    spine=(-22, 26, 6),
    head=(-30, 0, 0),
    left_arm=SIGHTING,
    right_arm=DRAWN,
    left_foot=Foot(0.17, -0.36, 0.22, 85, splay=-10),
    right_foot=Foot(0.06, -0.44, 0.3, 95, splay=25),
)
_UNWINDING = _BOW.but(
    pelvis=(0, 8, 0), spine=(-20, 4, -8), right_arm=COCKED, left_arm=SWUNG_THROUGH.but(wrist=(0.22, 1.4, 0.38))
)
_HIT = Pose(
    hips=(0, 0.06, 0),
    pelvis=(2, -6, -3),
    spine=(6, -12, -13),
    head=(-20, 0, -5),
    left_arm=TUCKED,
    right_arm=STRIKING,
    left_foot=Foot(0.14, -0.1, 0.08, 60),
    right_foot=Foot(0.12, -0.18, 0.12, 70),
)
_PIKED = Pose(
    hips=(0, 0.05, -0.05), pelvis=(10, -12, 0), spine=(18, -18, -6), head=(8, 0, 0), left_arm=TUCKED, right_arm=_WHIPPED
).but(feet=Foot(0.16, 0.1, 0.06, 35))
_TOUCHING_DOWN = READY.but(
    hips=(0, -0.02, -0.03), pelvis=(12, -8, 0), spine=(12, -12, 0), head=(8, 0, 0), left_arm=POISED, right_arm=_SPENT
).on_toes(25)
_ABSORBING = READY.but(hips=(0, -0.27, -0.12), pelvis=(32, 0, 0), spine=(12, -4, 0), head=(6, 0, 0))


def swing(jump: Jump, contact: float, start: float, end: float) -> list[Key]:
    """From leaving the floor `start` metres ahead of the origin to the landing at `end`."""
    rise = contact - jump.start
    poses = [
        (jump.start, _LEAVING),
        (jump.start + 0.56 * rise, _BOW),
        (contact - 2 / 30, _UNWINDING),
        (contact, _HIT),
        (contact + 0.11, _PIKED),
        (jump.end, _TOUCHING_DOWN),
        (jump.end + 0.13, _ABSORBING),
    ]
    drift = (end - start) / (jump.end - jump.start)
    return [(time, pose.advanced(start + drift * (min(time, jump.end) - jump.start))) for time, pose in poses]


def bounding(behind: Foot, landing: float) -> Pose:
    """The long last step of an approach, both arms thrown back, the right heel coming down at `landing`."""
    return Pose(
        hips=(0, -0.17, (behind.forward + landing) / 2 - 0.03),
        pelvis=(28, 6, 0),
        spine=(8, 0, 0),
        head=(-16, 0, 0),
        left_foot=behind.but(heel=35),
        right_foot=_TAKE_OFF_FEET.but(forward=landing, heel=-15),
    ).but(arms=SWUNG_BACK.but(wrist=(0.3, 1.15, -0.52)))


def _spike(name: str, technique: str, contact: float, motion: Keyed) -> State:
    armed = Event(contact - _ARMED_EARLY, "CheckSPK")
    return action(name, motion, [armed], technique=Technique(technique, "SPK", contact, _BALL_AT_HAND))


def _with_approach() -> State:
    contact, jump, plant, landing = 0.8, Jump(0.44, 1.17, 0.63), 0.42, 0.5
    backing_off = READY.shifted(y=-0.03, z=0.2).but(left_foot=READY.left_foot.but(forward=landing))
    motion = Keyed(
        (0, READY),
        (0.19, bounding(READY.left_foot, plant)),
        (0.32, LOADED.advanced(plant)),
        *swing(jump, contact, plant, landing),
        (1.53, backing_off),
        (1.73, READY),
        jumps=[jump],
    )
    return _spike("SPK", "Spk_JumpH0", contact, motion)


def _in_place() -> State:
    contact, jump = 0.5, Jump(0.2, 0.86, 0.63)
    dip = LOADED.shifted(y=0.05).but(feet=READY.left_foot)
    motion = Keyed((0, READY), (0.1, dip), *swing(jump, contact, 0, 0), (1.27, READY), jumps=[jump])
    return _spike("SPK_InPlace", "Spk_InPlace", contact, motion)


def _block() -> State:
    jump = Jump(0.66, 1.58, 0.5, hang=2.6)
    watching = NET_READY.shifted(y=-0.04).but(head=(-20, 0, 0))
    loaded = watching.but(hips=(0, -0.31, -0.11), pelvis=(22, 0, 0), arms=AT_NET.but(wrist=(0.25, 1.46, 0.2)))
    leaving = NET_READY.but(
        hips=(0, -0.02, -0.02), head=(-18, 0, 0), arms=OVERHEAD.but(wrist=(0.22, 1.78, 0.18))
    ).on_toes(30)
    reaching = Pose(hips=(0, 0.06, -0.02), pelvis=(2, 0, 0), head=(-12, 0, 0)).but(
        arms=OVERHEAD.but(wrist=(0.15, 2.1, 0.18)), feet=Foot(0.16, 0, 0.03, 50)
    )
    pressing = reaching.but(
        hips=(0, 0.06, -0.06),
        spine=(9, 0, 0),
        head=(0, 0, 0),
        arms=OVERHEAD.but(wrist=(0.13, 2.1, 0.26), flex=18),
        feet=Foot(0.19, 0.1, 0.06, 40),
    )
    motion = Keyed(
        (0, NET_READY),
        (0.24, watching),
        (0.5, loaded),
        (jump.start, leaving),
        (0.8, reaching),
        (1.02, pressing),
        (1.28, pressing),
        (1.46, reaching),
        (jump.end, leaving),
        (1.72, loaded.shifted(y=0.06)),
        (2, READY),
        jumps=[jump],
    )
    return action("BLK", motion, hands_open(0.76, 0.76))


def states() -> list[State]:
    return [_with_approach(), _in_place(), _block()]
