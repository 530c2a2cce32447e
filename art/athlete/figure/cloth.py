"""Jersey and shorts as one surface, with the texture layouts that the kits and numbers are painted for."""
import numpy as np

from . import body, weights
from .mesh import FORWARD, UP, Mesh, bump, mix, oval
from .weights import ALONG_ARM, SHOULDER

SIDES = 16
ANGLES = np.linspace(-np.pi, np.pi, SIDES + 1)
ACROSS, AHEAD = (np.sign(f(ANGLES)) * np.abs(f(ANGLES)) ** 0.8 for f in (np.sin, np.cos))

# height, half width, reach to the front, reach to the back, dip of the neckline
SEAT = [(0.86, 0.178, 0.092, 0.116), (0.93, 0.168, 0.096, 0.119), (0.992, 0.146, 0.093, 0.098)]
JERSEY = [(0.985, 0.153, 0.102, 0.107), (1.06, 0.141, 0.098, 0.094), (1.14, 0.147, 0.103, 0.098), (1.215, 0.165, 0.113, 0.108),
          (1.275, 0.173, 0.126, 0.116), (1.33, 0.18, 0.124, 0.12), (1.378, 0.183, 0.105, 0.112), (1.418, 0.178, 0.088, 0.084, 0.026),
          (1.449, 0.08, 0.08, 0.078, 0.04), (1.458, 0.064, 0.069, 0.069, 0.04), (1.445, 0.05, 0.05, 0.054, 0.04)]
ARMHOLE_ROWS, ARMHOLE_COLUMNS = range(4, 8), range(11, 14)
COLLAR_ROW = 8
# height, gap to the leg
SHORTS = [(0.635, -0.006), (0.63, 0.011), (0.71, 0.01), (0.79, (0.016, 0.027, 0.011, 0.012))]
TROUSERS = [(0.085, 0.017), (0.25, 0.014), (0.39, 0.008), (0.445, 0.013), (0.49, 0.012), (0.535, 0.011), *SHORTS[1:]]

# The kit texture, bottom to top: shorts, sleeves, jersey. On the first two, the outer seam is at u = 0.5.
SHORTS_V, SLEEVE_V, JERSEY_V = (0.01, 0.22), (0.25, 0.36), (0.39, 0.92)
LIMB_U_SPAN = 0.33  # keeps the texels of sleeves and shorts square, or mipmapping blurs the hems
COLLAR_V = (0.95, 0.985, 0.995)
JERSEY_HEIGHTS = (JERSEY[0][0], JERSEY[COLLAR_ROW - 1][0])
# centre (x, height) and side of the square that a number fills
BACK_NUMBER, CHEST_NUMBER = ((0, 1.225), 0.35), ((0, 1.2), 0.17)


def _trunk_ring(height, wide, front, back, dip=0.0):
    drop = dip * bump(ANGLES, 0, 1.0)
    return np.stack([ACROSS * wide, -AHEAD * np.where(AHEAD > 0, front, back), height - drop], axis=-1)[:-1]


def _aligned(mesh, loop, ring):
    """The loop of point indices, turned so that it runs beside the ring."""
    turns = [list(np.roll(order, shift)) for order in (loop, loop[::-1]) for shift in range(len(loop))]
    return min(turns, key=lambda turn: sum(np.sum((mesh.points[i] - point) ** 2) for i, point in zip(turn, ring)))


def _sleeve(mesh, rows):
    (low, *_, high), (first, centre, last) = ARMHOLE_ROWS, ARMHOLE_COLUMNS
    edge = [(low, centre), *((r, first) for r in ARMHOLE_ROWS), (high, centre), *((r, last) for r in ARMHOLE_ROWS[::-1])]
    top = oval(SHOULDER + ALONG_ARM * 0.07, FORWARD, -body.BACK_OF_HAND, (0.063, 0.065, 0.054, 0.064), body.LIMB_SIDES)
    hole = _aligned(mesh, [rows[r][c] for r, c in edge], top)
    between = mix(np.array([mesh.points[i] for i in hole]), top, 0.5)
    between += np.outer(np.clip(between[:, 2] - 1.3, 0, 1), body.BACK_OF_HAND) * 0.13
    rings = [top, body.arm_ring(0.135, 0.008), body.arm_ring(0.16, 0.006), body.arm_ring(0.156, -0.006)]
    sleeve = [hole, mesh.add_points(between, weights.deltoid), *(mesh.add_points(ring, weights.arm) for ring in rings)]
    around = 1 - np.abs(0.75 - np.linspace(0, 1, body.LIMB_SIDES + 1))
    mesh.stitch(sleeve, mix(0.5, around, LIMB_U_SPAN), mix(*SLEEVE_V, np.array([1, 0.8, 0.58, 0.18, 0.03, 0])))


def _shorts_uvs(points, hem):
    x, y, z = np.transpose(points)
    around = np.arctan2(y, x - 0.09) / (2 * np.pi)
    if x.mean() < 0.09:  # folded on the inside of the leg, where the angle would wrap
        around = np.abs(around)
    return list(zip(0.5 + around * LIMB_U_SPAN, np.interp(z, (hem, JERSEY_HEIGHTS[0]), SHORTS_V)))


def _left_half(legs):
    """The left half; its points on the middle plane are welded to their twins on export."""
    mesh = Mesh()
    rows = [mesh.add_points(_trunk_ring(*row), weights.trunk) for row in JERSEY]
    seat = [mesh.add_points(_trunk_ring(*row), weights.trunk) for row in SEAT]
    right = {(r, c) for r in range(len(rows)) for c in range(SIDES // 2)}
    armhole = {(r, c) for r in ARMHOLE_ROWS[:-1] for c in ARMHOLE_COLUMNS[:-1]}
    vs = [*np.interp([row[0] for row in JERSEY[:COLLAR_ROW]], JERSEY_HEIGHTS, JERSEY_V), *COLLAR_V]
    mesh.stitch(rows, vs=vs, skip=right | armhole)
    _sleeve(mesh, rows)

    first_of_shorts = len(mesh.faces)
    rings = [body.leg_ring(*stop) for stop in legs]
    crotch = mesh.add_points([UP * 0.815], weights.trunk)
    hole = _aligned(mesh, seat[0][SIDES // 2:] + seat[0][:1] + crotch, rings[-1])
    mesh.stitch([*(mesh.add_points(ring, weights.leg) for ring in rings), hole])
    mesh.stitch(seat + rows[:1], skip=right)
    for i in range(first_of_shorts, len(mesh.faces)):
        mesh.uvs[i] = _shorts_uvs([mesh.points[corner] for corner in mesh.faces[i]], hem=legs[0][0])
    return mesh


def _number_uvs(points, uvs):
    """Projects the number on the back and the chest; every other face shows a transparent corner."""
    points = np.array(points)
    behind = points[:, 1].mean() > 0
    centre, size = BACK_NUMBER if behind else CHEST_NUMBER
    flat = (points[:, [0, 2]] - centre) / size * (-1 if behind else 1, 1) + 0.5
    touches = np.all(flat.max(axis=0) > 0.15) and np.all(flat.min(axis=0) < 0.85)
    return [tuple(uv) for uv in flat] if touches and uvs[0][1] >= JERSEY_V[0] else [(0, 0)] * len(points)


def outfit(legs=SHORTS):
    half = _left_half(legs)
    mesh = Mesh().add(half).add(half.mirrored(lambda uv: (1 - uv[0], uv[1]) if uv[1] >= JERSEY_V[0] else uv))
    mesh.number_uvs = [_number_uvs([mesh.points[i] for i in face], uvs) for face, uvs in zip(mesh.faces, mesh.uvs)]
    return mesh


def jersey():
    mesh = outfit()
    kept = [i for i, uvs in enumerate(mesh.uvs) if uvs[0][1] > SHORTS_V[1] + 0.01]
    return Mesh(mesh.points, mesh.weights, [mesh.faces[i] for i in kept], [mesh.uvs[i] for i in kept])
