"""Volleyball players, posed joint by joint. A figure is about 100 units tall and faces right."""
import math
from collections import namedtuple

from svg import (
    BLACK, INK, TURQUOISE, Tone, WHITE, at, both_sides, circle, clipped, ellipse, flat, line, path, polar, polygon,
    rect, solid, text,
)  # fmt: skip

SKIN = Tone("#FFD2AC", "#F2B183", "#CF8459")

# An arm is shoulder, elbow, wrist, fingertips; a leg is hip, knee, ankle, toes.
Pose = namedtuple("Pose", "head chest hips arms legs ball")

SPIKE = Pose(
    (-3, -33),
    (-4, -17),
    (3, 7),
    [[(-8, -21), (-22, -29), (-17, -44), (-13, -50)], [(1, -22), (14, -29), (26, -37), (32, -40)]],
    [[(1, 8), (-2, 29), (-21, 37), (-26, 45)], [(5, 8), (14, 27), (-1, 42), (-1, 51)]],
    (14, -56),
)
SERVE = Pose(
    (-4, -29),
    (-4, -13),
    (-2, 10),
    [[(-9, -17), (-23, -21), (-22, -36), (-20, -43)], [(1, -17), (13, -25), (21, -36), (26, -40)]],
    [[(-4, 11), (-10, 30), (-22, 46), (-15, 50)], [(0, 11), (12, 28), (13, 48), (22, 50)]],
    (24, -54),
)
BLOCK = Pose(
    (0, -25),
    (0, -10),
    (0, 14),
    [[(-7, -14), (-14, -28), (-13, -43), (-15, -51)], [(7, -14), (14, -28), (13, -43), (15, -51)]],
    [[(-4, 15), (-7, 33), (-7, 50), (-9, 57)], [(4, 15), (7, 33), (7, 50), (9, 57)]],
    (0, -54),
)
LEAP = Pose(
    (-5, -27),
    (-2, -11),
    (-4, 13),
    [[(0, -15), (8, -27), (15, -41), (19, -47)], [(3, -15), (15, -23), (25, -35), (30, -40)]],
    [[(-5, 14), (-2, 34), (-14, 50), (-11, 58)], [(-2, 14), (7, 32), (0, 50), (4, 58)]],
    (30, -52),
)
SET = Pose(
    (-6, -23),
    (-4, -7),
    (-7, 16),
    [[(-3, -11), (11, -19), (9, -34), (5, -41)], [(-3, -11), (15, -14), (20, -28), (22, -36)]],
    [[(-8, 17), (-5, 35), (-20, 48), (-13, 52)], [(-5, 17), (11, 30), (7, 49), (16, 51)]],
    (14, -50),
)


def _taper(start, start_radius, end, end_radius):
    heading = math.atan2(end[1] - start[1], end[0] - start[0])
    side = -math.sin(heading), math.cos(heading)

    def beside(point, distance):
        return point[0] + side[0] * distance, point[1] + side[1] * distance

    return (
        circle(*start, start_radius)
        + circle(*end, end_radius)
        + polygon(
            beside(start, start_radius), beside(end, end_radius), beside(end, -end_radius), beside(start, -start_radius)
        )
    )


def _limb(joints, radii):
    return "".join(
        _taper(joints[index], radii[index], joints[index + 1], radii[index + 1]) for index in range(len(joints) - 1)
    )


def figure(pose):
    """The unpainted shape of a player."""
    return (
        ellipse(*pose.head, 6.2, 7.2)
        + _taper(pose.head, 2.8, pose.chest, 3.4)
        + _taper(pose.chest, 8.6, pose.hips, 6.2)
        + "".join(_limb(arm, (4, 2.9, 2, 2.3)) for arm in pose.arms)
        + "".join(_limb(leg, (5.8, 4, 2.4, 2.1)) for leg in pose.legs)
    )


def _along(start, end, *parts):
    """Places a drawing made with its top at the origin so that it hangs from `start` towards `end`."""
    return at(*start, *parts, turn=math.degrees(math.atan2(start[0] - end[0], end[1] - start[1])))


def _muscle(start, end, top, belly, bottom):
    """A stretch of limb that swells a third of the way down."""
    length = math.dist(start, end)
    swell = f"C{belly} {length * 0.35:.1f} {bottom} {length * 0.7:.1f} {bottom} {length:.1f}"
    side = path(f"M-1 0H{top}{swell}H-1Z")
    return circle(*start, top) + circle(*end, bottom) + _along(start, end, both_sides(side))


def _part(shape, tone):
    return solid(shape, Tone(tone.base, tone.base, tone.base), 0.8, 1.0)


def _arm(arm, shirt, cuff):
    shoulder, elbow, wrist, tips = arm
    spread = ((62, 5.6), (20, 8.2), (4, 9), (-12, 8.6), (-28, 7.2))
    hand = circle(0, 2.2, 2.5) + "".join(_taper((0, 2), 1.1, polar(-length, angle), 0.8) for angle, length in spread)
    skin = _muscle(shoulder, elbow, 3.4, 5.2, 2.6) + _muscle(elbow, wrist, 2.6, 4, 1.7) + _along(wrist, tips, hand)
    sleeve = _part(path("M-4.7 6.5-4.5 0A4.5 4.5 0 0 1 4.5 0L4.7 6.5Z"), shirt) + flat(
        rect(-4.7, 4.9, 9.4, 1.6), cuff.base
    )
    return (
        _part(skin, SKIN)
        + _along(shoulder, elbow, sleeve)
        + _along(wrist, elbow, _part(rect(-2.2, 0.6, 4.4, 2.4, 0.6), cuff))
    )


def _shoe():
    upper = path("M-2.8-2.4H2.6Q3.4 1 8 2Q10.6 2.6 10.4 5H-3.6Q-4.2 1-2.8-2.4Z")
    return (
        _part(upper, WHITE)
        + line(path("M-1.6 3.4 1.4 0.6M1.2 3.6 3.6 1.6"), TURQUOISE.base, 1.1)
        + solid(rect(-3.8, 4.6, 14.4, 1.7, 0.8), TURQUOISE, 0.7, 0)
    )


def _leg(leg, shorts, stripe):
    hip, knee, ankle, _ = leg
    shin = math.dist(knee, ankle)
    pad = _part(rect(-3.9, -1.6, 7.8, 6, 2.4), BLACK)
    foot = _part(rect(-2.4, shin - 5, 4.8, 5), WHITE) + at(0, shin, _shoe(), turn=32)
    cloth = _part(path("M-6 0A6 6 0 0 1 6 0L6.4 11H-6.4Z"), shorts) + flat(rect(-6.3, 9, 12.6, 1.3), stripe.base)
    return (
        _part(_muscle(hip, knee, 5, 7, 3.4) + _muscle(knee, ankle, 3.3, 5.4, 1.9), SKIN)
        + _along(knee, ankle, pad, foot)
        + _along(hip, knee, cloth)
    )


def _head():
    """In profile, looking ahead."""
    face = path("M-6-2C-6-9 6-9 6-2L7.3 1.2 6.1 2Q6.4 7.6 2.6 7.4Q-6 6-6-2Z")
    hair = path(
        "M-5 3.4C-8-1-8-6-5-8L-6-10-2-9.4-1.6-11.6 2-10 4-11.4 5-9Q9-9 8.4-6.4Q6-4 2-4.6Q0-4.4 0-0.6L-2-1.4Q-3 2-5 3.4Z"
    )
    eye = solid(path("M2.2-1.6 5.2-1Q4.8 1 3.4 0.8Q2.2 0.4 2.2-1.6Z"), WHITE, 0.25, 0) + flat(
        circle(4.2, -0.4, 0.8), INK
    )
    grin = solid(path("M2.6 3.2 5.9 3.6Q5.6 5.4 4.4 5.1Q3 4.8 2.6 3.2Z"), WHITE, 0.3, 0)
    ear = solid(ellipse(-1.6, 0.8, 1.2, 1.7), SKIN, 0.3, 0)
    return (
        _part(face, SKIN) + solid(hair, BLACK, 0.6, 0.6) + eye + line(path("M1.8-2.9 5.5-1.9"), INK, 0.9) + grin + ear
    )


def _shirt(tone, trim, number):
    cloth = path("M-4-9.5Q0-7 4-9.5Q10-8 10-1C10 7 6.6 13 7.6 22Q0 24.5-7.6 22C-6.4 13-10 7-10-1Q-10-8-4-9.5Z")
    marks = line(path("M-4.4-9.5Q0-5 4.4-9.5M-9 3Q-5 12-6.4 23"), trim.base, 1.8) + line(
        path("M7 15 2 17M7 18 4 19"), tone.dark, 0.6
    )
    return solid(cloth, tone, 0.8, 1) + clipped(cloth, marks) + solid(text(number, 15, 1.4, 6), WHITE, 0.6, 0)


def dressed(pose, shirt, shorts, number):
    """A player in kit and colour, for posters."""
    (near_arm, far_arm), (near_leg, far_leg) = pose.arms, pose.legs
    return (
        _arm(far_arm, shirt, shorts)
        + _leg(far_leg, shorts, shirt)
        + _leg(near_leg, shorts, shirt)
        + _part(_taper(pose.head, 2.8, pose.chest, 3.4), SKIN)
        + _along(pose.chest, pose.hips, _shirt(shirt, shorts, number))
        + at(*pose.head, _head(), turn=-16, scale=1.08)
        + _arm(near_arm, shirt, shorts)
    )
