"""The spectators. Each has a page of the crowd sheet: a row for each clip, a column for each frame."""
import random
from collections import namedtuple

from svg import INK, at, both_sides, circle, clipped, ellipse, flat, group, line, outline, path, rect

CELL_WIDTH, CELL_HEIGHT = 64, 80
FRAMES = 4
PAGE_COLUMNS, PAGE_ROWS = 8, 4

SKINS = ["#F6CBA4", "#EDB68A", "#E0A173", "#F9D7B8", "#C98856", "#EDB68A", "#96603A"]
HAIRS = ["#241A1C", "#33231F", "#241A1C", "#5A3620", "#8A5426", "#241A1C", "#C9CCD6"]
SHIRTS = ["#F2F5FF", "#E8433F", "#17B9C4", "#F7BC2E", "#2F7BEA", "#2FAE62", "#F2F5FF", "#E8433F", "#8F5BE8", "#F58238", "#2F7BEA"]
TROUSERS = ["#27407F", "#1D2748", "#3B5CA8", "#454B63"]
STYLES = ["short", "scarf", "cap", "curly", "short", "scarf", "band", "bald", "quiff", "long", "hat"]

Fan = namedtuple("Fan", "skin hair shirt accent trousers style beard glasses painted print")
# `rise` lifts the body from the seat; an arm is (elbow, hand), measured outwards from the neck.
Pose = namedtuple("Pose", "rise lean left right shouting scarf", defaults=(False, False))


def _between(first, second, share):
    return tuple(tuple(a + (b - a) * share for a, b in zip(*pair)) for pair in zip(first, second))


_RESTING = ((14, 14), (7, 21))


def _watch(t):
    return Pose(0, -4 + 8 * t, _RESTING, _RESTING)


def _clap(t):
    arm = _between(((15, 14), (12, 6)), ((12, 15), (2, 7)), t)
    return Pose(t, 0, arm, arm)


def _chant(t):
    return Pose(2 * t, 3 * t, _RESTING, _between(((17, 10), (17, 0)), ((16, -6), (18, -19)), t), t > 0.5)


def _cheer(t):
    arm = _between(((18, 1), (19, -11)), ((16, -8), (22, -20)), t)
    return Pose(8 + 5 * t, 0, arm, arm, True)


def _wave_scarf(t):
    arm = ((16, -9), (17, -23))
    return Pose(7, -9 + 18 * t, arm, arm, True, True)


CLIPS = [_watch, _clap, _chant, _cheer, _wave_scarf]


def _piece(shape, colour):
    return outline(shape, 0.9) + flat(shape, colour)


def _limb(points, colour, width):
    shape = path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points))
    return line(shape, INK, width + 1.8) + line(shape, colour, width)


def _arm(fan, elbow, hand):
    shoulder = (8.5, 4)
    cuff = elbow if fan.style in ("scarf", "long") else _between([shoulder], [elbow], 0.55)[0]
    forearm = fan.shirt if fan.style in ("scarf", "long") else fan.skin
    return _limb([shoulder, elbow, hand], forearm, 4.2) + _limb([shoulder, cuff], fan.shirt, 5.6) + _piece(circle(*hand, 3), fan.skin)


def _torso(fan):
    shape = path("M-4-1Q-11 0-11 7L-10 24H10L11 7Q11 0 4-1Z")
    prints = ["", rect(-12, 8, 24, 5), rect(-7, 0, 3.5, 26) + rect(3.5, 0, 3.5, 26), circle(0, 11, 4.2)]
    details = clipped(shape, flat(prints[fan.print], fan.accent), flat(rect(-12, 18, 24, 8) + rect(7, -2, 6, 20), INK, 0.16))
    return _piece(shape, fan.shirt) + details + flat(ellipse(0, 0, 3.6, 3), fan.skin)


def _behind_head(fan):
    shapes = {
        "scarf": (path("M-11 0A11 12 0 0 1 11 0Q11 9 8 12Q7 18 0 19Q-7 18-8 12Q-11 9-11 0Z"), fan.accent),
        "long": (path("M-11-1A11 11 0 0 1 11-1L12 13H-12Z"), fan.hair),
        "curly": ("".join(circle(x, y, 5) for x, y in ((-8, -3), (-5, -8), (0, -9), (5, -8), (8, -3))), fan.hair),
    }
    return _piece(*shapes[fan.style]) if fan.style in shapes else ""


def _on_head(fan):
    fringe = flat(path("M-9 0Q-11-11 0-11Q11-11 9 0Q8-5 4-5.5Q-3-3.5-7-5.5Z"), fan.hair)
    dome = path("M-9.5-4A9.5 8.5 0 0 1 9.5-4Z")
    return {
        "scarf": flat(path("M-9-1Q-8-10 0-10Q8-10 9-1Q5-6 0-7Q-5-6-9-1Z"), fan.accent),
        "cap": _piece(dome, fan.accent) + _piece(ellipse(2, -4.4, 10.5, 1.8), fan.shirt),
        "band": fringe + _piece(rect(-9.3, -7, 18.6, 3, 1), fan.accent),
        "bald": both_sides(flat(ellipse(8.4, -2, 1.6, 3.4), fan.hair)),
        "quiff": fringe + flat(ellipse(-2, -10, 7, 3.6), fan.hair),
        "hat": _piece(dome, fan.accent) + _piece(rect(-10, -6.5, 20, 3.4, 1.6), "#F2F5FF"),
    }.get(fan.style, fringe)


def _head(fan, shouting):
    beards = ["", path("M-8.7 1Q-8 11 0 11Q8 11 8.7 1Q6 5 0 3Q-6 5-8.7 1Z"), path("M-5 5Q0 1 5 5Q0 3.8-5 5Z")]
    mouth = flat(ellipse(0, 5.8, 2.8, 2.6), "#7A1626") if shouting else flat(path("M-3.4 4.4Q0 9 3.4 4.4Z"), "#fff")
    eye = flat(ellipse(3.5, -0.4, 1.15, 1.55), INK) + (line(circle(3.7, -0.4, 3), INK, 0.8) if fan.glasses else "")
    cheek = flat(ellipse(5.8, 3, 2, 1.4), *((fan.accent,) if fan.painted else ("#F0605A", 0.3)))
    face = _piece(ellipse(0, 0, 8.7, 9.3), fan.skin) + both_sides(cheek) + flat(beards[fan.beard], fan.hair)
    return at(0, -9.5, _behind_head(fan), face, mouth, both_sides(eye), _on_head(fan))


def _scarf(fan):
    cloth = path("M-22-29Q0-26 22-29V-22Q0-19-22-22Z")
    return _piece(cloth, fan.accent) + clipped(cloth, flat("".join(rect(x, -30, 5, 12) for x in (-13, -2.5, 8)), "#F2F5FF"))


def _figure(fan, pose):
    """The feet stand at y = 0."""
    hip = -13 - pose.rise
    knee = (5.5, hip / 2) if pose.rise > 4 else (7, -12)
    leg = _limb([(5, hip), knee, (5.5, -4)], fan.trousers, 7.5) + _piece(ellipse(6, -3.4, 4.4, 2.2), "#DCE3F2")
    arms = _arm(fan, *pose.right) + group(_arm(fan, *pose.left), transform="scale(-1 1)")
    body = at(0, -23, _torso(fan), _head(fan, pose.shouting), _scarf(fan) if pose.scarf else "", arms)
    return both_sides(leg) + at(0, hip, body, turn=pose.lean)


def _fan(index, chance):
    style, shirt = STYLES[index % len(STYLES)], chance.choice(SHIRTS)
    return Fan(
        skin=SKINS[index % len(SKINS)],
        hair=chance.choice(HAIRS),
        shirt=shirt,
        accent=chance.choice([colour for colour in SHIRTS if colour != shirt]),
        trousers=chance.choice(TROUSERS),
        style=style,
        beard=0 if style in ("scarf", "long") else chance.choice((0, 0, 1, 2)),
        glasses=chance.random() < 0.2,
        painted=chance.random() < 0.3,
        print=chance.randrange(4),
    )


def crowd_sheet():
    chance = random.Random(7)
    width, height = PAGE_COLUMNS * FRAMES * CELL_WIDTH, PAGE_ROWS * len(CLIPS) * CELL_HEIGHT
    cells = []
    for index in range(PAGE_COLUMNS * PAGE_ROWS):
        fan = _fan(index, chance)
        for row, clip in enumerate(CLIPS):
            for frame in range(FRAMES):
                x = (index % PAGE_COLUMNS * FRAMES + frame + 0.5) * CELL_WIDTH
                y = (index // PAGE_COLUMNS * len(CLIPS) + row + 1) * CELL_HEIGHT - 2
                cells.append(at(x - width / 2, y - height / 2, _figure(fan, clip(frame / (FRAMES - 1)))))
    return width, height, "".join(cells)
