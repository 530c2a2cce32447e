"""A plain polygon mesh built from lofted rings, and the curve helpers that shape it.

Space is Blender's: z up, a figure faces -y and has its left at +x.
"""
from dataclasses import dataclass, field

import numpy as np

LEFT, FORWARD, UP = np.array([1.0, 0, 0]), np.array([0, -1.0, 0]), np.array([0, 0, 1.0])
MIRROR = np.array([-1.0, 1, 1])


def unit(vector):
    return vector / np.linalg.norm(vector, axis=-1, keepdims=True)


def mix(a, b, share):
    return a + (b - a) * share


def ramp(value, start, end):
    """Eases from 0 at `start` to 1 at `end`, in either direction."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bump(value, centre, width):
    return np.exp(-((value - centre) / width) ** 2)


def spline(at, knots, values):
    """A smooth curve through the values, level beyond its ends."""
    knots, values = np.asarray(knots, float), np.asarray(values, float)
    at = np.clip(at, knots[0], knots[-1])
    slopes = np.gradient(values, knots)
    i = np.clip(np.searchsorted(knots, at) - 1, 0, len(knots) - 2)
    span = knots[i + 1] - knots[i]
    t = (at - knots[i]) / span
    bend = t * (1 - t) * span * ((1 - t) * slopes[i] - t * slopes[i + 1])
    return mix(values[i], values[i + 1], t * t * (3 - 2 * t)) + bend


def resample(rows, count):
    """`count` evenly spaced rows of a smooth curve through the given ones."""
    rows = np.asarray(rows, float)
    at = np.linspace(0, len(rows) - 1, count)
    return np.stack([spline(at, range(len(rows)), column) for column in rows.T], axis=-1)


def refine(knots, detail):
    """The knots with every gap cut in `detail` parts."""
    return np.interp(np.linspace(0, len(knots) - 1, (len(knots) - 1) * detail + 1), range(len(knots)), knots)


def oval(centre, front, side, radii, count):
    """A ring that starts at the back and passes -side, front, +side; radii are (front, back, +side, -side)."""
    angle = np.linspace(-np.pi, np.pi, count, endpoint=False)[:, None]
    along, across = np.cos(angle), np.sin(angle)
    return (centre + front * along * np.where(along > 0, radii[0], radii[1])
            + side * across * np.where(across > 0, radii[2], radii[3]))


@dataclass
class Mesh:
    points: list = field(default_factory=list)
    weights: list = field(default_factory=list)  # for each point, bone name -> share
    faces: list = field(default_factory=list)
    uvs: list = field(default_factory=list)  # for each face, one pair a corner; v runs upwards
    number_uvs: list = field(default_factory=list)

    def add_points(self, points, weigh=None):
        first = len(self.points)
        for point in points:
            self.points.append(np.array(point, float))
            self.weights.append(weigh(self.points[-1]) if callable(weigh) else weigh or {})
        return list(range(first, len(self.points)))

    def add_face(self, corners, uvs):
        self.faces.append(list(corners))
        self.uvs.append([tuple(uv) for uv in uvs])

    def stitch(self, rows, us=(0, 1), vs=(0, 1), closed=True, skip=()):
        """Joins rows of point indices; the outside is where columns run right and rows run up."""
        width = len(rows[0])
        columns = width if closed else width - 1
        us = np.linspace(*us, columns + 1) if len(us) == 2 else us
        vs = np.linspace(*vs, len(rows)) if len(vs) == 2 else vs
        for r, c in np.ndindex(len(rows) - 1, columns):
            if (r, c) not in skip:
                cells = [(r, c), (r, c + 1), (r + 1, c + 1), (r + 1, c)]
                corners = {rows[i][j % width]: (us[j], vs[i]) for i, j in cells}
                if len(corners) > 2:
                    self.add_face(corners.keys(), corners.values())

    def loft(self, rings, us=(0, 1), vs=(0, 1), closed=True, weigh=None):
        """Adds rings of positions and joins them; a ring of one position is a tip."""
        width = max(len(ring) for ring in rings)
        rows = [self.add_points(ring, weigh) * (width // len(ring)) for ring in rings]
        self.stitch(rows, us, vs, closed)
        return rows

    def add(self, other):
        first = len(self.points)
        self.points += other.points
        self.weights += other.weights
        self.faces += [[first + i for i in face] for face in other.faces]
        self.uvs += other.uvs
        return self

    def moved(self, move):
        return Mesh([move(point) for point in self.points], list(self.weights), list(self.faces), list(self.uvs))

    def bound(self, bone):
        """The same shape, following one bone rigidly."""
        return Mesh(list(self.points), [{bone: 1}] * len(self.points), list(self.faces), list(self.uvs))

    def mirrored(self, map_uv=lambda uv: uv):
        """The right-hand twin of a left-hand part."""
        return Mesh([point * MIRROR for point in self.points],
                    [{bone.replace("Left", "Right"): share for bone, share in w.items()} for w in self.weights],
                    [face[::-1] for face in self.faces], [[map_uv(uv) for uv in uvs[::-1]] for uvs in self.uvs])

    def paired(self):
        return Mesh().add(self).add(self.mirrored())

    def triangles(self):
        return sum(len(face) - 2 for face in self.faces)


def tube(path, radii, count, front=FORWARD):
    """Rings along a path, ready for `Mesh.loft`. A radius is one number or (front, side); 0 makes a tip."""
    path = np.asarray(path, float)
    fronts = np.broadcast_to(front, path.shape)
    rings = []
    for centre, heading, facing, radius in zip(path, unit(np.gradient(path, axis=0)), fronts, radii):
        deep, wide = np.broadcast_to(radius, 2)
        side = unit(np.cross(heading, facing))
        ring = oval(centre, np.cross(side, heading), side, (deep, deep, wide, wide), count)
        rings.append(ring if wide > 0 else [centre])
    return rings


def ellipsoid(centre, radii, count=10, rows=6, us=(0, 1), vs=(0, 1)):
    angles = np.linspace(0, np.pi, rows + 1)
    sizes = [0, *np.sin(angles[1:-1]), 0]
    ball = Mesh()
    ball.loft(tube([UP * -np.cos(angle) for angle in angles], sizes, count), us, vs)
    return ball.moved(lambda point: point * radii + centre)
