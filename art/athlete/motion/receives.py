"""Forearm passes, the lunging dig and the dive."""

from .pose import FLOOR, Arm, Foot, Pose
from .stances import CROUCH, OFFERED, READY
from .state import CONTACT_LEAD, State, Technique, action, closing_in, hands_open
from .timeline import Key, Keyed

_CONTACT = 7 / 30
_BALL_ON_PLATFORM = (-0.03, 0.115, 0)


def _platform(height: float, forward: float) -> Arm:
    """Straight arms, forearms turned up, one hand in the other."""
    return Arm((0.03, height, forward), elbow=(0.15, -1, -0.6), palm=(-1, 0.6, 0.4), flex=-12, curl=0.6, on=FLOOR)


def _pass(name: str, contact: Pose, follow_through: list[Key], **details) -> list[State]:
    """The wind-up, which plays out by itself if the ball never comes, and the end that follows a touch."""
    wind_up = CROUCH.but(
        left_foot=contact.left_foot, right_foot=READY.right_foot, arms=OFFERED.but(wrist=(0.14, 1.12, 0.44))
    )
    touch = _CONTACT + CONTACT_LEAD
    whole = Keyed(
        (0, READY),
        (0.11, wind_up),
        (_CONTACT, contact),
        (touch, contact.shifted(y=0.01)),
        *((touch + time, pose) for time, pose in follow_through),
    )
    return [
        action(name, whole, hands_open(_CONTACT), **details),
        action(name + "End", Keyed((0, contact), *follow_through)),
    ]


def _recovery(start: float, pose: Pose) -> list[Key]:
    """Back to the ready stance, one foot at a time."""
    halfway = READY.shifted(y=-0.05, x=-0.03).but(left_foot=pose.left_foot, arms=OFFERED.but(wrist=(0.2, 1.1, 0.36)))
    return [(start + 0.22, halfway), (start + 0.42, READY)]


def _middle() -> list[State]:
    contact = CROUCH.but(
        hips=(0, -0.27, -0.1),
        pelvis=(30, 0, 0),
        spine=(12, 0, 0),
        head=(6, 0, 0),
        arms=_platform(0.655, 0.56),
        left_foot=Foot(0.33, -0.08, splay=22),
        right_foot=Foot(0.31, 0.13, splay=16),
    )
    lifted = contact.but(
        hips=(0, -0.13, 0),
        pelvis=(18, 0, 0),
        spine=(4, 0, 0),
        head=(-20, 0, 0),
        arms=_platform(1.1, 0.72),
        left_foot=contact.left_foot.but(heel=22),
    )
    technique = Technique("Rsv_Middle", "RSV", _CONTACT, _BALL_ON_PLATFORM)
    return _pass(
        "RSV_Middle",
        contact,
        [(0.2, lifted), *_recovery(0.26, contact)],
        technique=technique,
        curve=closing_in(_CONTACT),
    )


def _low() -> list[State]:
    contact = CROUCH.but(
        hips=(0.02, -0.44, -0.05),
        pelvis=(30, -6, 0),
        spine=(14, 6, 0),
        head=(8, 0, 0),
        arms=_platform(0.48, 0.62),
        left_foot=Foot(0.22, -0.42, heel=55, splay=12),
        right_foot=Foot(0.29, 0.26, splay=18),
    )
    lifted = contact.but(
        hips=(0.02, -0.36, 0.02), pelvis=(16, -6, 0), spine=(4, 6, 0), head=(-24, 0, 0), arms=_platform(0.92, 0.74)
    )
    technique = Technique("Rsv_Down", "RSV", _CONTACT, _BALL_ON_PLATFORM)
    return _pass(
        "RSV_Down", contact, [(0.2, lifted), *_recovery(0.33, contact)], technique=technique, curve=closing_in(_CONTACT)
    )


def _dig() -> list[State]:
    contact = Pose(
        hips=(0.03, -0.42, 0.22),
        pelvis=(48, -12, 0),
        spine=(14, -14, 0),
        head=(12, 0, 0),
        right_arm=Arm((0.08, 0.36, 1.1), elbow=(0.3, -1, -0.3), palm=(-1, 0.5, 0), curl=0.9, on=FLOOR),
        left_arm=Arm((0.52, 1.1, -0.15), curl=0.1),
        left_foot=Foot(0.22, -0.38, heel=50),
        right_foot=Foot(0.24, 0.55),
    )
    scooped = contact.but(
        hips=(0.03, -0.37, 0.22),
        pelvis=(34, -12, 0),
        spine=(6, -10, 0),
        head=(-18, 0, 0),
        right_arm=contact.right_arm.but(wrist=(0.08, 0.85, 1.1)),
    )
    return _pass("RSV_Dig", contact, [(0.22, scooped), *_recovery(0.4, contact)])


def _dive() -> State:
    reach = Arm((0.08, 1.9, 0.3), elbow=(1, 0, 0), palm=(0, 0, 1), curl=0.1)
    braced = Arm((0.3, 0.04, 0.98), elbow=(0.7, 0.6, -1), palm=(0, -1, -0.5), flex=-70, curl=0, on=FLOOR)
    lunge = CROUCH.but(hips=(0, -0.36, 0.2), pelvis=(55, 0, 0), head=(15, 0, 0), right_foot=Foot(0.2, 0.3)).on_toes(25)
    flying = Pose(hips=(0, -0.56, 0.55), pelvis=(84, 0, 0), spine=(-10, 0, 0), head=(35, 0, 0)).but(
        arms=reach, feet=Foot(0.16, -0.47, lift=0.2, heel=110)
    )
    landed = flying.but(
        hips=(0, -0.74, 0.62),
        pelvis=(86, 0, 0),
        spine=(-24, 0, 0),
        arms=braced,
        feet=Foot(0.18, -0.44, lift=0.15, heel=130),
    )
    pushing = landed.but(hips=(0, -0.52, 0.42), pelvis=(80, 0, 0), spine=(8, 0, 0), feet=Foot(0.2, -0.42, heel=60))
    squat = CROUCH.but(
        hips=(0, -0.38, 0), pelvis=(48, 0, 0), left_foot=Foot(0.2, -0.42, heel=45), right_foot=READY.right_foot
    )
    motion = Keyed(
        (0, READY),
        (0.15, lunge),
        (0.33, flying),
        (0.53, landed),
        (0.7, landed.shifted(y=0.02)),
        (1.0, pushing),
        (1.3, squat),
        (1.6, READY),
    )
    return action("Dive", motion, hands_open(0.25))


def states() -> list[State]:
    return [*_middle(), *_low(), *_dig(), _dive()]
