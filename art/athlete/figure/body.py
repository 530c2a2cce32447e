"""The athlete's bare skin and gear, lofted from cross-sections around the skeleton."""
import numpy as np

from . import weights
from .mesh import FORWARD, LEFT, Mesh, oval, spline, tube
from .weights import ALONG_ARM, ANKLE, ELBOW, HIP, KNEE, SHOULDER, WRIST, reach

LIMB_SIDES = 10
BACK_OF_HAND = np.cross(FORWARD, ALONG_ARM)

# metres from the shoulder; radius to the front, back, underside and top
ARM = np.array([
    (0.110, 0.050, 0.051, 0.046, 0.049), (0.180, 0.053, 0.050, 0.044, 0.045), (0.250, 0.040, 0.042, 0.037, 0.039),
    (0.290, 0.036, 0.041, 0.037, 0.038), (0.335, 0.044, 0.043, 0.039, 0.042), (0.400, 0.041, 0.039, 0.034, 0.036),
    (0.500, 0.029, 0.028, 0.022, 0.023), (0.545, 0.028, 0.028, 0.020, 0.020), (0.580, 0.042, 0.040, 0.021, 0.018),
    (0.635, 0.045, 0.044, 0.012, 0.015), (0.648, 0.038, 0.037, 0.005, 0.007)])
# height; radius to the front, back, outside and inside
LEG = np.array([
    (0.080, 0.036, 0.036, 0.033, 0.033), (0.150, 0.034, 0.038, 0.033, 0.033), (0.250, 0.039, 0.051, 0.043, 0.041),
    (0.330, 0.044, 0.070, 0.055, 0.056), (0.390, 0.046, 0.068, 0.056, 0.055), (0.445, 0.049, 0.053, 0.050, 0.048),
    (0.490, 0.058, 0.048, 0.052, 0.052), (0.535, 0.059, 0.053, 0.055, 0.059), (0.600, 0.072, 0.063, 0.067, 0.065),
    (0.710, 0.080, 0.076, 0.077, 0.072)])
# metres forward of the ankle, half width, height
SHOE = [(-0.066, 0.018, 0.08), (-0.052, 0.039, 0.116), (-0.005, 0.045, 0.112), (0.045, 0.046, 0.118), (0.085, 0.05, 0.082),
        (0.135, 0.054, 0.06), (0.185, 0.044, 0.05), (0.212, 0.02, 0.036)]
# metres to the front of the hand's middle, length, spread
FINGERS = [(0.033, 0.082, 0.1), (0.011, 0.09, 0.02), (-0.011, 0.084, -0.05), (-0.032, 0.067, -0.16)]

ARM_TO_V = ([ARM[0, 0], ARM[-1, 0]], [0.5, 0.96])
LEG_TO_V = ([0.25, 0.71], [0.16, 0.46])
FINGER_V = (0.97, 0.99)
HEAD_SCALE, CHIN = 1.05, np.array([0, -0.002, 1.464])


def on_shoulders(mesh):
    """Takes a mesh from head space to the body's rest space."""
    return mesh.moved(lambda point: point * HEAD_SCALE + CHIN)


def _radii(table, at, grow):
    return [spline(at, table[:, 0], column) + grow for column in table.T[1:]]


def arm_ring(at, grow=0.0):
    joints = np.array([SHOULDER, ELBOW, WRIST])
    centre = SHOULDER + ALONG_ARM * at
    centre[1] = np.interp(at, reach(joints), joints[:, 1])
    return oval(centre, FORWARD, -BACK_OF_HAND, _radii(ARM, at, grow), LIMB_SIDES)


def leg_ring(height, grow=0.0):
    """`grow` is one number, or one for each of front, back, outside and inside."""
    joints = np.array([ANKLE, KNEE, HIP])
    centre = np.array([np.interp(height, joints[:, 2], column) for column in joints.T])
    return oval(centre, FORWARD, LEFT, np.add(_radii(LEG, height, 0), grow), LIMB_SIDES)


def _hand_point(along, front, back=0.0):
    return WRIST + ALONG_ARM * along + FORWARD * front + BACK_OF_HAND * back


def _add_digits(mesh):
    for front, length, spread in FINGERS:
        path = [_hand_point(0.085 + length * t, front + spread * length * t, 0.002 - 0.014 * t * t) for t in (0, 0.5, 0.92, 1)]
        mesh.loft(tube(path, [0.0128, 0.0118, 0.0098, 0], 5), (0.2, 0.3), FINGER_V, weigh=weights.arm)
    path = [_hand_point(*stop) for stop in ((0.012, 0.012, -0.004), (0.045, 0.048, -0.009), (0.068, 0.07, -0.011),
                                            (0.092, 0.086, -0.011), (0.099, 0.09, -0.011))]
    mesh.loft(tube(path, [0.018, 0.0175, 0.0135, 0.011, 0], 6, BACK_OF_HAND), (0.2, 0.3), FINGER_V, weigh=weights.thumb)


def _neck():
    # height, metres behind the spine; radius to the front, back and sides
    sections = [(1.385, 0, 0.066, 0.07, 0.07), (1.43, 0.008, 0.064, 0.06, 0.07), (1.463, 0.008, 0.056, 0.056, 0.057),
                (1.5, 0.004, 0.052, 0.056, 0.055), (1.55, 0, 0.05, 0.062, 0.056)]
    neck = Mesh()
    neck.loft([oval(np.array([0, y, z]), FORWARD, LEFT, (front, back, side, side), 12) for z, y, front, back, side in sections],
              vs=(0.01, 0.13), weigh=weights.neck)
    return neck


def skin(with_legs=True):
    """Only what the kit leaves bare. The left limbs take the texture's left half."""
    limbs = Mesh()
    rings = [arm_ring(at) for at in ARM[:, 0]] + [[_hand_point(0.104, 0)]]
    limbs.loft(rings, (0, 0.5), [*np.interp(ARM[:, 0], *ARM_TO_V), FINGER_V[0]], weigh=weights.arm)
    _add_digits(limbs)
    if with_legs:
        heights = LEG[2:, 0]
        limbs.loft([leg_ring(height) for height in heights], (0, 0.5), np.interp(heights, *LEG_TO_V), weigh=weights.leg)
    return _neck().add(limbs).add(limbs.mirrored(lambda uv: (1 - uv[0], uv[1])))


def _band(ring_at, stops, weigh):
    """A close-fitting tube through (place, gap to the skin) stops."""
    places = [place for place, _ in stops]
    band = Mesh()
    band.loft([ring_at(*stop) for stop in stops], vs=np.interp(places, (places[0], places[-1]), (0, 1)), weigh=weigh)
    return band


def sock():
    return _band(leg_ring, [(0.08, 0.002), (0.15, 0.002), (0.25, 0.004), (0.275, 0.003), (0.277, -0.003)], weights.leg)


def knee_pad():
    padded = (0.019, 0.004, 0.008, 0.008)
    stops = [(0.39, 0.001), (0.41, 0.005), (0.445, padded), (0.49, padded), (0.535, (0.012, 0.004, 0.006, 0.006)), (0.56, 0.002)]
    return _band(leg_ring, stops, weights.leg)


def arm_sleeve():
    return _band(arm_ring, [(at, 0.0028) for at in ARM[:7, 0]], weights.arm)


def shoes():
    """u runs from heel to toe, v from the sole to the laces."""
    def section(ahead, wide, high):
        spring = max(ahead - 0.14, 0) * 0.14
        half = [(0, spring), (wide, spring), (wide * 1.05, spring + 0.02), (wide * 0.95, high * 0.68), (wide * 0.6, high * 0.96), (0, high)]
        return [(ANKLE[0] + x, ANKLE[1] - ahead, z) for x, z in half + [(-x, z) for x, z in half[-2:0:-1]]]

    rings = [[(ANKLE[0], ANKLE[1] + 0.069, 0.03)], *(section(*row) for row in SHOE), [(ANKLE[0], ANKLE[1] - 0.217, 0.024)]]
    heights = [0.02, 0.08, 0.3, 0.62, 0.82, 1]
    lengths = np.interp([-1, *(row[0] for row in SHOE), 1], (-0.07, 0.217), (0.01, 0.99))
    shoe = Mesh()
    shoe.loft(rings, heights + heights[-2::-1], lengths, weigh=weights.foot)
    shoe.uvs = [[uv[::-1] for uv in uvs] for uvs in shoe.uvs]
    return shoe.paired()
