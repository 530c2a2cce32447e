"""The heads. All share one skull and brow, so that any hair, beard and eyebrow fits any of them.

Shapes are in head space: metres, the origin on the neck's axis level with the chin. A place on the skin is named by
its `turn` (degrees from the nose towards the left ear) and its `level` (height on the face's middle line).
"""
from dataclasses import dataclass

import numpy as np
from mathutils.bvhtree import BVHTree

from .mesh import FORWARD, Mesh, bump, ramp, refine, resample, spline, unit

EYE_X, EYE_LEVEL, MOUTH_LEVEL, CROWN = 0.0335, 0.117, 0.046, 0.235
EYE_TEXTURE_SPAN = 0.05
EAR_UV = (0.03, 0.97)

# level, half width, reach to the front, reach to the back, squareness of the face
SKULL = np.array([
    (-0.003, 0.020, 0.030, 0.010, 2.0), (0.000, 0.049, 0.079, 0.030, 1.7), (0.006, 0.060, 0.089, 0.042, 1.7),
    (0.016, 0.065, 0.093, 0.050, 1.7), (0.032, 0.068, 0.090, 0.058, 1.8), (0.050, 0.069, 0.092, 0.066, 1.95),
    (0.075, 0.074, 0.090, 0.079, 2.3), (0.100, 0.077, 0.088, 0.091, 2.55), (0.120, 0.077, 0.087, 0.098, 2.6),
    (0.140, 0.078, 0.091, 0.101, 2.6), (0.165, 0.078, 0.089, 0.100, 2.5), (0.190, 0.073, 0.081, 0.091, 2.35),
    (0.210, 0.060, 0.066, 0.075, 2.2), (0.226, 0.038, 0.042, 0.048, 2.0), (CROWN, 0.001, 0.001, 0.001, 2.0)])
HALF_TURNS = [0, 4, 8, 13, 21, 30, 40, 52, 68, 88, 112, 145, 180]
LEVELS = [-0.003, 0, 0.006, 0.017, 0.031, 0.040, 0.051, 0.066, 0.072, 0.079, 0.089, 0.103, 0.118, 0.136, 0.152, 0.19,
          0.21, 0.226, CROWN]
TURN_TO_U = ([-180, -112, -52, 52, 112, 180], [0, 0.06, 0.22, 0.78, 0.94, 1])
LEVEL_TO_V = ([-0.003, 0.152, CROWN], [0, 0.78, 1])


@dataclass(frozen=True)
class Features:
    nose: float = 1  # projection
    nose_width: float = 1
    bridge: float = 0  # metres of hump
    jaw: float = 0  # metres of extra width
    chin: float = 0
    cheeks: float = 0
    lips: float = 1
    ears: float = 1
    eye_open: float = 1
    eye_tilt: float = 0.05


HEADS = {
    "Head_Base": Features(),
    "Head_01": Features(nose=0.78, nose_width=1.05, cheeks=0.003, chin=-0.001, eye_open=0.76, eye_tilt=0.14),
    "Head_02": Features(nose=0.95, nose_width=0.9, jaw=0.003, chin=0.002, eye_open=0.88, eye_tilt=0.02),
    "Head_03": Features(nose=1.18, bridge=0.004, jaw=0.001, cheeks=0.001, ears=1.05, eye_open=0.97, eye_tilt=0.08),
    "Head_04": Features(nose=1.02, nose_width=0.88, jaw=-0.003, cheeks=-0.001, ears=1.1, eye_open=1.08, eye_tilt=0),
    "Head_05": Features(nose=0.85, nose_width=1.3, jaw=0.002, cheeks=0.002, lips=1.7, ears=0.92),
}


def _relief(x, level, features):
    """How far the face stands out from the plain skull."""
    side = np.abs(x)
    ridge = np.interp(level, [0.066, 0.072, 0.079, 0.089, 0.103, 0.118, 0.136], [0, .014, .0215, .0185, .012, .005, 0])
    width = np.interp(level, [0.07, 0.079, 0.092, 0.12], [0.015, 0.0145, 0.0105, 0.009]) * features.nose_width
    nose = (ridge * features.nose + features.bridge * bump(level, 0.104, 0.014)) * np.exp(-(side / width) ** 2.3)
    lips = 0.0028 * features.lips * bump(level, MOUTH_LEVEL, 0.011) * bump(x, 0, 0.022)
    sockets = -0.0045 * bump(side, 0.028, 0.02) * bump(level, EYE_LEVEL, 0.014)
    cheeks = (0.002 + features.cheeks) * bump(side, 0.05, 0.022) * bump(level, 0.09, 0.018)
    chin = (0.002 + features.chin) * bump(side, 0.01, 0.022) * bump(level, 0.012, 0.013)
    return nose + lips + sockets + cheeks + chin


def skin_point(turn, level, features=Features()):
    turn, level = np.broadcast_arrays(turn, level)
    wide, front, back, square = (spline(level, SKULL[:, 0], column) for column in SKULL.T[1:])
    sin, cos = np.sin(np.radians(turn)), np.cos(np.radians(turn))
    wide = wide + features.jaw * bump(level, 0.02, 0.05)
    deep, square = np.where(cos > 0, front, back), np.where(cos > 0, square, 2.1)
    radius = (np.abs(sin / wide) ** square + np.abs(cos / deep) ** square) ** (-1 / square)
    x = radius * sin
    reach = radius * cos + _relief(x, level, features) * ramp(cos, 0.1, 0.5)
    jaw_line = 0.04 * ramp(np.abs(turn), 5, 115) * np.clip(1 - level / 0.1, 0, 1) ** 1.5
    return np.stack([x, -reach, level + jaw_line], axis=-1)


def skin_normal(turn, level):
    level = np.clip(level, 0, CROWN - 0.002)
    across = skin_point(turn + 4, level) - skin_point(turn - 4, level)
    return unit(np.cross(across, skin_point(turn, level + 0.003) - skin_point(turn, level - 0.003)))


def both_sides(half_turns):
    return np.concatenate([-np.asarray(half_turns[:0:-1]), half_turns])


def _ear(features, detail):
    """The left ear: a rim that rolls over into a hollow."""
    outline = [(0.008, -0.012), (0.002, -0.021), (-0.008, -0.014), (-0.014, 0.004), (-0.011, 0.018), (0, 0.02), (0.008, 0.009)]
    forward, up = resample(outline * 3 + outline[:1], 21 * detail + 1)[7 * detail:14 * detail].T * features.ears
    flare = (0.008 - forward) * 0.55 + up * 0.1

    def ring(size, out):
        return np.stack([0.072 + (flare + 0.004) * out, -forward * size + 0.002, 0.103 + up * size], axis=-1)[::-1]

    ear = Mesh()
    rings = [ring(0.7, -0.4), ring(1.05, 0.8), ring(0.92, 1.12), ring(0.62, 0.85), [(0.0765, 0.001, 0.1)]]
    ear.loft(rings, (EAR_UV[0],) * 2, [EAR_UV[1] - drop for drop in (0, 0, 0.01, 0.05, 0.08)])
    return ear


def face(features, detail=1):
    turns, levels = refine(both_sides(HALF_TURNS), detail), refine(LEVELS, detail)
    rings = [skin_point(turns[:-1], level, features) for level in levels[:-1]] + [[(0, 0, CROWN)]]
    mesh = Mesh()
    mesh.loft(rings, np.interp(turns, *TURN_TO_U), np.interp(levels, *LEVEL_TO_V))
    return mesh.add(_ear(features, detail).paired())


def projector(mesh):
    """A function that gives the point of the mesh seen from the front at (x, z), lifted towards the viewer."""
    tree = BVHTree.FromPolygons([tuple(point) for point in mesh.points], mesh.faces)
    return lambda x, z, lift: np.array(tree.ray_cast((x, -1, z), (0, 1, 0))[0]) + FORWARD * lift


def eyes(features, detail=1):
    """Almond patches that lie on the face, each under a raised lash line."""
    onto = projector(face(features, detail))
    t = -np.cos(np.linspace(0, np.pi, 6 * detail + 1))
    x, arch = t * 0.0168, 1 - t * t
    middle = x * features.eye_tilt - 0.0012
    upper = middle + 0.0088 * features.eye_open * arch ** 0.7 * (1 - 0.16 * t)
    lower = middle - 0.0052 * features.eye_open * arch ** 0.8 * (1 + 0.2 * t)

    def row(xs, heights, lift):
        return [onto(EYE_X + a, EYE_LEVEL + b, lift) for a, b in zip(xs, heights)]

    eye = Mesh()
    eye.loft([row(x, lower, 0.001), row(x, middle, 0.002), row(x, upper, 0.0015)], closed=False)
    eye.uvs = [[(eye.points[i][[0, 2]] - (EYE_X - 0.001, EYE_LEVEL + 0.0012)) / EYE_TEXTURE_SPAN + 0.5 for i in corners]
               for corners in eye.faces]
    lash = [row(x, upper - 0.0004, 0.0022), row(x * 1.07 + 0.0006, upper + 0.0017 + 0.0006 * t, 0.0016)]
    eye.loft(lash, (0.5, 0.5), (0.97, 0.97), closed=False)
    # The right eye keeps the left one's picture unmirrored, so that both glints are on one side.
    return Mesh().add(eye).add(eye.mirrored(lambda uv: (1 - uv[0], uv[1])))
