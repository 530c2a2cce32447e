"""The words that poses are written in.

Everything is in the game's frame, for the 1.70 m figure: x to his right, y up, z forward, in metres.
Limbs say `out` (away from the middle) in place of x, so that one description serves either side.
Angles are degrees, as (pitch forward, yaw to the right, roll to the right).
"""

from dataclasses import dataclass, replace
from typing import Optional

Triple = tuple[float, float, float]

FLOOR = None


@dataclass(frozen=True)
class Arm:
    """Where a wrist is, as (out, up, forward). A place out of reach gives a straight arm pointing at it.

    The place is given as on a figure standing upright and is carried along by the bone `on`; with
    `on=FLOOR` it is fixed in the room. Directions turn with the chest, unless the place is fixed.
    """

    wrist: Triple
    elbow: Triple = (0.4, -0.3, -1)  # the way the elbow points
    palm: Triple = (-1, 0, -0.2)  # the way the palm faces, before the wrist is flexed
    flex: float = 0  # the hand bent towards the palm
    curl: float = 0.25  # 0 a flat hand, 1 a fist
    on: Optional[str] = "Chest"

    def but(self, **changes) -> "Arm":
        return replace(self, **changes)


@dataclass(frozen=True)
class Foot:
    out: float = 0.13
    forward: float = 0
    lift: float = 0
    heel: float = 0  # up on the toes; below 0, back on the heel
    splay: float = 10  # toes and knee turned outwards

    def but(self, **changes) -> "Foot":
        return replace(self, **changes)


HANGING = Arm((0.25, 0.845, 0.04))


@dataclass(frozen=True)
class Pose:
    hips: Triple = (0, -0.004, 0)  # offset from standing
    pelvis: Triple = (0, 0, 0)
    spine: Triple = (0, 0, 0)  # on top of the pelvis
    head: Triple = (0, 0, 0)  # in the room, so the gaze holds while the body moves
    turn: float = 0  # the whole figure about the vertical
    left_arm: Arm = HANGING
    right_arm: Arm = HANGING
    left_foot: Foot = Foot()
    right_foot: Foot = Foot()

    def but(self, arms: Optional[Arm] = None, feet: Optional[Foot] = None, **changes) -> "Pose":
        both = {}
        if arms:
            both.update(left_arm=arms, right_arm=arms)
        if feet:
            both.update(left_foot=feet, right_foot=feet)
        return replace(self, **{**both, **changes})

    def shifted(self, x: float = 0, y: float = 0, z: float = 0) -> "Pose":
        """The weight moved while the feet stay."""
        return self.but(hips=(self.hips[0] + x, self.hips[1] + y, self.hips[2] + z))

    def advanced(self, z: float) -> "Pose":
        """The same pose further forward."""
        return self.shifted(z=z).but(
            left_foot=self.left_foot.but(forward=self.left_foot.forward + z),
            right_foot=self.right_foot.but(forward=self.right_foot.forward + z),
        )

    def on_toes(self, heel: float) -> "Pose":
        return self.but(left_foot=self.left_foot.but(heel=heel), right_foot=self.right_foot.but(heel=heel))

    def mirrored(self) -> "Pose":
        def flipped(angles: Triple) -> Triple:
            return (angles[0], -angles[1], -angles[2])

        return Pose(
            hips=(-self.hips[0], self.hips[1], self.hips[2]),
            pelvis=flipped(self.pelvis),
            spine=flipped(self.spine),
            head=flipped(self.head),
            turn=-self.turn,
            left_arm=self.right_arm,
            right_arm=self.left_arm,
            left_foot=self.right_foot,
            right_foot=self.left_foot,
        )
