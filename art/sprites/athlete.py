"""Volleyball players, posed joint by joint. A figure is about 100 units tall and faces right."""
import math
from collections import namedtuple

from svg import *

SKIN = Tone("#FFD2AC", "#F2B183", "#CF8459")

# An arm is shoulder, elbow, wrist, fingertips; a leg is hip, knee, ankle, toes.
Pose = namedtuple("Pose", "head chest hips arms legs ball")

SPIKE = Pose((-3, -33), (-4, -17), (3, 7), [[(-8, -21), (-22, -29), (-17, -44), (-13, -50)], [(1, -22), (14, -29), (26, -37), (32, -40)]],
             [[(1, 8), (-2, 29), (-21, 37), (-26, 45)], [(5, 8), (14, 27), (-1, 42), (-1, 51)]], (14, -56))
SERVE = Pose((-4, -29), (-4, -13), (-2, 10), [[(-9, -17), (-23, -21), (-22, -36), (-20, -43)], [(1, -17), (13, -25), (21, -36), (26, -40)]],
             [[(-4, 11), (-10, 30), (-22, 46), (-15, 50)], [(0, 11), (12, 28), (13, 48), (22, 50)]], (24, -54))
BLOCK = Pose((0, -25), (0, -10), (0, 14), [[(-7, -14), (-14, -28), (-13, -43), (-15, -51)], [(7, -14), (14, -28), (13, -43), (15, -51)]],
             [[(-4, 15), (-7, 33), (-7, 50), (-9, 57)], [(4, 15), (7, 33), (7, 50), (9, 57)]], (0, -54))
LEAP = Pose((-5, -27), (-2, -11), (-4, 13), [[(0, -15), (8, -27), (15, -41), (19, -47)], [(3, -15), (15, -23), (25, -35), (30, -40)]],
            [[(-5, 14), (-2, 34), (-14, 50), (-11, 58)], [(-2, 14), (7, 32), (0, 50), (4, 58)]], (30, -52))
SET = Pose((-6, -23), (-4, -7), (-7, 16), [[(-3, -11), (11, -19), (9, -34), (5, -41)], [(-3, -11), (15, -14), (20, -28), (22, -36)]],
           [[(-8, 17), (-5, 35), (-20, 48), (-13, 52)], [(-5, 17), (11, 30), (7, 49), (16, 51)]], (14, -50))


def _taper(start, start_radius, end, end_radius):
    heading = math.atan2(end[1] - start[1], end[0] - start[0])
    side = -math.sin(heading), math.cos(heading)

    def beside(point, distance):
        return point[0] + side[0] * distance, point[1] + side[1] * distance

    return (circle(*start, start_radius) + circle(*end, end_radius)
            + polygon(beside(start, start_radius), beside(end, end_radius), beside(end, -end_radius), beside(start, -start_radius)))


def _limb(joints, radii):
    return "".join(_taper(joints[index], radii[index], joints[index + 1], radii[index + 1]) for index in range(len(joints) - 1))


def figure(pose):
    """The unpainted shape of a player."""
    return (ellipse(*pose.head, 6.2, 7.2) + _taper(pose.head, 2.8, pose.chest, 3.4) + _taper(pose.chest, 8.6, pose.hips, 6.2)
            + "".join(_limb(arm, (4, 2.9, 2, 2.3)) for arm in pose.arms)
            + "".join(_limb(leg, (5.8, 4, 2.4, 2.1)) for leg in pose.legs))


def _between(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _part(shape, tone):
    return outline(shape, 0.8) + flat(shape, tone.dark) + at(0.4, -0.4, flat(shape, tone.base))


def _arm(arm):
    wrist, tips = arm[2:]
    heading = math.degrees(math.atan2(tips[0] - wrist[0], wrist[1] - tips[1]))
    fingers = "".join(_taper((0, -2), 1.1, polar(length, angle), 0.8) for angle, length in ((-58, 5.4), (-20, 8), (-4, 8.8), (12, 8.4), (28, 7)))
    return _part(_limb(arm[:3], (3.9, 2.8, 1.8)) + at(*wrist, circle(0, -2.2, 2.5), fingers, turn=heading), SKIN)


def _leg(leg, shorts):
    hip, knee, ankle, toes = leg
    return (_part(_limb(leg[:3], (5.4, 3.8, 2.2)), SKIN) + _part(_taper(_between(knee, hip, 0.06), 4.1, _between(knee, ankle, 0.16), 3.7), BLACK)
            + _part(_taper(_between(knee, ankle, 0.72), 2.8, ankle, 2.3), WHITE) + _part(_taper(ankle, 3.2, toes, 2.3), TURQUOISE)
            + _part(_taper(hip, 6.2, _between(hip, knee, 0.42), 5.5), shorts))


def _head():
    """In profile, looking ahead."""
    face = path("M-6-2C-6-9 6-9 6-2L7.6 1.4 6 2.2Q6.2 7.6 2 7.4Q-6 6-6-2Z")
    hair = path("M-5 4C-9-2-8-9-1-9.4Q4-11 8-8Q8-4.6 3-4.4Q0-4.4 0-1L-2-1.4Q-3 2-5 4Z")
    return (_part(face, SKIN) + outline(hair, 0.6) + flat(hair, BLACK.base) + flat(ellipse(3.7, -0.6, 0.7, 1), INK)
            + line(path("M2.2-2.8 5.2-2.1M3.4 4.2H5.6"), INK, 0.7) + flat(circle(-1.6, 0.8, 1.3), SKIN.dark))


def dressed(pose, shirt, shorts, number="۷"):
    """A player in kit and colour, for posters."""
    (near_arm, far_arm), (near_leg, far_leg) = pose.arms, pose.legs
    torso = _taper(pose.chest, 8.6, _between(pose.chest, pose.hips, 0.86), 6.6)
    return (_arm(far_arm) + _leg(far_leg, shorts) + _leg(near_leg, shorts) + _part(_taper(pose.head, 2.6, pose.chest, 3.2), SKIN)
            + _part(torso, shirt) + solid(text(number, 14, *_between(pose.chest, pose.hips, 0.38)), WHITE, 0.6, 0)
            + at(*pose.head, _head(), turn=-16) + _arm(near_arm) + _part(_taper(near_arm[0], 4.4, _between(*near_arm[:2], 0.3), 3.9), shirt))
