"""Hair, beards and eyebrows, in head space: a shell that hugs the skin, with sculpted locks on top."""
import numpy as np

from . import head
from .mesh import FORWARD, LEFT, UP, Mesh, bump, ellipsoid, mix, ramp, refine, resample, spline, tube, unit

SKULL_CENTRE = np.array([0, 0.004, 0.145])
SKULL_RADII = np.array([0.079, 0.096, 0.089])
# turn, level of the hair's edge
HAIRLINE = np.array([(0, 0.184), (16, 0.185), (33, 0.187), (46, 0.178), (57, 0.150), (66, 0.128), (69, 0.102), (79, 0.102),
                     (84, 0.127), (102, 0.124), (116, 0.082), (145, 0.042), (180, 0.036)])
ROOT_DEPTH = -0.002

# thickness, arch, rise of the outer end, length
EYEBROWS = {"E_01": (0.0070, 0.0030, 0.001, 0.040), "E_02": (0.0092, 0.0020, 0.002, 0.043),
            "E_03": (0.0060, 0.0050, 0.000, 0.040), "E_04": (0.0080, 0.0025, 0.006, 0.041),
            "E_05": (0.0100, 0.0042, 0.000, 0.045), "E_06": (0.0056, 0.0012, 0.003, 0.037),
            "E_07": (0.0078, 0.0036, -0.002, 0.042)}


def _strand_us(count):
    """Runs to and fro across the strand texture, so that a shell needs no wrapping."""
    return 0.22 + 0.56 * np.abs(np.linspace(0, 12, count) % 2 - 1)


def _cap(top, sides, detail):
    """The shell over the scalp, `top` thick on the crown and `sides` thick round the ears."""
    turns = refine(head.both_sides(HAIRLINE[:, 0]), detail)[:-1]
    edge = np.interp(np.abs(turns), *HAIRLINE.T)
    shares = refine([0, 0.05, 0.25, 0.48, 0.7, 0.86, 0.965, 1], detail)[:-1]
    rings = []
    for share in shares:
        level = mix(edge, head.CROWN, share)
        thickness = mix(sides * mix(0.55, 1, ramp(level, 0.1, 0.16)), top, ramp(level, 0.16, 0.215))
        thickness += 0.004 * ramp(np.abs(turns), 100, 145) * ramp(level, 0.04, 0.1)  # the shell's facets are widest at the back
        lift = mix(ROOT_DEPTH, thickness, min(share / 0.05, 1) ** 0.5)
        rings.append(head.skin_point(turns, level) + head.skin_normal(turns, level) * lift[:, None])
    cap = Mesh()
    cap.loft(rings + [[UP * (head.CROWN + top - 0.001)]], _strand_us(len(turns) + 1), (0.02, 0.5))
    return cap


def _scalp(sweep, lean, lift):
    """The point `lift` above the scalp, `sweep` degrees from the brow over the crown and `lean` degrees to the left."""
    sweep, lean = np.radians(sweep), np.radians(lean)
    direction = (FORWARD * np.cos(sweep) + UP * np.sin(sweep)) * np.cos(lean) + LEFT * np.sin(lean)
    radius = np.sum(np.abs(direction / SKULL_RADII) ** 2.25) ** (-1 / 2.25)
    return SKULL_CENTRE + direction * (radius + lift)


def _lock(stops, width, detail, depth=0.4, girth=(0.7, 1, 0.95, 0.62, 0)):
    """A tapering clump of hair through (sweep, lean, lift) stops."""
    count = 4 * detail + 1
    path = np.array([_scalp(*stop) for stop in resample(stops, count)])
    sizes = spline(np.linspace(0, 1, count), np.linspace(0, 1, len(girth)), girth) * width
    lock = Mesh()
    lock.loft(tube(path, [(size * depth, size) for size in sizes], 4 * detail, unit(path - SKULL_CENTRE + UP * 0.02)), vs=(0.25, 1))
    return lock


def _style(top, sides, locks, detail):
    mesh = _cap(top, sides, detail)
    for stops, width in locks:
        mesh.add(_lock(stops, width, detail))
    return mesh


def _crop(detail):
    fringe = [([(78, lean * 0.9, 0.004), (42, lean, 0.012), (8 + abs(lean) * 0.12 + i % 2 * 4, lean - 7, 0.003)], 0.019)
              for i, lean in enumerate(range(-32, 45, 15))]
    crown = [([(135, lean * 0.5, 0.004), (98, lean, 0.012), (58, lean - 4, 0.013)], 0.022) for lean in range(-36, 37, 18)]
    return _style(0.011, 0.007, fringe + crown, detail)


def _quiff(detail):
    front = [([(26, lean, -0.006), (39, lean - 2, 0.024 - abs(lean) * 0.0003), (62, lean - 7, 0.03 - abs(lean) * 0.0004),
               (92, lean - 10, 0.03 - abs(lean) * 0.0003)], 0.021) for lean in range(-28, 43, 14)]
    back = [([(65, lean, 0.008), (105, lean, 0.016), (150, lean * 0.8, 0.01)], 0.024) for lean in range(-38, 39, 19)]
    return _style(0.012, 0.006, front + back, detail)


def _side_part(detail):
    over = [([(sweep, 33, 0.002), (sweep - 3, 10, lift), (sweep, -25, lift * 0.85), (sweep + 4, -62, 0.007)], 0.022)
            for sweep, lift in ((34, 0.014), (52, 0.021), (72, 0.018), (94, 0.015), (118, 0.013), (142, 0.01))]
    under = [([(sweep, 35, 0.003), (sweep + 12, 53, 0.01), (sweep + 50, 72, 0.006)], 0.018) for sweep in (42, 70, 98, 126)]
    return _style(0.009, 0.008, over + under, detail)


def _curls(detail):
    mesh, count = _cap(0.016, 0.009, detail), 92
    for i in range(count):  # an even spiral over the skull
        up, around = 1 - 2 * (i + 0.5) / count, i * 2.39996
        ahead, left = np.sqrt(1 - up * up) * np.array([np.cos(around), np.sin(around)])
        if up > 0.3 + 0.22 * min(ahead, 0.6):
            centre = _scalp(np.degrees(np.arctan2(up, ahead)), np.degrees(np.arcsin(left)), 0.002 + 0.009 * up)
            mesh.add(ellipsoid(centre, 0.021 + 0.002 * (i % 3), 5 * detail, 3 * detail, (0.3, 0.7), (0.1, 0.8)))
    return mesh


def _spikes(detail):
    rows = ((36, (-27, -9, 9, 27), 0.034), (58, (-36, -18, 0, 18, 36), 0.04), (86, (-30, -10, 10, 30), 0.036), (116, (-22, 0, 22), 0.028))
    locks = [([(sweep - 4, lean, -0.008), (sweep, lean * 0.95, lift * 0.5), (sweep + 15, lean * 0.8 - 3, lift - abs(lean) * 0.0003)], 0.02)
             for sweep, leans, lift in rows for lean in leans]
    return _style(0.011, 0.005, locks, detail)


def _top_knot(detail):
    locks = [([(28, lean, -0.004), (55, lean * 1.1, 0.007), (95, lean * 0.8, 0.008), (130, lean * 0.1, 0.008)], 0.019)
             for lean in range(-36, 37, 12)]
    knot = ellipsoid(_scalp(122, 0, 0.028), 0.028, 8 * detail, 5 * detail, (0.15, 0.85), (0.1, 0.9))
    return _style(0.006, 0.005, locks, detail).add(knot)


def _mane(detail):
    half = [([(36, 2, 0), (38, 22, 0.017), (24, 48, 0.012), (-12, 66, 0.008)], 0.019),
            ([(58, 1, 0.002), (60, 26, 0.019), (62, 62, 0.017), (90, 100, 0.012)], 0.025),
            ([(86, 1, 0.004), (92, 28, 0.017), (135, 62, 0.017), (228, 56, 0.02)], 0.027),
            ([(108, 1, 0.004), (130, 26, 0.015), (180, 44, 0.015), (232, 36, 0.026)], 0.028),
            ([(118, 2, 0.004), (152, 12, 0.014), (195, 16, 0.012), (235, 13, 0.026)], 0.028)]
    mirrored = [([(sweep, -lean, lift) for sweep, lean, lift in stops], width) for stops, width in half]
    return _style(0.011, 0.011, half + mirrored, detail)


HAIR = {"H_01": _crop, "H_02": _quiff, "H_03": _side_part, "H_04": _curls, "H_05": _spikes,
        "H_06": lambda detail: _cap(0.006, 0.004, detail), "H_07": _top_knot, "H_08": _mane}


def _jaw_hair(edge, thickness, length, detail):
    """A shell from under the jaw up to the (turn, level) edge, drawn out by `length` at the chin."""
    edge = np.array(edge)
    turns = refine(head.both_sides(edge[:, 0]), detail)
    top = np.interp(np.abs(turns), *edge.T)
    ends = ramp(np.abs(turns), edge[-1, 0], mix(edge[-1, 0], edge[-2, 0], 0.9))
    rings = []
    for row in refine(range(6), detail):
        level = np.array([np.interp(row, range(6), [-0.003, 0, 0.006, t * 0.5 + 0.003, t - 0.004, t + 0.002]) for t in top])
        lift = mix(-0.003, mix(thickness, 0.0055, ramp(level, 0.02, 0.08)), ends * np.interp(row, [0, 1, 3, 4, 5], [0.5, 1, 1, 0.8, 0]))
        drop = length * bump(turns, 0, 34) * ramp(level, 0.03, 0) * ends
        rings.append(head.skin_point(turns, level) + head.skin_normal(turns, level) * lift[:, None] + np.outer(drop, FORWARD * 0.25 - UP))
    beard = Mesh()
    beard.loft(rings, _strand_us(len(turns)), (0.1, 0.6), closed=False)
    return beard


def _moustache(stops, girth, detail):
    """Two wings through (turn, level) stops."""
    count = 4 * detail + 1
    turns, levels = resample(stops, count).T
    path = head.skin_point(turns, np.minimum(levels, 0.06)) + FORWARD * 0.0015
    path[:, 2] += np.maximum(levels - 0.06, 0)
    sizes = spline(np.linspace(0, 4, count), range(5), [0.72, 1, 0.95, 0.72, 0]) * girth
    wing = Mesh()
    wing.loft(tube(path, [(size * 0.8, size) for size in sizes], 4 * detail), (0.2, 0.8), (0.2, 0.6))
    return wing.paired()


FULL = [(0, 0.035), (7, 0.032), (16, 0.033), (22, 0.052), (30, 0.056), (45, 0.058), (60, 0.072), (69, 0.108), (80, 0.108), (88, 0.05)]
STRAP = [(0, 0.024), (10, 0.02), (22, 0.02), (40, 0.02), (58, 0.032), (67, 0.06), (71, 0.108), (80, 0.108), (88, 0.05)]
CIRCLE = [(0, 0.036), (6, 0.03), (15, 0.03), (19, 0.052), (24, 0.05), (28, 0.025)]
GOATEE = [(0, 0.037), (4, 0.036), (7, 0.025), (15, 0.022), (20, 0.013)]
TRIM = [(-1, 0.0595), (9, 0.0595), (18, 0.057), (24, 0.046)]
HANDLEBAR = [(-1, 0.06), (10, 0.057), (20, 0.054), (29, 0.064)]
HORSESHOE = [(-1, 0.0595), (14, 0.059), (22, 0.045), (23, 0.012)]

# jaw hair as (edge, thickness, length), moustache as (stops, girth)
BEARDS = {"B_01": ((FULL, 0.0062, 0), (TRIM, 0.005)), "B_02": ((FULL, 0.009, 0.01), (TRIM, 0.0062)),
          "B_03": ((CIRCLE, 0.0058, 0.002), (TRIM, 0.005)), "B_04": ((STRAP, 0.0065, 0.001), None),
          "B_05": ((GOATEE, 0.006, 0.005), None), "B_06": ((FULL, 0.011, 0.026), (HANDLEBAR, 0.0068)),
          "M_01": (None, (TRIM, 0.0058)), "M_02": (None, (HANDLEBAR, 0.0068)), "M_03": (None, (HORSESHOE, 0.0062))}


def beard(key, detail=1):
    jaw, moustache = BEARDS[key]
    mesh = _jaw_hair(*jaw, detail) if jaw else Mesh()
    return mesh.add(_moustache(*moustache, detail)) if moustache else mesh


def brow_line(key, t):
    """x, height and half thickness of the left eyebrow, from its inner end (t = 0) to its outer (t = 1)."""
    thickness, arch, rise, length = EYEBROWS[key]
    height = 0.136 + rise * t + arch * spline(t, [0, 0.65, 1], [0, 1.2, -0.3])
    return 0.0125 + length * t * 1.05, height, thickness / 2 * spline(t, [0, 0.1, 0.65, 1], [0.7, 1, 0.9, 0.2])


def eyebrows(key, detail=1):
    onto = head.projector(head.face(head.Features(), detail))
    line = list(zip(*brow_line(key, refine([0, 0.1, 0.38, 0.68, 1], detail))))
    brow = Mesh()
    brow.loft([[onto(x, z + half * edge, lift) for x, z, half in line] for edge, lift in ((-1, 0.0012), (0, 0.003), (1, 0.0012))], closed=False)
    return brow.paired()
