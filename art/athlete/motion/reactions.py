"""After the point: celebrations, dances and disappointment."""

from .pose import HANGING, Arm, Foot, Pose
from .stances import (
    BEHIND_HEAD,
    CLAP_OPEN,
    CLAP_SHUT,
    FIST_AT_CHEST,
    HANDS_ON_KNEES,
    ON_HIP,
    OVERHEAD,
    POISED,
    READY,
    STAND,
    SWUNG_BACK,
    VICTORY,
)
from .state import State, action
from .timeline import Jump, Key, Keyed, beats, in_rhythm

_AFTERWARDS = "Menu0"

_FIST_AT_HIP = FIST_AT_CHEST.but(wrist=(0.25, 1.04, 0.16), palm=(-0.3, 1, 0))
_FLEXED = Arm((0.38, 1.63, 0.04), elbow=(1, -0.6, 0), palm=(-1, 0, 0), flex=15, curl=1)
_SPREAD = Arm((0.7, 1.4, 0.1), elbow=(0, -1, -0.6), palm=(0, 0.6, 1), curl=0.05)

_DIP = STAND.but(hips=(0, -0.2, -0.09), pelvis=(24, 0, 0), spine=(10, 0, 0), head=(6, 0, 0))
_RELAXING = STAND.shifted(y=-0.015).but(arms=POISED.but(wrist=(0.27, 1.0, 0.2), curl=0.4))
_TRIUMPH = STAND.but(spine=(-13, 0, 0), head=(-22, 0, 0), arms=VICTORY)


def _from_standing(*keys: Key, jumps=()) -> Keyed:
    """Ends by letting the arms drop in front of the body, not out to the sides."""
    end = keys[-1][0]
    return Keyed((0, STAND), *keys, (end + 0.35, _RELAXING), (end + 0.65, STAND), jumps=jumps)


def _leap_for_joy() -> Keyed:
    flying = _TRIUMPH.shifted(y=0.05).but(feet=Foot(0.17, -0.3, 0.24, 80))
    return _from_standing(
        (0.22, _DIP.but(arms=SWUNG_BACK)),
        (0.36, STAND.but(arms=FIST_AT_CHEST).on_toes(25)),
        (0.62, flying),
        (0.92, _TRIUMPH.on_toes(20)),
        (1.06, _DIP.but(arms=_FLEXED)),
        *beats(
            1.36, 0.22, _TRIUMPH, STAND.shifted(y=-0.05).but(arms=_FLEXED), _TRIUMPH, _TRIUMPH.but(head=(-10, 15, 0))
        ),
        jumps=[Jump(0.34, 0.92, 0.42)],
    )


def _fist_pump() -> Keyed:
    raised = STAND.but(
        spine=(-6, -10, -4),
        head=(-8, 0, 0),
        right_arm=_FLEXED.but(wrist=(0.26, 1.62, 0.28)),
        left_arm=HANGING.but(curl=1),
        left_foot=Foot(0.2, 0.22),
    )
    pulled = raised.but(
        hips=(0, -0.17, 0.02),
        pelvis=(14, 10, 0),
        spine=(16, 16, 5),
        head=(12, 0, 0),
        right_arm=_FIST_AT_HIP,
        right_foot=Foot(heel=25),
    )
    again = pulled.shifted(y=0.07).but(
        spine=(6, 0, 0), head=(0, 0, 0), right_arm=FIST_AT_CHEST.but(wrist=(0.2, 1.4, 0.3))
    )
    return _from_standing(
        (0.3, raised),
        *beats(0.48, 0.2, pulled, again, pulled, again, pulled),
        (1.75, raised.but(right_arm=VICTORY)),
        (2.1, raised.but(right_arm=VICTORY)),
    )


def _roar() -> Keyed:
    gathered = _DIP.but(
        arms=FIST_AT_CHEST.but(wrist=(0.1, 1.28, 0.22)), head=(25, 0, 0), right_foot=Foot(0.32, splay=25)
    )
    roaring = gathered.but(
        hips=(0.08, -0.17, 0.03),
        pelvis=(-2, 0, 0),
        spine=(-18, 0, 0),
        head=(-30, 0, 0),
        arms=_FIST_AT_HIP.but(wrist=(0.42, 1.14, 0.16)),
    )
    shaking = roaring.shifted(y=-0.015).but(arms=_FIST_AT_HIP.but(wrist=(0.4, 1.2, 0.19)))
    return _from_standing(
        (0.32, gathered.shifted(x=0.08)),
        *beats(0.56, 0.13, *[roaring, shaking] * 4),
        (1.9, roaring.shifted(y=0.1).but(spine=(0, 0, 0), head=(-5, 0, 0))),
    )


def _applause() -> Keyed:
    hand = OVERHEAD.but(wrist=(0.27, 1.78, 0.2), elbow=(1, -0.4, 0.2), palm=(-1, 0, 0))
    claps = []
    for yaw in (-22, -12, 0, 12, 22):
        turned = STAND.but(spine=(-5, yaw, 0), head=(-10, 1.5 * yaw, 0))
        claps += [turned.shifted(y=-0.035).but(arms=hand), turned.but(arms=hand.but(wrist=(0.035, 1.84, 0.2), flex=-40))]
    return _from_standing(*beats(0.4, 1 / 6, *claps))


def _flexing() -> Keyed:
    flexed = STAND.but(hips=(0.04, -0.07, 0), spine=(-6, 0, 0), arms=_FLEXED, right_foot=Foot(0.24, splay=22))
    admiring = flexed.but(spine=(-6, 14, 5), head=(4, 48, 0))
    return _from_standing(
        (0.3, flexed.shifted(y=0.04).but(arms=_SPREAD)),
        (0.55, flexed),
        (0.9, admiring),
        (1.2, admiring.shifted(y=-0.03)),
        (1.6, flexed.but(spine=(-6, -14, -5), head=(4, -48, 0))),
        (2.1, flexed),
    )


def _sky_punch() -> Keyed:
    flying = Pose(
        hips=(0, 0.05, 0),
        spine=(-8, -14, -10),
        head=(-24, 0, 0),
        right_arm=VICTORY.but(wrist=(0.24, 2.05, 0.1)),
        left_arm=_FIST_AT_HIP,
        left_foot=Foot(0.12, 0.16, 0.42, 35),
        right_foot=Foot(0.12, -0.1, 0.03, 55),
    )
    apart, together = STAND.but(arms=CLAP_OPEN), STAND.shifted(y=-0.025).but(arms=CLAP_SHUT)
    return _from_standing(
        (0.26, _DIP.but(arms=_FIST_AT_HIP, spine=(10, 18, 0))),
        (0.6, flying),
        (0.9, STAND.but(arms=FIST_AT_CHEST).on_toes(20)),
        (1.04, _DIP.but(arms=FIST_AT_CHEST)),
        *beats(1.36, 0.14, *[apart, together] * 3),
        jumps=[Jump(0.36, 0.9, 0.38)],
    )


def _rousing_the_crowd() -> Keyed:
    low = STAND.shifted(y=-0.09).but(pelvis=(8, 0, 0), arms=_SPREAD.but(wrist=(0.52, 1.02, 0.2), palm=(0, 1, 0.5)))
    high = (
        STAND.shifted(y=0.02)
        .but(spine=(-9, 0, 0), arms=_SPREAD.but(wrist=(0.58, 1.66, 0.14), palm=(-0.5, 1, 0), flex=20))
        .on_toes(18)
    )
    return _from_standing(
        *beats(0.3, 0.28, *(pose.but(head=(-12, yaw, 0)) for yaw in (-30, 0, 30) for pose in (low, high)))
    )


def _bouncing_cheer() -> Keyed:
    down = STAND.shifted(y=-0.11).but(pelvis=(10, 0, 0), arms=FIST_AT_CHEST.but(wrist=(0.26, 1.42, 0.22)))
    up = down.but(
        hips=(0, 0.04, 0),
        pelvis=(0, 0, 0),
        spine=(-6, -8, -7),
        head=(-14, 0, 0),
        right_arm=VICTORY.but(wrist=(0.32, 2, 0.1)),
    ).on_toes(35)
    hops = [Jump(0.27 + 0.44 * hop, 0.57 + 0.44 * hop, 0.13) for hop in range(4)]
    return _from_standing(*beats(0.2, 0.22, *[down, up, down, up.mirrored()] * 2, down), jumps=hops)


def wedding_dance() -> Keyed:
    """Arms out, wrists turning and shoulders shimmying over a step and a tap."""
    high = Arm((0.48, 1.66, 0.14), elbow=(1, -0.8, -0.2), palm=(0, 0.3, 1), flex=-35, curl=0.2)
    level = Arm((0.62, 1.36, 0.2), elbow=(0.2, -1, -0.6), palm=(0, -1, 0.3), flex=-35, curl=0.2)
    tap = Pose(
        hips=(0.08, -0.03, 0),
        pelvis=(0, 12, -8),
        spine=(-5, -20, 6),
        head=(-6, 22, -6),
        right_arm=high,
        left_arm=level,
        right_foot=Foot(0.16),
        left_foot=Foot(0.16, 0.16, heel=30),
    )
    twist = tap.shifted(x=-0.03, y=-0.05).but(
        pelvis=(0, 4, -2),
        spine=(-3, 8, 2),
        right_arm=high.but(palm=(-1, 0, -0.4), flex=30),
        left_arm=level.but(palm=(0, 0.4, 1), flex=25),
    )
    between = STAND.shifted(y=-0.1).but(arms=level.but(wrist=(0.55, 1.46, 0.2), flex=20), feet=Foot(0.16))
    half = [between, tap, twist, tap, twist, tap]
    return in_rhythm(0.2, *half, *(pose.mirrored() for pose in half))


def disco_dance() -> Keyed:
    """Points at the roof and the floor, then rolls his fists and changes sides."""
    base = STAND.but(feet=Foot(0.22, splay=18), left_arm=ON_HIP)
    up = base.but(
        hips=(0.08, -0.03, 0),
        pelvis=(0, 0, -9),
        spine=(-6, 10, 4),
        head=(-20, 30, 0),
        right_arm=VICTORY.but(curl=0.1),
        left_foot=base.left_foot.but(heel=25),
    )
    down = base.but(
        hips=(-0.06, -0.13, -0.03),
        pelvis=(10, -10, 8),
        spine=(10, -18, -8),
        head=(16, -20, 0),
        right_arm=Arm((-0.08, 1.0, 0.3), elbow=(1, -0.2, 0.2), palm=(0, -0.5, -1), curl=0.1),
    )
    fist = FIST_AT_CHEST.but(elbow=(1, -0.5, 0), palm=(0, -1, -0.3))
    roll = base.shifted(y=-0.1).but(
        right_arm=fist.but(wrist=(0.06, 1.34, 0.3)), left_arm=fist.but(wrist=(0.06, 1.14, 0.3))
    )
    half = [down, up, down, up, roll, roll.mirrored().shifted(y=0.06)]
    return in_rhythm(0.3, *half, *(pose.mirrored() for pose in half))


def _hands_on_head() -> Keyed:
    stricken = STAND.but(arms=BEHIND_HEAD, spine=(-11, 0, 0), head=(-26, 0, 0))
    bowed = stricken.but(spine=(12, 0, 0), head=(28, 0, 0))
    rising = STAND.but(arms=FIST_AT_CHEST.but(wrist=(0.26, 1.42, 0.24), curl=0.2))
    return _from_standing(
        (0.3, rising),
        (0.6, stricken),
        (1.2, stricken.but(spine=(-13, 10, 0), head=(-28, 14, 0))),
        (1.8, bowed),
        (2.3, bowed.but(head=(30, -14, 0))),
        (2.7, rising.but(head=(20, 0, 0))),
    )


def _doubled_over() -> Keyed:
    bent = HANDS_ON_KNEES.but(head=(62, 0, 0), spine=(18, 0, 0), left_foot=STAND.left_foot, right_foot=READY.right_foot)
    shakes = (bent.but(head=(60, yaw, 0)) for yaw in (20, -20, 16, -12))
    return _from_standing((0.6, bent), *beats(1, 0.28, *shakes), (2.4, bent.shifted(y=0.02).but(head=(25, 0, 0))))


def _disbelief() -> Keyed:
    asking = STAND.but(
        arms=Arm((0.44, 1.18, 0.24), elbow=(0.1, -1, -0.5), palm=(0, 1, 0), flex=-20, curl=0.08),
        spine=(-5, 0, 0),
        head=(-8, 18, 9),
    )
    sulking = STAND.shifted(x=-0.03).but(arms=ON_HIP, spine=(11, 0, -3), head=(32, 0, 0))
    shakes = (sulking.but(head=(32, yaw, 0)) for yaw in (18, -18, 12, 0))
    return _from_standing(
        (0.4, asking), (0.95, asking.but(head=(-8, -14, 6))), (1.5, sulking), *beats(1.8, 0.27, *shakes)
    )


def states() -> list[State]:
    celebrations = {
        1: _flexing(),
        2: _fist_pump(),
        7: _leap_for_joy(),
        11: _roar(),
        13: _applause(),
        14: _sky_punch(),
        15: _rousing_the_crowd(),
        20: _bouncing_cheer(),
    }
    disappointments = {1: _hands_on_head(), 2: _doubled_over(), 3: _disbelief()}
    return [
        *(State(f"Win_Point_{number}", motion, next=_AFTERWARDS) for number, motion in celebrations.items()),
        State("Dance1", wedding_dance()),
        State("Dance3", disco_dance()),
        *(action(f"Loss_point_{number}", motion, next=_AFTERWARDS) for number, motion in disappointments.items()),
    ]
