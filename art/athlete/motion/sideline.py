"""The referee's signals and the mascot's routine.

The referee stands beyond the far sideline (z > 0) and faces the court, so the left half is on his right.
"""

from .idles import breathing, waving
from .locomotion import gait
from .pose import HANGING, Arm, Foot
from .reactions import disco_dance, wedding_dance
from .stances import CLAP_OPEN, CLAP_SHUT, ON_HIP, STAND, VICTORY
from .state import State
from .timeline import Cycle, Jump, Keyed, beats, in_rhythm, looped

_WHISTLE = Arm((0.06, 1.42, 0.19), elbow=(0.5, -1, 0.2), palm=(-0.6, 0, -1), flex=15, curl=0.7, on="Head")
_POINTING = Arm((0.8, 1.42, 0.08), elbow=(0, -0.5, -1), palm=(0, 0, 1), curl=0)
_ACROSS = Arm((-0.08, 1.36, 0.27), elbow=(1, -0.3, 0.5), palm=(0, 0, -1), curl=0)

_WHISTLING = STAND.but(left_arm=_WHISTLE, head=(8, 20, 0))
_SIGNALLING = _WHISTLING.but(right_arm=_POINTING, spine=(0, 8, 0), head=(8, 42, 0))

_MASCOT_PACE = 2
_ROUND_THE_BELLY = HANGING.but(wrist=(0.4, 0.92, 0.06))
_MASCOT = STAND.but(arms=_ROUND_THE_BELLY, feet=Foot(0.17, splay=18))


def _serve_signal() -> Keyed:
    """Points at the server, then sweeps the arm the way the ball will go."""
    sweeping = _SIGNALLING.but(
        right_arm=_POINTING.but(wrist=(0.34, 1.4, 0.48), elbow=(1, -0.4, 0), palm=(-1, 0, 0)), head=(8, 10, 0)
    )
    swept = _WHISTLING.but(left_arm=HANGING, right_arm=_ACROSS, spine=(0, -10, 0), head=(8, -25, 0))
    return Keyed(
        (0, STAND), (0.35, _SIGNALLING), (0.8, _SIGNALLING), (1.1, sweeping), (1.35, swept), (1.7, swept), (2.3, STAND)
    )


def _point_signal() -> Keyed:
    held = _SIGNALLING.but(left_arm=HANGING)
    return Keyed((0, STAND), (0.25, _WHISTLING), (0.6, _SIGNALLING), (1.1, held), (1.9, held), (2.5, STAND))


def referee_states() -> list[State]:
    serve, point = _serve_signal(), _point_signal()
    signals = {
        "LeftTeamServe": serve,
        "RightTeamServe": serve.mirrored(),
        "LeftTeamWinPoint": point,
        "RightTeamWinPoint": point.mirrored(),
    }
    return [
        State("Idle", breathing(STAND, 0.9, 30)),
        *(State(name, motion, next="Idle") for name, motion in signals.items()),
    ]


def _mascot_walk() -> Cycle:
    """A bouncy trot with the arms held clear of the costume."""
    trot = gait(2 / 3, _MASCOT_PACE, planted=0.45, kick=0.16, lean=2)

    def wide(arm: Arm) -> Arm:
        return arm.but(wrist=(arm.wrist[0] + 0.16, *arm.wrist[1:]))

    def pose_at(phase: float):
        pose = trot.pose_at(phase)
        return pose.but(
            left_arm=wide(pose.left_arm), right_arm=wide(pose.right_arm), head=(0, 0, -1.5 * pose.pelvis[2])
        )

    return Cycle(trot.length, pose_at)


def _mascot_clapping() -> Keyed:
    apart = _MASCOT.but(arms=CLAP_OPEN.but(wrist=(0.36, 1.24, 0.36)))
    together = _MASCOT.shifted(x=0.04, y=-0.05).but(arms=CLAP_SHUT.but(wrist=(0.05, 1.26, 0.44)), head=(0, 0, 9))
    return looped(3, (0, _MASCOT), *beats(0.35, 0.2, *[apart, together, apart, together.mirrored()] * 3))


def _mascot_foot_tapping() -> Keyed:
    down = _MASCOT.shifted(x=-0.04).but(
        arms=ON_HIP.but(wrist=(0.28, 1.03, 0.02)), right_foot=Foot(0.2, 0.12, splay=28), head=(4, 0, -6)
    )
    up = down.but(right_foot=down.right_foot.but(heel=-25), head=(-4, 0, -2))
    return in_rhythm(0.25, *[down, up] * 5)


def _mascot_star_jumps() -> Keyed:
    down = _MASCOT.shifted(y=-0.14).but(pelvis=(12, 0, 0))
    star = _MASCOT.shifted(y=0.03).but(
        arms=VICTORY.but(wrist=(0.66, 1.72, 0.06), curl=0), feet=Foot(0.38, 0, 0.08, 35, 25), head=(-10, 0, 8)
    )
    return in_rhythm(
        0.35,
        *[down, star, down, star.mirrored()] * 2,
        jumps=[Jump(0.13 + 0.7 * hop, 0.57 + 0.7 * hop, 0.22) for hop in range(4)]
    )


def mascot_states() -> list[State]:
    motions = {
        "Idle_1": breathing(_MASCOT, 0.5, 30),
        "Idle_2": waving(_MASCOT),
        "Idle_3": _mascot_clapping(),
        "Idle_4": _mascot_foot_tapping(),
        "Dance_1": wedding_dance(),
        "Dance_2": _mascot_star_jumps(),
        "Dance_3": disco_dance(),
        "walk": _mascot_walk(),
    }
    return [State(name, motion) for name, motion in motions.items()]
