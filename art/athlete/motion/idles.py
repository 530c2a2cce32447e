"""Waiting: between touches, before a serve, in the line-up and in the menus."""

from .pose import HANGING, Arm, Foot, Pose
from .stances import (
    AT_NET,
    BEHIND_BACK,
    BEHIND_HEAD,
    CLAP_OPEN,
    CLAP_SHUT,
    CROUCH,
    HANDS_ON_KNEES,
    NET_READY,
    OFFERED,
    ON_HIP,
    OVERHEAD,
    POISED,
    READY,
    STAND,
)
from .state import State
from .timeline import Jump, Keyed, beats, in_rhythm, looped

_WIDE = STAND.but(feet=Foot(0.18, splay=14))


def _leaning(pose: Pose, side: float) -> Pose:
    """The weight over one leg: the pelvis tips and the spine answers it."""
    pelvis, spine = pose.pelvis, pose.spine
    return pose.shifted(x=0.035 * side).but(
        pelvis=(pelvis[0], pelvis[1], -3.5 * side), spine=(spine[0], spine[1] + 2 * side, 5.5 * side)
    )


def _inhaling(pose: Pose) -> Pose:
    return pose.shifted(y=0.006).but(spine=(pose.spine[0] - 3.5, *pose.spine[1:]))


def _glancing(pose: Pose, yaw: float) -> Pose:
    return pose.but(head=(pose.head[0], yaw, 0), spine=(pose.spine[0], pose.spine[1] + yaw / 5, pose.spine[2]))


def breathing(pose: Pose, beat: float = 0.7, glance: float = 18) -> Keyed:
    right, left = _leaning(pose, 0.7), _leaning(pose, -0.7)
    return in_rhythm(
        beat,
        pose,
        _inhaling(right),
        _glancing(right, glance),
        _glancing(_inhaling(pose), glance),
        left,
        _glancing(_inhaling(left), -glance / 2),
    )


def _rocking(pose: Pose, beat: float) -> Keyed:
    """From one foot to the other, dipping in between."""
    over = _leaning(pose, 1).shifted(x=0.025, y=0.012).but(left_foot=pose.left_foot.but(heel=14))
    dip = pose.shifted(y=-0.015)
    return in_rhythm(beat, dip, over, dip, over.mirrored())


def _bouncing(pose: Pose, beat: float) -> Keyed:
    down, up = pose.shifted(y=-0.02).on_toes(4), _inhaling(pose).shifted(y=0.02, z=0.01).on_toes(18)
    return in_rhythm(beat, down, _leaning(up, 0.3), down, _leaning(up, -0.3))


def _staggered(pose: Pose) -> Pose:
    return pose.but(left_foot=pose.left_foot.but(forward=-0.1), right_foot=pose.right_foot.but(forward=0.1))


def _getting_set() -> Keyed:
    """Rests on his knees, then comes up into the receiving stance."""
    rest = HANDS_ON_KNEES
    return looped(
        4,
        (0, rest),
        (0.6, _inhaling(rest)),
        (1.1, rest),
        (1.6, CROUCH),
        (2.1, _leaning(CROUCH, 1)),
        (2.7, _leaning(CROUCH, -1)),
        (3.3, CROUCH),
    )


def _signalling() -> Keyed:
    """Shows the block's plan to the server behind his back."""
    sign = READY.but(arms=BEHIND_BACK.but(wrist=(0.11, 0.98, -0.18), curl=1))
    shown = sign.but(right_arm=sign.right_arm.but(curl=0))
    return in_rhythm(0.6, sign, _glancing(shown, 35), _inhaling(shown), sign, _inhaling(shown.mirrored()), sign)


def _pointing_out_hitter() -> Keyed:
    point = NET_READY.but(right_arm=Arm((0.42, 1.48, 0.5), elbow=(0.6, -1, 0), palm=(0, -1, 0), curl=0.1))
    return looped(
        3.6,
        (0, NET_READY),
        (0.7, _inhaling(NET_READY)),
        (1.2, _glancing(point, 25)),
        (1.7, _glancing(point, 25)),
        (2.1, _glancing(point, -40)),
        (2.7, NET_READY),
    )


def _clapping() -> Keyed:
    apart, together = _WIDE.but(arms=CLAP_OPEN), _WIDE.but(arms=CLAP_SHUT, head=(4, 0, 0)).shifted(y=-0.012)
    return looped(
        3.6,
        (0, _WIDE),
        *beats(0.4, 0.15, *[apart, together] * 4),
        (2.0, _leaning(_WIDE, 1)),
        (2.8, _glancing(_inhaling(_WIDE), -20)),
    )


def _limbering_up() -> Keyed:
    """Two loose hops, then a roll of the neck."""
    down = STAND.shifted(y=-0.07).but(pelvis=(6, 0, 0), arms=HANGING.but(wrist=(0.27, 0.9, 0.12)))
    up = STAND.shifted(y=0.04).on_toes(30).but(arms=HANGING.but(wrist=(0.29, 0.9, 0.05), flex=25))
    return looped(
        3.6,
        (0, STAND),
        *beats(0.3, 0.2, down, up, down, up, down),
        (1.4, STAND),
        *beats(1.8, 0.4, *(STAND.but(head=head) for head in ((0, 0, 18), (18, 0, 0), (0, 0, -18)))),
        (3.1, _inhaling(STAND)),
        jumps=[Jump(0.38, 0.62, 0.06), Jump(0.78, 1.02, 0.06)],
    )


def waving(rest: Pose) -> Keyed:
    hand = Arm((0.45, 1.72, 0.14), elbow=(1, -0.6, 0.2), palm=(0, 0, 1), curl=0.03)
    inward = _leaning(rest, -1).but(right_arm=hand, head=(-5, 10, -3))
    outward = inward.but(right_arm=hand.but(wrist=(0.64, 1.6, 0.12)))
    return looped(3.6, (0, rest), *beats(0.55, 0.22, *[inward, outward] * 3), (2.3, rest), (3, _inhaling(rest)))


def _stretching_shoulder() -> Keyed:
    held = _WIDE.but(
        right_arm=Arm((-0.3, 1.36, 0.27), elbow=(0.3, -0.3, 1), palm=(0, 0, -1)),
        left_arm=Arm((0.08, 1.36, 0.29), elbow=(0.2, -1, 0.2), palm=(0, 0, -1), curl=0.7),
        spine=(0, -12, 0),
    )
    return looped(
        4.4,
        (0, _WIDE),
        (0.7, _inhaling(_WIDE)),
        (1.4, held),
        (2.1, held.but(spine=(0, -26, 0), head=(0, 15, 0))),
        (2.6, held),
        (3.3, _WIDE),
        (3.8, _leaning(_WIDE, 0.5)),
    )


def _showing_off() -> Keyed:
    """Settles with his hands on his hips and looks the room over."""
    proud = _inhaling(STAND).but(arms=ON_HIP, head=(-4, 0, 0))
    return looped(
        6,
        (0, STAND),
        (0.8, _leaning(proud, 1)),
        (1.8, _glancing(_leaning(proud, 1), 22)),
        (2.8, proud.but(spine=(1, 0, 0))),
        (3.8, _glancing(_leaning(proud, -1), -16)),
        (4.9, proud),
        (5.6, STAND),
    )


def states() -> list[State]:
    # IDL_0 is also a line-up pose, so it stands taller than the ready stance.
    alert = READY.but(
        hips=(0, -0.04, -0.02), pelvis=(6, 0, 0), spine=(3, 0, 0), arms=POISED.but(wrist=(0.27, 0.94, 0.2))
    )
    high_hands = NET_READY.but(arms=OVERHEAD.but(wrist=(0.27, 1.76, 0.2), elbow=(1, -0.6, 0.4)))
    wide_arms = CROUCH.but(arms=OFFERED.but(wrist=(0.42, 1.22, 0.38)))
    motions = {
        "IDL_0": _rocking(alert, 0.5),
        "IDL_1": _bouncing(READY.shifted(y=-0.02), 0.3),
        "IDL_RSV_Front_1": _rocking(READY.but(arms=OFFERED.but(wrist=(0.26, 1.08, 0.33))), 0.5),
        "IDL_RSV_Front_2": breathing(HANDS_ON_KNEES, 0.6, 25),
        "IDL_RSV_Back_1": _rocking(CROUCH, 0.4),
        "IDL_RSV_Back_2": _bouncing(_staggered(CROUCH), 0.3),
        "IDL_RSV_Back_3": _getting_set(),
        "IDL_RSV_Back_4": _rocking(wide_arms.shifted(y=-0.05), 0.5),
        "IDL_RSV_Back_5": breathing(_staggered(CROUCH).mirrored(), 0.4, 6),
        "IDL_SRV_Front_1": _rocking(NET_READY, 0.5),
        "IDL_SRV_Front_2": breathing(_WIDE.but(arms=BEHIND_HEAD), 0.6, 8),
        "IDL_SRV_Front_3": _signalling(),
        "IDL_SRV_Front_4": _bouncing(high_hands, 0.4),
        "IDL_SRV_Front_5": _pointing_out_hitter(),
        "IDL_SRV_Front_6": breathing(NET_READY.but(arms=AT_NET.but(wrist=(0.36, 1.5, 0.18))), 0.5, -28),
        "IDL_SRV_Back_1": breathing(HANDS_ON_KNEES, 0.7, -15),
        "IDL_SRV_Back_2": _bouncing(_staggered(READY), 0.25),
        "IDL_SRV_Back_3": _rocking(CROUCH.shifted(y=0.06), 0.5),
        "IDL_Start_1": breathing(_WIDE),
        "IDL_Start_2": breathing(_WIDE.but(arms=ON_HIP), 0.8, -20),
        "IDL_Start_3": breathing(_inhaling(_WIDE).but(arms=BEHIND_BACK), 0.8, 10),
        "IDL_Start_4": _clapping(),
        "IDL_Start_5": _limbering_up(),
        "IDL_Start_6": _stretching_shoulder(),
        "Menu0": breathing(STAND, 0.9, 14),
        "Menu1": _showing_off(),
    }
    return [State(name, motion) for name, motion in motions.items()]
