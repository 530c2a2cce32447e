"""Turns poses into bone rotations. Works in Blender's frame.

A pose is first reduced to channels, plain numbers that can be interpolated. Arms become joint rotations
at that point, so that they swing in arcs between keys; feet stay places on the floor, and the legs are
solved for every frame, so that a planted foot does not move.
"""

from dataclasses import astuple
from math import acos, atan2, degrees, radians, sqrt

from mathutils import Matrix, Quaternion, Vector
from rig import BONES

from .pose import FLOOR, Arm, Foot, Pose

SIDES = {"Left": -1, "Right": 1}
ARM_BONES = ("Shoulder", "Arm", "ForeArm", "Hand", "Fingers", "Thumb")

RIGHT, UP, FORWARD = Vector((-1, 0, 0)), Vector((0, 0, 1)), Vector((0, -1, 0))
REST = {name: Vector(bone.head) for name, bone in BONES.items()}

_STRAIGHTEST = 0.997  # of a limb's length: a locked joint snaps
_HEEL_BEHIND_ANKLE = 0.05
_TOES_LEAVE_FLOOR = 0.12
_PALM_CENTRE = 0.075
_SHRUG = 26
_WRIST_TWIST_LIMIT = 115
_FIST_ANGLE = 130

Channels = dict[str, tuple]


def from_game(x: float, y: float, z: float) -> Vector:
    return RIGHT * x + UP * y + FORWARD * z


def to_game(point: Vector) -> tuple[float, float, float]:
    return (point.dot(RIGHT), point.dot(UP), point.dot(FORWARD))


def clamp(value: float, low: float = 0, high: float = 1) -> float:
    return max(low, min(high, value))


def _about(axis: Vector, angle: float) -> Quaternion:
    return Quaternion(axis, radians(angle))


def _rotation(pitch: float, yaw: float, roll: float) -> Quaternion:
    return _about(UP, -yaw) @ _about(RIGHT, -pitch) @ _about(FORWARD, roll)


def _sided(side: str, triple) -> Vector:
    return from_game(SIDES[side] * triple[0], triple[1], triple[2])


def _frame(along: Vector, hinge: Vector) -> Quaternion:
    along = along.normalized()
    across = along.cross(hinge).normalized()
    return Matrix((along, across, along.cross(across))).transposed().to_quaternion()


def _hand_axes(side: str) -> tuple[Vector, Vector]:
    """The way the fingers point and the way the palm faces, at rest."""
    return _sided(side, (1, -1, 0)).normalized(), _sided(side, (-1, -1, 0)).normalized()


class Skeleton:
    """A posed figure: for each bone, where its head is and how far it has turned from rest."""

    def __init__(self, hips: Vector, pelvis: Quaternion):
        self.place = {"Hips": hips}
        self.turn = {"Hips": pelvis}

    def carried(self, bone: str, rest_point: Vector) -> Vector:
        return self.place[bone] + self.turn[bone] @ (rest_point - REST[bone])

    def aim(self, bone: str, turn: Quaternion):
        self.place[bone] = self.carried(BONES[bone].parent, REST[bone])
        self.turn[bone] = turn

    def bend(self, bone: str, joint: Quaternion):
        self.aim(bone, self.turn[BONES[bone].parent] @ joint)

    def joint(self, bone: str) -> Quaternion:
        joint = self.turn[BONES[bone].parent].inverted() @ self.turn[bone]
        return -joint if joint.w < 0 else joint

    def off_palm(self, side: str, distance: float) -> Vector:
        fingers, palm = _hand_axes(side)
        return self.carried(side + "Hand", REST[side + "Hand"] + fingers * _PALM_CENTRE + palm * distance)

    def move(self, offset: Vector, turn: Quaternion):
        for bone in self.place:
            self.place[bone] = turn @ self.place[bone] + offset
            self.turn[bone] = turn @ self.turn[bone]

    def reach(self, chain: list[str], target: Vector, pole: Vector, rest_pole: Vector):
        """Bends the first two bones of `chain` so that the third starts at `target`."""
        upper, lower, end = chain
        rest_upper, rest_lower = REST[lower] - REST[upper], REST[end] - REST[lower]
        a, b = rest_upper.length, rest_lower.length
        line = target - self.carried(BONES[upper].parent, REST[upper])
        span = clamp(line.length, abs(a - b) + 0.05, (a + b) * _STRAIGHTEST)
        line.normalize()
        hinge = line.cross(pole).normalized()
        opening = acos(clamp((a * a + span * span - b * b) / (2 * a * span), -1, 1))
        middle = Quaternion(hinge, opening) @ line * a
        rest_hinge = (rest_upper + rest_lower).cross(rest_pole)
        self.aim(upper, _frame(middle, hinge) @ _frame(rest_upper, rest_hinge).inverted())
        self.aim(lower, _frame(line * span - middle, hinge) @ _frame(rest_lower, rest_hinge).inverted())


def _place_foot(side: str, foot: Foot) -> tuple[Vector, Quaternion]:
    """The ankle and the foot's rotation, rolling over the ball of the foot or over the heel."""
    ankle = REST[side + "Foot"]
    pivot = REST[side + "Toes"] if foot.heel > 0 else Vector((ankle.x, ankle.y + _HEEL_BEHIND_ANKLE, 0))
    ground = Vector((ankle.x, ankle.y, 0))
    splay, roll = _rotation(0, SIDES[side] * foot.splay, 0), _rotation(foot.heel, 0, 0)
    offset = splay @ (pivot - ground + roll @ (ankle - pivot))
    return _sided(side, (foot.out, foot.lift, foot.forward)) + offset, splay @ roll


def _sink_to_reach(skeleton: Skeleton, side: str, ankle: Vector):
    """Lowers the hips if the leg would otherwise pull its foot off the floor."""
    hip, knee, foot = (REST[side + bone] for bone in ("UpLeg", "Leg", "Foot"))
    length = ((knee - hip).length + (foot - knee).length) * _STRAIGHTEST
    line = skeleton.carried("Hips", hip) - ankle
    highest = sqrt(max(length * length - line.xy.length_squared, 0.01))
    skeleton.place["Hips"].z -= max(0, line.z - highest)


def _solve_leg(skeleton: Skeleton, side: str, foot: Foot):
    ankle, turn = _place_foot(side, foot)
    leg = ankle - skeleton.carried("Hips", REST[side + "UpLeg"])
    knee = (turn @ RIGHT).cross(leg)
    skeleton.reach([side + "UpLeg", side + "Leg", side + "Foot"], ankle, knee, FORWARD)
    skeleton.aim(side + "Foot", turn)
    pressed = 1 - clamp(foot.lift / _TOES_LEAVE_FLOOR)
    skeleton.bend(side + "Toes", _rotation(-max(foot.heel, 0) * pressed, 0, 0))


def _solve_body(channels: Channels) -> Skeleton:
    skeleton = Skeleton(REST["Hips"] + from_game(*channels["hips"]), _rotation(*channels["pelvis"]))
    feet = {side: Foot(*channels[side + "Foot"]) for side in SIDES}
    for side, foot in feet.items():
        _sink_to_reach(skeleton, side, _place_foot(side, foot)[0])
    for side, foot in feet.items():
        _solve_leg(skeleton, side, foot)
    for bone in ("Spine", "Chest"):
        skeleton.bend(bone, _rotation(*(angle / 2 for angle in channels["spine"])))
    gaze = _rotation(*channels["head"])
    skeleton.aim("Neck", skeleton.turn["Chest"].slerp(gaze, 0.45))
    skeleton.aim("Head", gaze)
    return skeleton


def _wrist_target(skeleton: Skeleton, side: str, arm: Arm) -> Vector:
    wrist = _sided(side, arm.wrist)
    if arm.on is FLOOR:
        return wrist
    return skeleton.carried(arm.on if arm.on in BONES else side + arm.on, wrist)


def _solve_shoulder(skeleton: Skeleton, side: str, wrist: Vector):
    """The collar bone follows the hand up and forward, which keeps the armpit from tearing."""
    reach = skeleton.turn["Chest"].inverted() @ (wrist - skeleton.carried("Chest", REST[side + "Arm"]))
    raised, ahead = clamp((reach.dot(UP) + 0.1) / 0.6), clamp(reach.dot(FORWARD) / 0.5, -1, 1)
    skeleton.bend(side + "Shoulder", _rotation(0, -SIDES[side] * 14 * ahead, -SIDES[side] * (_SHRUG * raised - 3)))


def _solve_hand(skeleton: Skeleton, side: str, arm: Arm, palm_hint: Vector):
    fingers, palm = _hand_axes(side)
    knuckles = fingers.cross(palm)
    wanted = skeleton.turn[side + "ForeArm"].inverted() @ palm_hint
    twist = degrees(atan2(wanted.dot(knuckles), wanted.dot(palm)))
    half = clamp(twist, -_WRIST_TWIST_LIMIT, _WRIST_TWIST_LIMIT) / 2
    skeleton.turn[side + "ForeArm"] @= _about(REST[side + "Hand"] - REST[side + "ForeArm"], half)
    skeleton.bend(side + "Hand", _about(fingers, half) @ _about(knuckles, arm.flex))
    skeleton.bend(side + "Fingers", _about(knuckles, arm.curl * _FIST_ANGLE))
    thumb = Vector(BONES[side + "Thumb"].tail) - REST[side + "Thumb"]
    across_palm = thumb.rotation_difference(0.7 * fingers + 0.45 * palm - FORWARD)
    skeleton.bend(side + "Thumb", Quaternion().slerp(across_palm, arm.curl))


def _solve_arm(skeleton: Skeleton, side: str, arm: Arm):
    facing = Quaternion() if arm.on is FLOOR else skeleton.turn["Chest"]
    wrist = _wrist_target(skeleton, side, arm)
    _solve_shoulder(skeleton, side, wrist)
    skeleton.reach([side + "Arm", side + "ForeArm", side + "Hand"], wrist, facing @ _sided(side, arm.elbow), -FORWARD)
    _solve_hand(skeleton, side, arm, facing @ _sided(side, arm.palm))


def channels_of(pose: Pose) -> Channels:
    channels = {name: getattr(pose, name) for name in ("hips", "pelvis", "spine", "head")}
    channels.update(turn=(pose.turn,), LeftFoot=astuple(pose.left_foot), RightFoot=astuple(pose.right_foot))
    skeleton = _solve_body(channels)
    for side, arm in (("Left", pose.left_arm), ("Right", pose.right_arm)):
        _solve_arm(skeleton, side, arm)
        channels.update({side + bone: tuple(skeleton.joint(side + bone)) for bone in ARM_BONES})
    return channels


def solve(channels: Channels, height: float = 0) -> Skeleton:
    """The figure that the channels describe, `height` above the floor."""
    skeleton = _solve_body(channels)
    for side in SIDES:
        for bone in ARM_BONES:
            skeleton.bend(side + bone, Quaternion(channels[side + bone]).normalized())
    skeleton.move(UP * height, _rotation(0, channels["turn"][0], 0))
    return skeleton
