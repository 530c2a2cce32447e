"""Runs and shuffles on the spot. A planted foot passes under the body at the speed the game moves it."""

from math import cos, pi, radians, sin, tau

from .pose import Arm, Foot, Pose
from .stances import NET_READY, OFFERED, READY
from .state import RUNNING_CURVE, TYPICAL_SCALE, State
from .timeline import Cycle, in_rhythm

# The speed factors that the match moves players with.
_BASE_SPEED = 7
_NET_SPEED = 5


def _pace(speed_factor: float) -> float:
    """Metres a second, in the figure's own scale."""
    return RUNNING_CURVE * 10 * speed_factor / TYPICAL_SCALE


def _tread(phase: float, stride: float, planted: float) -> tuple[float, float]:
    """A foot's place along the way, and how far through its swing it is (0 while it is planted)."""
    phase %= 1
    half = stride * planted / 2
    if phase < planted:
        return half - stride * phase, 0
    swing = (phase - planted) / (1 - planted)
    # The foot keeps some of the floor's speed as it leaves and as it lands.
    carry = 0.55 * stride * (1 - planted) * swing * (1 - swing) * (1 - 2 * swing)
    return -half + 2 * half * swing * swing * (3 - 2 * swing) - carry, swing


def _pumping(swing: float, curl: float = 0.85) -> Arm:
    """A bent arm, from -1 behind to 1 ahead."""
    angle = radians(30 + 56 * swing)
    wrist = (0.22 - 0.05 * swing, 1.36 - 0.36 * cos(angle), 0.36 * sin(angle))
    return Arm(wrist, elbow=(0.3, -sin(angle), -cos(angle)), palm=(-1, 0, 0), curl=curl)


def _running_foot(phase: float, stride: float, planted: float, kick: float) -> Foot:
    along, swing = _tread(phase, stride, planted)
    push = (phase % 1) / planted
    heel = 42 * (1 - swing) + 40 * sin(pi * swing) * (1 - swing) if swing else 42 * push**2
    return Foot(0.085, along - 0.06, kick * sin(pi * swing**0.75), heel, splay=3)


def gait(length: float, pace: float, planted: float, kick: float, lean: float) -> Cycle:
    """A run, or with each foot `planted` for over half of the cycle a walk."""

    def pose_at(phase: float) -> Pose:
        swing = cos(tau * (phase + 0.08))  # 1 with the left leg ahead
        bob = -cos(2 * tau * (phase - planted / 2))
        return Pose(
            hips=(-0.012 * sin(tau * phase), -0.06 + 0.03 * bob, 0),
            pelvis=(lean, 9 * swing, 3 * sin(tau * phase)),
            spine=(5 - 2 * bob, -22 * swing, -3 * sin(tau * phase)),
            head=(2, 0, 0),
            left_arm=_pumping(-swing),
            right_arm=_pumping(swing),
            left_foot=_running_foot(phase, pace * length, planted, kick),
            right_foot=_running_foot(phase + 0.5, pace * length, planted, kick),
        )

    return Cycle(length, pose_at)


def _backpedal(length: float, pace: float) -> Cycle:
    def foot(phase: float) -> Foot:
        along, swing = _tread(phase, pace * length, 0.36)
        return Foot(0.14, -along - 0.1, 0.11 * sin(pi * swing), heel=22 + 45 * along, splay=6)

    def pose_at(phase: float) -> Pose:
        swing = -cos(tau * phase)
        return Pose(
            hips=(0, -0.11 - 0.018 * cos(2 * tau * (phase - 0.18)), -0.05),
            pelvis=(16, 6 * swing, 0),
            spine=(3, -12 * swing, 0),
            head=(-14, 0, 0),
            left_arm=_pumping(-0.55 * swing, 0.35),
            right_arm=_pumping(0.55 * swing, 0.35),
            left_foot=foot(phase),
            right_foot=foot(phase + 0.5),
        )

    return Cycle(length, pose_at)


def _shuffle_right(stance: Pose, length: float, pace: float) -> Cycle:
    """The feet open and close without crossing."""

    def foot(phase: float, side: int) -> Foot:
        along, swing = _tread(phase, pace * length, 0.36)
        return Foot(0.25 + side * along, 0.02 * side, 0.07 * sin(pi * swing), heel=10 + 12 * sin(pi * swing), splay=14)

    def pose_at(phase: float) -> Pose:
        beat = tau * (phase - 0.35)
        return stance.shifted(x=0.04, y=-0.03 * cos(beat)).but(
            pelvis=(stance.pelvis[0], 0, 5 + 2 * sin(beat)),
            spine=(stance.spine[0] + 2 * cos(beat), 0, 2 - 3 * sin(beat)),
            right_foot=foot(phase, 1),
            left_foot=foot(phase - 0.36, -1),
        )

    return Cycle(length, pose_at)


def _crossover_right(length: float, pace: float) -> Cycle:
    """The legs run along the net while the chest and the eyes stay on it."""
    run = gait(length, pace, planted=0.34, kick=0.2, lean=10)
    return Cycle(length, lambda phase: _watching_net(run.pose_at(phase)))


def _watching_net(pose: Pose) -> Pose:
    return pose.but(
        turn=90,
        pelvis=(pose.pelvis[0], pose.pelvis[1] - 14, 0),
        spine=(4, pose.spine[1] / 2 - 30, 0),
        head=(-6, -78, 0),
    )


def _turning_steps():
    step = READY.shifted(x=-0.03, y=0.01).but(right_foot=READY.right_foot.but(lift=0.06, heel=18))
    return in_rhythm(0.1, READY, step, READY, step.mirrored())


def states() -> list[State]:
    low = READY.but(hips=(0, -0.15, -0.07), pelvis=(20, 0, 0), arms=OFFERED.but(wrist=(0.3, 1.17, 0.36)))
    shuffle = _shuffle_right(low, 0.4, _pace(_BASE_SPEED / 2))
    net_shuffle = _shuffle_right(NET_READY.shifted(y=-0.04), 1 / 3, _pace(_NET_SPEED))
    crossover = _crossover_right(8 / 15, _pace(_NET_SPEED))
    moves = {
        "Front": gait(0.6, _pace(_BASE_SPEED), planted=0.27, kick=0.33, lean=14),
        "Back": _backpedal(14 / 30, _pace(_BASE_SPEED * 0.75)),
        "Right": shuffle,
        "Left": shuffle.mirrored(),
        "BLK_Move_R": net_shuffle,
        "BLK_Move_L": net_shuffle.mirrored(),
        "Blk_Run_R": crossover,
        "Blk_Run_L": crossover.mirrored(),
    }
    moving = [
        State(name, move, curve=[(0, RUNNING_CURVE), (move.length, RUNNING_CURVE)]) for name, move in moves.items()
    ]
    return moving + [State("Rotate", _turning_steps())]
