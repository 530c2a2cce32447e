"""The ball: eighteen panels, three to each side of a cube, in the colours of each catalogue item."""
import numpy as np

from . import scene, studio
from .kits import BLACK, BLUE, CYAN, DARK_BLUE, GOLD, GREEN, ORANGE, RED, WHITE, YELLOW, catalogue, star
from .mesh import ellipsoid, ramp
from .paint import Canvas

RADIUS = 0.14
STRIP_EDGE = 0.27  # radians from the middle of a side to the seams of its centre strip

# outer strips, centre strips (one colour for each pair of sides), stars, swirl of the strips
DESIGNS = {
    "Ball_01": (YELLOW, (BLUE,) * 3, None, 0.16), "Ball_02": (WHITE, (GREEN, RED, GREEN), None, 0),
    "Ball_03": ("#fff4d6", (ORANGE, CYAN, "#ff4f7b"), None, 0.2), "Ball_04": (CYAN, (DARK_BLUE,) * 3, WHITE, 0),
    "Ball_05": (RED, (YELLOW, ORANGE, YELLOW), None, 0.26), "Ball_06": ("#262a4a", ("#a6ff3c",) * 3, "#262a4a", 0.1),
    "Ball_07": (GOLD, ("#fff0b8",) * 3, "#b9791a", 0), "Ball_08": (WHITE, (GREEN,) * 3, RED, 0.1),
    "Ball_09": (RED, (WHITE,) * 3, GOLD, 0.1), "Ball_10": (BLUE, (WHITE,) * 3, CYAN, 0.1),
    "Ball_11": (YELLOW, (BLACK,) * 3, YELLOW, 0),
}


def _paint(outer, centres, stars, swirl):
    ball = Canvas((1024, 512), outer)
    around, up = (ball.u - 0.5) * 2 * np.pi, (ball.v - 0.5) * np.pi
    direction = np.stack([np.cos(up) * np.cos(around), np.cos(up) * np.sin(around), np.sin(up)])
    side = np.abs(direction).argmax(axis=0)
    depth, across, along = (np.take_along_axis(direction, (side[None] + i) % 3, 0)[0] for i in range(3))
    across, along = np.arctan(across / depth), np.arctan(along / np.abs(depth))
    strip = np.abs(across + swirl * np.sin(along * 4) * 0.6)
    for i, colour in enumerate(centres):
        ball.fill(colour, (side == i) * (strip < STRIP_EDGE))
    if stars:
        ball.fill(stars, star(across, along, 0.135, 0.005))
    seam = np.minimum(np.abs(strip - STRIP_EDGE), np.pi / 4 - np.maximum(np.abs(across), np.abs(along)))
    ball.shade((0.5, 0.48, 0.52), 0.8 * ramp(seam, 0.02, 0.005) + 0.2 * ramp(seam, 0.09, 0))
    return ball


def make_balls():
    for item in catalogue("Ball"):
        key = item["AssetId"]
        _paint(*DESIGNS[key]).save(key, "balls", shrink=2)
        scene.add("Ball", ellipsoid(0, RADIUS, 64, 32), key)
        studio.save(studio.shoot((240, 240), (0, 0, 0), RADIUS * 2.15, (-0.5, -1, 0.45)), f"balls/{item['ItemId']}")
    scene.add("Ball", ellipsoid(0, RADIUS, 24, 14), "Ball_01")
    scene.export("Ball")
