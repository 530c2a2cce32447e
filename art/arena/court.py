"""The floor with its lines and emblem, the net, and the furniture beside the court. The net stands on x = 0."""
import math

import numpy as np
from shapes import Model, Surface, lying, mix, rgba, upright, vec

HALF_LENGTH, HALF_WIDTH, ATTACK_LINE = 9, 4.5, 3
LINE = 0.07
NET_TOP, NET_BOTTOM, NET_HALF_WIDTH, NET_CELL = 2.43, 1.43, 4.75, 0.125
POST, BENCH_Z = 5.3, 7.9
# Half sizes. The floor is deeper on the cameras' side, so that the stand there stays out of the picture.
FLOOR_X, FLOOR_Z, FLOOR_MIDDLE_Z = 13.5, 10.5, -1.5
REFEREE_SPOT = (0, 1.15, 6.0)
MASCOT_WALK = ((3, 0, 6.3), (10.2, 0, 5.6))

STEEL, PADDING, GOLD, WHITE = "#DDE6F5", "#1E56D0", "#FFC531", "#FFFFFF"
_LAMP_POOLS = [(x, z) for x in (-6, 0, 6) for z in (-2.2, 2.2)]


def _under_lamps(colour, point):
    """The floor's light: pools with a pale sheen under the lamps, falling off towards the boards."""
    x, _, z = point
    pools = sum(math.exp(-((x - px) ** 2 / 5 + (z - pz) ** 2 / 3)) for px, pz in _LAMP_POOLS)
    falloff = math.exp(-(((x / 14.5) ** 2 + ((z + 0.8) / 10) ** 2) ** 2))
    return mix(mix(rgba("#0A2466"), rgba(colour), 0.3 + 0.7 * falloff**0.7), rgba("#FFF0D2"), 0.13 * pools)


def _paint(floor, corners, colour):
    floor.face(corners, [_under_lamps(colour, corner) for corner in corners])


def _zone_colour(x, z):
    if abs(x) > HALF_LENGTH or abs(z) > HALF_WIDTH:
        return "#1287DE"
    return "#F7702B" if abs(x) < ATTACK_LINE else "#FF8F3A"


def _lines(floor):
    def stripe(x0, z0, x1, z1):
        floor.face(lying(min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), 0.004), rgba("#FFFDF6"))

    stripe(-LINE / 2, -HALF_WIDTH, LINE / 2, HALF_WIDTH)
    for side in (1, -1):
        stripe(-HALF_LENGTH, side * HALF_WIDTH, HALF_LENGTH, side * (HALF_WIDTH - LINE))
        for x in (ATTACK_LINE, HALF_LENGTH):
            stripe(side * x, -HALF_WIDTH, side * (x - LINE), HALF_WIDTH)
        for end in (1, -1):
            stripe(end * (HALF_LENGTH + 0.2), side * HALF_WIDTH, end * (HALF_LENGTH + 0.35), side * (HALF_WIDTH - LINE))
            for z in HALF_WIDTH + 0.2 + 0.35 * np.arange(5):
                stripe(end * ATTACK_LINE, side * z, end * (ATTACK_LINE - LINE), side * (z + 0.15))


def _emblem(floor):
    """A sunburst of tilework stars, each laid over the one before: (tips, outer radius, inner radius, colour)."""
    layers = [
        (24, 2.3, 2.3, "#FFB061"), (24, 2.22, 2.22, "#F7702B"), (16, 2.12, 1.72, "#FF9A45"), (8, 1.62, 1.24, "#FFC27A"),
        (8, 1.5, 1.15, "#EE6226"), (8, 1.05, 0.6, "#FFB061"), (12, 0.36, 0.36, "#EE6226"),
    ]
    for level, (tips, outer, inner, colour) in enumerate(layers, 1):
        middle = vec(0, 0.0005 * level, 0)
        turns = np.linspace(0, math.tau, 2 * tips + 1)
        rim = [middle + vec(math.cos(turn), 0, math.sin(turn)) * (outer, inner)[at % 2] for at, turn in enumerate(turns)]
        _paint(floor, [middle, *rim], colour)


def floor_surface():
    floor, step = Surface("Floor"), 1.5
    for x in np.arange(-FLOOR_X, FLOOR_X, step):
        for z in np.arange(-FLOOR_Z, FLOOR_Z, step) + FLOOR_MIDDLE_Z:
            _paint(floor, lying(x, z, x + step, z + step), _zone_colour(x + step / 2, z + step / 2))
    return floor


def markings_surface():
    markings = Surface("Markings")
    _emblem(markings)
    _lines(markings)
    return markings


def paint_floor(sheen, regions):
    """Lettering, and the shadows of what stands on the floor."""
    white = rgba(WHITE, alpha=0.3)
    for x in (-5.9, 5.9):
        sheen.picture(lying(x - 2.4, -7.0, x + 2.4, -5.5, 0.005), regions["wordmark"], white)
    far_end = lying(10.2, -2.8, 12.2, 2.8, 0.005)
    sheen.picture([far_end[3], *far_end[:3]], regions["wordmark"], white)
    shadows = [(0, -POST, 0.7, 0.7), (0, POST + 0.45, 1, 1.3), (-6, BENCH_Z, 3.2, 0.8), (6, BENCH_Z, 3.2, 0.8)]
    for x, z, half_x, half_z in shadows:
        corners = lying(x - half_x, z - half_z, x + half_x, z + half_z, 0.006)
        sheen.picture(corners, regions["halo"], rgba("#000000", alpha=0.6))


def _post(props, signs, regions, z):
    props.tube((0, 0, z), (0, 2.56, z), 0.05, STEEL, 8, capped=True)
    half, height = 0.14, 1.75
    ring = [vec(x, 0, z + dz) for x, dz in ((-half, -half), (half, -half), (half, half), (-half, half))]
    for left, right, light in zip(ring, ring[1:] + ring[:1], (0.9, 0.75, 0.75, 1)):
        signs.picture(upright(left, right, 0, height), regions["pad"], rgba(WHITE, light))
    props.shaded(lying(-half, z - half, half, z + half, height), GOLD)
    for y in (NET_TOP - 0.03, NET_BOTTOM + 0.02):
        props.tube((0, y, math.copysign(NET_HALF_WIDTH, z)), (0, y, z), 0.01, STEEL, 4)


def _referee_stand(props):
    _, height, z = REFEREE_SPOT
    props.box((0, height - 0.04, z), (0.8, 0.08, 0.8), PADDING)
    props.box((0, height / 2, z - 0.38), (0.8, height, 0.1), PADDING)
    props.box((0, height * 0.75, z - 0.38), (0.82, 0.14, 0.12), GOLD)
    rail = height + 0.8
    for x in (-0.37, 0.37):
        props.tube((x, 0, z + 0.62), (x, height, z + 0.37), 0.025, STEEL)
        for dz in (-0.37, 0.37):
            props.tube((x, height, z + dz), (x, rail, z + dz), 0.022, STEEL)
        props.tube((x, rail, z - 0.37), (x, rail, z + 0.37), 0.026, STEEL)
    props.tube((-0.37, rail, z - 0.37), (0.37, rail, z - 0.37), 0.04, PADDING)
    for share in (0.25, 0.5, 0.75):
        props.tube((-0.37, height * share, z + 0.62 - share / 4), (0.37, height * share, z + 0.62 - share / 4), 0.02, STEEL, 4)


def _bench(props, middle, colour):
    z = BENCH_Z
    props.box((middle, 0.36, z), (4.2, 0.05, 0.1), STEEL)
    for x in (-1.9, 0, 1.9):
        props.box((middle + x, 0.18, z), (0.06, 0.36, 0.44), STEEL)
    for x in middle + 0.6 * np.arange(-3, 4):
        props.box((x, 0.43, z), (0.5, 0.08, 0.46), colour)
        props.box((x, 0.66, z + 0.23), (0.5, 0.36, 0.06), colour)
    cooler = middle - math.copysign(2.7, middle)
    props.tube((cooler, 0, z), (cooler, 0.52, z), 0.22, "#FF8526", 10)
    props.tube((cooler, 0.52, z), (cooler, 0.6, z), 0.23, WHITE, 10, capped=True)


def furnish(props, signs, regions):
    for z in (-POST, POST):
        _post(props, signs, regions, z)
    _referee_stand(props)
    _bench(props, -6, GOLD)
    _bench(props, 6, GOLD)


_SHAKES = {"Left": 3.0, "Center": 0.0, "Right": -3.0}
_SHAKE_SECONDS = 1.1


def _net_weights(position):
    """For the still frame and the three joints of `_SHAKES`. The taut top gives less than the mesh."""
    _, y, z = position
    slack = min(1, (NET_HALF_WIDTH - abs(z)) / 1.5) * np.interp(y, (NET_BOTTOM, NET_TOP), (1, 0.5))
    pulls = [max(0, 1 - abs(z - middle) / 3) * max(slack, 0) for middle in _SHAKES.values()]
    return [1 - sum(pulls), *pulls]


def _net_surfaces(cell_texture):
    mesh, tape = Surface("Mesh", cell_texture, "BLEND", two_sided=True), Surface("Tape", two_sided=True)
    stops = np.linspace(NET_HALF_WIDTH, -NET_HALF_WIDTH, 20)
    for left, right in zip(stops, stops[1:]):
        ends = vec(0, 0, left), vec(0, 0, right)
        cells = (-left / NET_CELL, 0, -right / NET_CELL, (NET_TOP - NET_BOTTOM - 0.14) / NET_CELL)
        mesh.picture(upright(*ends, NET_BOTTOM + 0.05, NET_TOP - 0.09), cells)
        tape.face(upright(*ends, NET_TOP - 0.09, NET_TOP), rgba(WHITE))
        tape.face(upright(*ends, NET_BOTTOM, NET_BOTTOM + 0.05), rgba("#E6ECF7"))
    for side in (1, -1):
        for z in (HALF_WIDTH - 0.025, NET_HALF_WIDTH):
            tape.box((0, (NET_TOP + NET_BOTTOM) / 2, side * z), (0.01, NET_TOP - NET_BOTTOM, 0.05), WHITE)
        for band, y in enumerate(NET_BOTTOM + 0.15 * np.arange(12)):
            z = side * (HALF_WIDTH + 0.02)
            tape.tube((0, y, z), (0, y + 0.15, z), 0.02, "#FF2E2E" if band % 2 else WHITE, 4)
    return mesh, tape


def net_model(cell_texture):
    """The model, and its animation states."""
    model = Model()
    frame = model.node("Frame")
    joints = {name: model.node(name, frame) for name in _SHAKES}
    skin = model.skin([frame, *joints.values()])
    for surface in _net_surfaces(cell_texture):
        model.add(surface, skin, _net_weights)
    times = np.linspace(0, _SHAKE_SECONDS, 34)

    def swing(distance):
        late = np.maximum(times - distance * 0.025, 0)
        size = 0.26 / (1 + distance / 2) * np.sin(late * math.tau * 3.6) * (1 - times / _SHAKE_SECONDS) ** 2
        return np.outer(size, (1, 0.15, 0))

    for name, struck in _SHAKES.items():
        model.animate(name, times, {joints[other]: swing(abs(z - struck)) for other, z in _SHAKES.items()})
    model.animate("Still", times[[0, -1]], {joint: np.zeros((2, 3)) for joint in joints.values()})
    states = {f"Net|{name}": {"clip": name, "next": "Still"} for name in _SHAKES}
    return model, {"default": "Still", "states": {"Still": {"clip": "Still", "loop": True}, **states}}
