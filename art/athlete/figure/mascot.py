"""The mascot: a round, grinning Persian cheetah in a jersey."""
import numpy as np

import rig

from . import body, cloth, scene, weights
from .mesh import FORWARD, UP, Mesh, bump, ellipsoid, ramp, resample, tube
from .paint import Canvas, between, spot

FUR, CREAM, SPOT = "#f4ad3a", "#fff3dc", "#38221a"
HEAD_CENTRE, HEAD_RADII = np.array([0, -0.02, 1.64]), np.array([0.25, 0.215, 0.215])
# The fur texture is spotted below, with flat swatches along its top.
SWATCHES = (CREAM, SPOT, FUR, "#e9868a")
SPOTTED = (0.02, 0.85)


def _swatch(colour):
    return {"us": ((SWATCHES.index(colour) + 0.5) / len(SWATCHES),) * 2, "vs": (0.96, 0.96)}


def _scatter(canvas, columns, rows, size):
    """A mask of spots on a jittered, staggered grid."""
    jitter, mask = np.random.default_rng(5), 0
    for row, column in np.ndindex(rows, columns):
        centre = (np.array([column + 0.25 + row % 2 * 0.5, row + 0.5]) + jitter.uniform(-0.12, 0.12, 2)) / (columns, rows)
        mask = mask + spot(canvas.u, canvas.v, centre, jitter.uniform(0.7, 1.1, 2) * size / (columns, rows), 0.15)
    return mask


def _paint_fur():
    fur = Canvas(256, FUR)
    fur.fill(SPOT, _scatter(fur, 5, 9, 0.2))
    for i, colour in enumerate(SWATCHES):
        fur.fill(colour, (fur.v > 0.9) * (fur.u >= i / len(SWATCHES)))
    fur.save("Mascot_Fur", "cast")


def _paint_face():
    face = Canvas((1024, 512), FUR)
    around, up = (face.u - 0.5) * 2 * np.pi, (face.v - 0.5) * np.pi
    x = np.abs(around)
    face.fill(SPOT, _scatter(face, 22, 11, 0.2) * (1 - spot(x, up, (0, -0.15), (0.95, 0.85), 0.02)))
    face.fill(CREAM, spot(x, up, (0, -0.75), (1.0, 0.62), 0.04) + spot(x, up, (0.4, 0.12), (0.27, 0.3), 0.08))
    face.fill(SPOT, between(x - 0.23 - 1.3 * (up + 0.05) ** 2, -0.022, 0.022, 0.008) * between(up, -0.45, 0.02, 0.02))
    face.fill(SPOT, between(up - 0.52 + 2 * (x - 0.42) ** 2, -0.022, 0.022, 0.008) * between(x, 0.25, 0.58, 0.01))
    for colour, centre, radii in ((SPOT, (0.4, 0.16), (0.215, 0.25)), ("#ffffff", (0.4, 0.14), (0.19, 0.22)),
                                  ("#1f9e8e", (0.365, 0.13), (0.135, 0.16)), ("#140c0a", (0.36, 0.13), (0.088, 0.11)),
                                  ("#ffffff", (0.41, 0.21), (0.042, 0.045))):
        face.fill(colour, spot(x, up, centre, radii, 0.03))
    grin = spot(x, up, (0, -0.42), (0.5, 0.42), 0.02) * ramp(up, -0.41, -0.43)
    face.fill("#5c1620", grin)
    face.fill("#ee6f7c", grin * spot(x, up, (0, -0.82), (0.3, 0.16), 0.05))
    face.save("Mascot_Face", "cast", shrink=2)


def _head():
    def cheeks(point):
        return point * (1 + 0.1 * bump(point[2], -0.07, 0.08), 1, 1) + HEAD_CENTRE

    return ellipsoid(0, HEAD_RADII, 24, 14).moved(cheeks).bound("Head")


def _features():
    """Muzzle, nose and ears."""
    def blob(offset, radii, colour):
        return ellipsoid(HEAD_CENTRE + offset, radii, 10, 6, **_swatch(colour))

    half = blob((0.048, -0.188, -0.068), (0.068, 0.056, 0.047), CREAM)
    half.add(blob((0.175, 0.01, 0.175), (0.075, 0.035, 0.078), FUR)).add(blob((0.178, -0.012, 0.178), (0.048, 0.02, 0.052), SPOT))
    return half.paired().add(blob((0, -0.226, -0.028), (0.04, 0.026, 0.026), SPOT)).bound("Head")


def _limbs():
    limbs = Mesh()
    places = body.ARM[:8, 0]
    limbs.loft([body.arm_ring(at, 0.022 * ramp(at, 0.16, 0.3)) for at in places], vs=np.interp(places, places[[0, -1]], SPOTTED), weigh=weights.arm)
    path = [weights.WRIST + weights.ALONG_ARM * along for along in (-0.02, 0.02, 0.08, 0.135, 0.165, 0.172)]
    limbs.loft(tube(path, [0.046, (0.066, 0.05), (0.076, 0.052), (0.066, 0.044), (0.036, 0.024), 0], 10), **_swatch(CREAM), weigh=weights.arm)
    limbs.add(ellipsoid(weights.WRIST + weights.ALONG_ARM * 0.05 + FORWARD * 0.075, (0.028, 0.04, 0.028), 8, 4, **_swatch(CREAM)).bound("LeftThumb"))
    heights = body.LEG[:, 0]
    limbs.loft([body.leg_ring(z, 0.026 * ramp(z, 0.66, 0.4)) for z in heights], vs=np.interp(heights, heights[[0, -1]], SPOTTED), weigh=weights.leg)
    return limbs.paired().add(ellipsoid(UP * 1.43, (0.085, 0.08, 0.06), **_swatch(CREAM)).bound("Neck"))


def _tail():
    path = resample([(0, 0.09, 0.93), (0, 0.25, 0.8), (0, 0.42, 0.8), (0, 0.52, 0.95), (0, 0.48, 1.12)], 11)
    tail = Mesh()
    tail.loft(tube(path, [0.032] * 7 + [0.038, 0.044, 0.038, 0], 8, (1, 0, 0)), vs=SPOTTED)
    return tail.bound("Hips")


def _plump(point):
    belly = bump(point[2], 1.06, 0.17) * (abs(point[0]) < 0.2)
    return point * (1 + 0.22 * belly, 1 + 0.5 * belly, 1)


def _clown_sized(point):
    ankle = weights.ANKLE * (np.sign(point[0]), 1, 0)
    return ankle + (point - ankle) * (1.6, 1.3, 1.25)


def build():
    _paint_fur()
    _paint_face()
    armature = rig.build_armature()
    scene.add("Face", _head(), "Mascot_Face", armature)
    scene.add("Fur", _limbs().add(_features()).add(_tail()), "Mascot_Fur", armature)
    scene.add("Cloth", cloth.outfit().moved(_plump), "Kit_10", armature)
    scene.add("Shoes", body.shoes().moved(_clown_sized), "Shoes_Red", armature)
    return armature


def export():
    build()
    scene.export("Mascot")
